#pragma once

#include "kernel/geometry/point.h"

/// An extent in pixels, which may be negative. Its arithmetic goes component by component and
/// wraps.
class mSize {
public:
    constexpr mSize() = default;
    constexpr mSize(int w, int h) : w(w), h(h) {}
    constexpr explicit mSize(const mPoint& p) : w(p.x), h(p.y) {}
    constexpr virtual ~mSize() {} // NOLINT(modernize-use-equals-default): see mPoint

    /// The shared mZeroSize.
    static constexpr const mSize& Zero();

    constexpr mPoint AsPoint() const { return {w, h}; }
    constexpr explicit operator mPoint() const { return AsPoint(); }

    /// The rectangle (0, 0, w - 1, h - 1), normalised. Defined in rect.h.
    constexpr mRect AsRect() const;

    constexpr mSize operator+(const mSize& s) const { return mSize(AsPoint() + s.AsPoint()); }
    constexpr mSize operator-(const mSize& s) const { return mSize(AsPoint() - s.AsPoint()); }
    constexpr mSize& operator+=(const mSize& s) { return *this = *this + s; }
    constexpr mSize& operator-=(const mSize& s) { return *this = *this - s; }
    constexpr bool operator==(const mSize&) const = default;

    int w = 0;
    int h = 0;
};

inline constexpr mSize mZeroSize;

constexpr const mSize& mSize::Zero() {
    return mZeroSize;
}
