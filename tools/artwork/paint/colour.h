#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace artwork {

/// Channels run from 0 to 1. They may leave that range until the colour is packed.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

constexpr Colour operator+(Colour a, Colour b) {
    return {a.red + b.red, a.green + b.green, a.blue + b.blue};
}

constexpr Colour operator*(Colour c, double factor) {
    return {c.red * factor, c.green * factor, c.blue * factor};
}

/// From and to 0x00RRGGBB.
constexpr Colour Rgb(int packed) {
    return {(packed >> 16 & 0xFF) / 255.0, (packed >> 8 & 0xFF) / 255.0, (packed & 0xFF) / 255.0};
}

inline int Packed(Colour c) {
    const auto byte = [](double channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

inline constexpr Colour kWhite = Rgb(0xFFFFFF);

/// `from` at a share of 0 or less, `to` at 1 or more.
constexpr Colour Mix(Colour from, Colour to, double share) {
    share = std::clamp(share, 0.0, 1.0);
    return from * (1 - share) + to * share;
}

/// A gradient through two or more stops, evenly spaced from 0 to 1.
constexpr Colour Ramp(std::initializer_list<int> stops, double at) {
    const double place = std::clamp(at, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), stops.size() - 2);
    const int* stop = stops.begin() + index;
    return Mix(Rgb(stop[0]), Rgb(stop[1]), place - static_cast<double>(index));
}

} // namespace artwork
