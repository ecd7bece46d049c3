# tessel_add_resources(<target> <number> <file.bmp> [<number> <file.bmp>]...)
#
# Compiles BMP files into the program or shared library that links the framework, where
# GpiLoadBitmap finds them by number. Call it once for a target, from any folder. A file may be the
# output of a custom command; if that command belongs to another folder, call this from the target's
# own, and make the target depend on one that builds the file.
function(tessel_add_resources target)
    set(arguments ${ARGN})
    set(numbers "")
    set(files "")
    while(NOT "${arguments}" STREQUAL "")
        list(POP_FRONT arguments number file)
        if(NOT number MATCHES "^[0-9]+$" OR number IN_LIST numbers OR NOT DEFINED file)
            message(FATAL_ERROR "The resources of ${target} need a number of their own for each file")
        endif()
        cmake_path(ABSOLUTE_PATH file)
        list(APPEND numbers ${number})
        list(APPEND files ${file})
    endwhile()

    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_resources.cmake)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} "-DNUMBERS=${numbers}" "-DFILES=${files}" -DOUTPUT=${source}
                -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Gathering the resources of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})

    # Only the targets of this folder know the command.
    get_target_property(home ${target} BINARY_DIR)
    if(NOT home STREQUAL CMAKE_CURRENT_BINARY_DIR)
        add_custom_target(${target}_resources DEPENDS ${source})
        add_dependencies(${target} ${target}_resources)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES GENERATED TRUE)
    endif()
endfunction()
