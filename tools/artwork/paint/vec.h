#pragma once

#include <cmath>
#include <numbers>

namespace artwork {

/// A place or a step. Pictures are drawn as they are read: y grows downward.
struct Vec {
    double x = 0;
    double y = 0;
};

constexpr Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}

constexpr Vec operator*(Vec v, double factor) {
    return {v.x * factor, v.y * factor};
}

constexpr double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double Cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}

inline double Length(Vec v) {
    return std::sqrt(Dot(v, v));
}

/// Angles are in degrees, clockwise from three o'clock.
inline Vec Polar(double length, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {length * std::cos(radians), length * std::sin(radians)};
}

} // namespace artwork
