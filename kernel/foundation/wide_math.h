#pragma once

#include <cstdint>
#include <limits>

/// Arithmetic on intermediates that an int cannot hold.
namespace detail {

/// Room for a product of three ints, and for sums of a few of them.
__extension__ using Int128 = __int128;

/// The int nearest to v.
template <typename Wide>
constexpr int Saturated(Wide v) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    if (v < kLowest)
        return kLowest;
    return v > kHighest ? kHighest : static_cast<int>(v);
}

template <typename Wide>
constexpr Wide Magnitude(Wide v) {
    return v < 0 ? -v : v;
}

/// n / d to the nearest int, halves away from zero; 0 when d is 0. Wide must have room for
/// |n| + |d|.
template <typename Wide>
constexpr int RoundedQuotient(Wide n, Wide d) {
    if (d == 0)
        return 0;
    const Wide half = Magnitude(d) / 2;
    return Saturated((n < 0 ? n - half : n + half) / d);
}

/// The exact product of two ints.
constexpr std::int64_t Product(int a, int b) {
    return std::int64_t{a} * b;
}

/// |a - b|, exactly.
constexpr std::int64_t Gap(int a, int b) {
    return Magnitude(std::int64_t{a} - b);
}

/// The square root, rounded to nearest and saturated.
int RoundedRoot(std::uint64_t n);

} // namespace detail
