# Run at build time for tessel_add_resources: writes the FILES, under their NUMBERS, as the C++
# source OUTPUT.

set(arrays "")
set(entries "")
foreach(number file IN ZIP_LISTS NUMBERS FILES)
    file(READ ${file} bytes HEX)
    string(REGEX REPLACE ".." "0x\\0," bytes "${bytes}")
    string(APPEND arrays "constexpr std::uint8_t kBytes${number}[] = {${bytes}};\n")
    string(APPEND entries "    {${number}, kBytes${number}},\n")
endforeach()

file(WRITE ${OUTPUT} "// Written by tessel_add_resources.

#include \"platform/system/resources.h\"

${arrays}
constexpr platform::Resource kResources[] = {
${entries}};

std::span<const platform::Resource> platform::ProgramResources() {
    return kResources;
}
")
