# The framework library and its two variants.
#
# Most sources are compiled once and go into every archive. The few that a variant's switch can
# reach are compiled twice, with the switch and without.

function(tessel_add_objects name)
    add_library(${name} OBJECT)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE ${ARGN})
endfunction()

function(tessel_add_archive name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SWITCH" "OBJECTS")
    add_library(${name} STATIC)
    foreach(objects IN LISTS arg_OBJECTS ITEMS tessel_common)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${objects}>)
    endforeach()
    target_compile_definitions(${name} INTERFACE ${arg_SWITCH})
    target_link_libraries(${name} PUBLIC tessel_platform)
endfunction()

tessel_add_objects(tessel_common)
tessel_add_objects(tessel_fonts)
tessel_add_objects(tessel_fonts_reset_box TESSEL_RESET_CHAR_BOX)
tessel_add_objects(tessel_windows)
tessel_add_objects(tessel_windows_restack TESSEL_RESTACK_WINDOWS)

tessel_add_archive(tessel OBJECTS tessel_fonts tessel_windows)
tessel_add_archive(tessel_reset_box SWITCH TESSEL_RESET_CHAR_BOX
                   OBJECTS tessel_fonts_reset_box tessel_windows)
tessel_add_archive(tessel_restack SWITCH TESSEL_RESTACK_WINDOWS
                   OBJECTS tessel_fonts tessel_windows_restack)

# Sources that are the same in every variant.
function(tessel_sources)
    target_sources(tessel_common PRIVATE ${ARGN})
endfunction()

# Sources that test TESSEL_RESET_CHAR_BOX.
function(tessel_font_sources)
    target_sources(tessel_fonts PRIVATE ${ARGN})
    target_sources(tessel_fonts_reset_box PRIVATE ${ARGN})
endfunction()

# Sources that test TESSEL_RESTACK_WINDOWS or see a window class, whose layout depends on it.
function(tessel_window_sources)
    target_sources(tessel_windows PRIVATE ${ARGN})
    target_sources(tessel_windows_restack PRIVATE ${ARGN})
endfunction()
