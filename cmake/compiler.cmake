# Language, warnings and output folders. A project that adds ours as a subdirectory keeps its own.

if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    message(FATAL_ERROR "Tessel/ZD is built for 64 bits")
endif()

if(PROJECT_IS_TOP_LEVEL)
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
    if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
        set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
    endif()
else()
    # Our own sources are optimised unless that project chose a build type or a level itself.
    get_directory_property(inherited COMPILE_OPTIONS)
    if(NOT "${CMAKE_CXX_FLAGS};${inherited}" MATCHES "(^|[ ;])-O")
        add_compile_options("$<$<CONFIG:>:-O2;-DNDEBUG>")
    endif()
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(TESSEL_WERROR)
    add_compile_options(-Werror)
endif()

# Or else the compiler could not inline our functions in code that is fit for a shared library.
add_compile_options(-fno-semantic-interposition)

if(TESSEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(TESSEL_FUZZ)
    # The depth of the stack varies with its random start, so no run could be repeated.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=stack-depth)
endif()
