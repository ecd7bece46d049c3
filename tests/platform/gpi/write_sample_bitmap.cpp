/*
 * Writes SampleBitmapFile() to the path given as sole argument; a failed open, write or flush
 * gives exit code 1.
 */
#include <fstream>

#include "tests/platform/gpi/sample_bitmap.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 1;
    std::ofstream file(argv[1], std::ios::binary);
    for (const std::uint8_t byte : SampleBitmapFile())
        file << byte;
    return file.flush() ? 0 : 1;
}
