#pragma once

#include <array>
#include <cstdint>

/// The cubic Bernstein weights are tabulated at t = k / mBERNSTEINSTEPS and scaled so that the four
/// sum to mBERNSTEINONE, give or take 1.
inline constexpr int mBERNSTEINSTEPS = 100;
inline constexpr int mBERNSTEINONE = 32000;

namespace detail {

/// Tabulates a cubic, given as a function of t and 1 - t in steps, rounded to nearest.
template <class Cubic>
constexpr auto TabulateCubic(Cubic cubic) {
    constexpr int kStepsCubed = mBERNSTEINSTEPS * mBERNSTEINSTEPS * mBERNSTEINSTEPS;
    std::array<std::int16_t, mBERNSTEINSTEPS + 1> table{};
    for (int k = 0; k <= mBERNSTEINSTEPS; ++k) {
        const std::int64_t scaled = std::int64_t{mBERNSTEINONE} * cubic(k, mBERNSTEINSTEPS - k);
        table[k] = static_cast<std::int16_t>((scaled + kStepsCubed / 2) / kStepsCubed);
    }
    return table;
}

} // namespace detail

/// (1 - t)^3 and 3t(1 - t)^2. The other two weights are their mirror images.
inline constexpr auto mBernsteinTable0 =
    detail::TabulateCubic([](int, int rest) { return rest * rest * rest; });
inline constexpr auto mBernsteinTable1 =
    detail::TabulateCubic([](int t, int rest) { return 3 * t * rest * rest; });

/// The weight of each control point at step k, which must lie in 0..mBERNSTEINSTEPS.
constexpr int mBernstein0(int k) {
    return mBernsteinTable0[k];
}

constexpr int mBernstein1(int k) {
    return mBernsteinTable1[k];
}

constexpr int mBernstein2(int k) {
    return mBernsteinTable1[mBERNSTEINSTEPS - k];
}

constexpr int mBernstein3(int k) {
    return mBernsteinTable0[mBERNSTEINSTEPS - k];
}
