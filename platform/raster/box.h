#pragma once

#include <algorithm>

namespace platform {

/// A rectangle of pixels, y upward. The right and top edges lie outside it.
struct Box {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return top - bottom; }
    constexpr bool IsEmpty() const { return left >= right || bottom >= top; }

    constexpr bool Contains(int x, int y) const {
        return left <= x && x < right && bottom <= y && y < top;
    }

    /// The caller keeps the result within the range of int.
    constexpr Box Translated(int dx, int dy) const {
        return {left + dx, bottom + dy, right + dx, top + dy};
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

constexpr Box Intersection(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

/// The smallest box that holds both.
constexpr Box Hull(const Box& a, const Box& b) {
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() ? b : a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

} // namespace platform
