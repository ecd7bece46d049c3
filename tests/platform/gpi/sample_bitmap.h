#pragma once

#include <cstdint>
#include <vector>

/// A BMP file of 3 x 2 pixels: red, green and blue above blue, blue and red.
inline std::vector<std::uint8_t> SampleBitmapFile() {
    // clang-format off
    return {
        'B', 'M', 50, 0, 0, 0, 0, 0, 0, 0, 42, 0, 0, 0,    // size, reserved, offset of the bits
        16, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 4, 0,   // length, width, height, planes, depth
        0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0,          // a palette of only three entries
        0x22, 0x00, 0, 0,
        0x01, 0x20, 0, 0,
    };
    // clang-format on
}
