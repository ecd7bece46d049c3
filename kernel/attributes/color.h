#pragma once

#include <cstdint>

#include "kernel/attributes/packed_color.h"

/// A colour as three intensities; black unless given.
class mColor {
public:
    constexpr mColor() = default;
    /// From 0x00RRGGBB; the top byte is ignored.
    constexpr explicit mColor(int rgb) : mColor(rgb >> kRedShift, rgb >> kGreenShift, rgb) {}
    /// From the low 8 bits of each.
    constexpr mColor(int r, int g, int b) : red(r), green(g), blue(b) {}
    virtual ~mColor() = default;

    /// As the constructors.
    void Set(int rgb) { *this = mColor(rgb); }
    void Set(int r, int g, int b) { *this = mColor(r, g, b); }
    mColor& operator=(int rgb) {
        Set(rgb);
        return *this;
    }

    bool operator==(const mColor& c) const { return Rgb() == c.Rgb(); }

    /// 0x00RRGGBB.
    constexpr int Rgb() const { return red << kRedShift | green << kGreenShift | blue; }
    /// The brightness to the eye, 0..255.
    int Luminance() const;
    /// The rounded distance in RGB space, 0..442.
    int Distance(const mColor& c) const;
    /// The difference in luminance, 0..255.
    int LuminanceDistance(const mColor& c) const;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    /// Always 0.
    std::uint8_t reserved = 0;

private:
    static constexpr int kRedShift = 16;
    static constexpr int kGreenShift = 8;
};
