# tessel_add_icons(<target>)
#
# Puts SYS32.BMP and SYS16.BMP into the target's output folder whenever it is built. Call it once
# for a target, from any folder.
function(tessel_add_icons target)
    # Named in the command itself, the output folder could make the copying depend on the target.
    # The lock is for targets that share a folder and are built side by side.
    set(artwork ${Tessel_BINARY_DIR}/artwork)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_icons$<CONFIG>.cmake)
    file(GENERATE OUTPUT ${script} CONTENT "# Written by tessel_add_icons.
file(LOCK [[${artwork}]] DIRECTORY)
file(COPY [[${artwork}/SYS32.BMP]] [[${artwork}/SYS16.BMP]]
     DESTINATION [[$<TARGET_FILE_DIR:${target}>]])
")
    add_custom_target(${target}_icons COMMAND ${CMAKE_COMMAND} -P ${script}
                      COMMENT "Putting the icons beside ${target}" VERBATIM)
    add_dependencies(${target}_icons tessel_pictures)
    add_dependencies(${target} ${target}_icons)
endfunction()
