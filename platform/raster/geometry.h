#pragma once

// Shapes before they are clipped. Their coordinates have 64 bits, so that a 32-bit centre plus a
// 32-bit radius, or the distance between any two points, needs no care.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster/box.h"

namespace platform {

using Coord = std::int64_t;

struct Point {
    Coord x = 0;
    Coord y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

/// A point that need not be the centre of a pixel.
struct Place {
    double x = 0;
    double y = 0;

    friend constexpr Place operator+(Place a, Place b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Place operator*(Place a, double b) { return {a.x * b, a.y * b}; }
    friend constexpr bool operator==(const Place&, const Place&) = default;
};

constexpr Place PlaceOf(Point point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

/// These two correct a cast, as not every processor has an instruction for std::floor.
inline Coord Floor(double value) {
    const auto whole = static_cast<Coord>(value);
    return whole - (static_cast<double>(whole) > value);
}

inline Coord Ceiling(double value) {
    const auto whole = static_cast<Coord>(value);
    return whole + (static_cast<double>(whole) < value);
}

/// The nearest pixel.
inline Point Rounded(Place place) {
    return {Floor(place.x + 0.5), Floor(place.y + 0.5)};
}

struct Segment {
    Point from;
    Point to;
};

/// The numbers from `first` to `last`, both included: mostly pixels of a row.
struct Span {
    Coord first = 0;
    Coord last = -1;

    constexpr bool IsEmpty() const { return first > last; }
    constexpr Coord Length() const { return last - first + 1; }
    constexpr bool Contains(Coord value) const { return first <= value && value <= last; }
    constexpr Span Grown(Coord by) const { return {first - by, last + by}; }

    /// These offsets as coordinates, counted from `origin` in the direction `sign`, 1 or -1.
    constexpr Span Placed(Coord origin, int sign) const {
        return sign > 0 ? Span{origin + first, origin + last} : Span{origin - last, origin - first};
    }

    /// The inverse of Placed.
    constexpr Span OffsetsFrom(Coord origin, int sign) const {
        return Placed(-sign * origin, sign);
    }

    /// How far these lie from `origin`, on whichever side.
    constexpr Span DistancesFrom(Coord origin) const {
        return {std::max({first - origin, origin - last, Coord{0}}),
                std::max(last - origin, origin - first)};
    }
};

constexpr Span Between(Coord a, Coord b) {
    return {std::min(a, b), std::max(a, b)};
}

constexpr Span Intersection(Span a, Span b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

/// Neither may be empty.
constexpr Span Hull(Span a, Span b) {
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

constexpr Span Columns(const Box& box) {
    return {box.left, Coord{box.right} - 1};
}

constexpr Span Rows(const Box& box) {
    return {box.bottom, Coord{box.top} - 1};
}

/// A rectangle of pixels that may reach far beyond any surface.
struct Extent {
    Span columns;
    Span rows;

    constexpr bool IsEmpty() const { return columns.IsEmpty() || rows.IsEmpty(); }
    constexpr Extent Grown(Coord by) const { return {columns.Grown(by), rows.Grown(by)}; }

    constexpr Extent Translated(Point by) const {
        return {columns.Placed(by.x, 1), rows.Placed(by.y, 1)};
    }

    /// The part that lies in the box.
    constexpr Box Within(const Box& box) const {
        const Span x = Intersection(columns, Columns(box));
        const Span y = Intersection(rows, Rows(box));
        if (x.IsEmpty() || y.IsEmpty())
            return {};
        return {static_cast<int>(x.first), static_cast<int>(y.first), static_cast<int>(x.last + 1),
                static_cast<int>(y.last + 1)};
    }
};

constexpr Extent Between(Point a, Point b) {
    return {Between(a.x, b.x), Between(a.y, b.y)};
}

constexpr Extent ExtentOf(const Box& box) {
    return {Columns(box), Rows(box)};
}

/// Neither may be empty.
constexpr Extent Hull(const Extent& a, const Extent& b) {
    return {Hull(a.columns, b.columns), Hull(a.rows, b.rows)};
}

} // namespace platform
