#pragma once

#include <cstdint>

// Int arithmetic that is defined for all operands: a result that does not fit wraps modulo 2^32.
// A single step has a function of its own; a longer expression is widened first and wrapped last:
//
//     const int width = mWrap(mWide(x2) - x1 + 1);

/// The value in 64 bits, where a sum of a few ints or a product of two cannot overflow.
constexpr std::int64_t mWide(int value) {
    return value;
}

/// The low 32 bits of the value.
constexpr int mWrap(std::int64_t value) {
    return static_cast<int>(value);
}

constexpr int mWrapAdd(int a, int b) {
    return mWrap(mWide(a) + b);
}

constexpr int mWrapSub(int a, int b) {
    return mWrap(mWide(a) - b);
}

constexpr int mWrapMul(int a, int b) {
    return mWrap(mWide(a) * b);
}

/// Truncates toward zero; a divisor of 0 gives 0.
constexpr int mWrapDiv(int a, int b) {
    return b == 0 ? 0 : mWrap(mWide(a) / b);
}

/// The least int is its own negation.
constexpr int mWrapNeg(int a) {
    return mWrap(-mWide(a));
}

/// The least int is its own magnitude.
constexpr int mWrapAbs(int a) {
    return a < 0 ? mWrapNeg(a) : a;
}

/// (a + b) / 2, truncated toward zero. It always fits, so it never wraps.
constexpr int mMiddle(int a, int b) {
    return mWrap((mWide(a) + b) / 2);
}
