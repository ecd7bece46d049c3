#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/types.h"

namespace platform {
class Surface;
} // namespace platform

/// A presentation space on pixels that a test can read.
class MemoryCanvas {
public:
    /// What the canvas holds at first, shown as '.'. Nothing else draws in this colour.
    static constexpr std::uint32_t kBackground = 0x6B7D5A;

    /// The colours that a picture shows by a letter. Any other is a '?'.
    static constexpr std::uint32_t kBlack = 0x000000;   ///< 'B'
    static constexpr std::uint32_t kWhite = 0xFFFFFF;   ///< 'W'
    static constexpr std::uint32_t kRed = 0xFF0000;     ///< 'R'
    static constexpr std::uint32_t kGreen = 0x00FF00;   ///< 'G'
    static constexpr std::uint32_t kBlue = 0x0000FF;    ///< 'U'
    static constexpr std::uint32_t kYellow = 0xFFFF00;  ///< 'Y'
    static constexpr std::uint32_t kCyan = 0x00FFFF;    ///< 'C'
    static constexpr std::uint32_t kMagenta = 0xFF00FF; ///< 'M'

    MemoryCanvas(int width, int height);
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;
    ~MemoryCanvas();

    HPS Space() const { return space_; }
    int Width() const;
    int Height() const;

    /// The colour of a pixel, y upward. All round the canvas lies background.
    std::uint32_t At(int x, int y) const;

    /// Whether a pixel is anything but background, and how many are.
    bool IsDrawn(int x, int y) const { return At(x, y) != kBackground; }
    int DrawnCount() const;

    /// Sets every pixel. The space keeps its attributes.
    void Clear(std::uint32_t color = kBackground);

    /// A letter for each pixel and a newline after each row, the top row first.
    std::string Picture() const;

private:
    std::unique_ptr<platform::Surface> surface_;
    HPS space_;
};
