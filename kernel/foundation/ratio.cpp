/*
 * Does arithmetic on fractions by cross-multiplying in wide integers. Results that are fractions
 * pass through Fitted, which leaves them unreduced and scales them only when a member outgrows an
 * int. Results that are ints are formed over one common divisor and rounded a single time.
 */
#include "kernel/foundation/ratio.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "kernel/foundation/int_math.h"
#include "kernel/foundation/wide_math.h"

using detail::Gap;
using detail::Int128;
using detail::Magnitude;
using detail::Product;
using detail::RoundedQuotient;
using detail::Saturated;

namespace {

/// num / den as it stands if both fit an int, else with both scaled down until they do.
mRatio Fitted(Int128 num, Int128 den) {
    if (Saturated(num) == num && Saturated(den) == den)
        return {Saturated(num), Saturated(den)};
    const Int128 largest = std::max(Magnitude(num), Magnitude(den));
    // The smallest whole divisor sure to bring both members into range. For 3000000000 /
    // 2000000000 it is 2, which gives 1500000000 / 1000000000.
    const Int128 scale = largest / std::numeric_limits<int>::max() + 1;
    // A value too large for an int must not turn into a division by zero.
    if (den != 0 && Magnitude(den) < scale)
        return {RoundedQuotient(num, den), 1};
    // A den of 0 also comes here and stays 0.
    return {RoundedQuotient(num, scale), RoundedQuotient(den, scale)};
}

} // namespace

bool mRatio::operator==(const mRatio& b) const {
    // For 100/300 against 100/200 the cross products are 30000 and 20000; their difference of
    // 10000 is not below 300, so the two differ.
    const std::int64_t error = Magnitude(Product(b.num, den) - Product(b.den, num));
    return error < std::max({Gap(num, 0), Gap(den, 0), Gap(b.num, 0), Gap(b.den, 0)});
}

mRatio& mRatio::operator+=(int v) {
    return *this += mRatio(v, 1);
}

mRatio& mRatio::operator-=(int v) {
    return *this -= mRatio(v, 1);
}

mRatio& mRatio::operator*=(int v) {
    return *this *= mRatio(v, 1);
}

mRatio& mRatio::operator/=(int v) {
    return *this /= mRatio(v, 1);
}

mRatio& mRatio::operator+=(const mRatio& b) {
    // The sum is complete before it is assigned, so b may be this same ratio.
    return *this = *this + b;
}

mRatio& mRatio::operator-=(const mRatio& b) {
    return *this = *this - b;
}

mRatio& mRatio::operator*=(const mRatio& b) {
    return *this = *this * b;
}

mRatio& mRatio::operator/=(const mRatio& b) {
    return *this = *this / b;
}

mRatio mRatio::operator+(const mRatio& b) const {
    // Each product can reach 2^62 in size, and two of them can add up to 2^63, one more than 64
    // signed bits hold. Nothing is reduced: 1/2 + 1/2 gives 4/4.
    return Fitted(Int128{Product(num, b.den)} + Product(den, b.num), Product(den, b.den));
}

mRatio mRatio::operator-(const mRatio& b) const {
    return Fitted(Int128{Product(num, b.den)} - Product(den, b.num), Product(den, b.den));
}

mRatio mRatio::operator*(const mRatio& b) const {
    return Fitted(Product(num, b.num), Product(den, b.den));
}

mRatio mRatio::operator/(const mRatio& b) const {
    return Fitted(Product(num, b.den), Product(den, b.num));
}

int mRatio::operator+(int v) const {
    // The int is brought over den first, so rounding happens once: 7/2 + 1 is 9/2, which gives 5.
    return RoundedQuotient<std::int64_t>(num + Product(v, den), den);
}

int mRatio::operator-(int v) const {
    return RoundedQuotient<std::int64_t>(num - Product(v, den), den);
}

int mRatio::operator*(int v) const {
    return mMulDiv(v, num, den);
}

int mRatio::operator/(int v) const {
    return RoundedQuotient<std::int64_t>(num, Product(v, den));
}

int operator+(int v, const mRatio& a) {
    return a + v;
}

int operator-(int v, const mRatio& a) {
    // Not the negated result of a - v: the numerator is formed in this order and then rounded.
    return RoundedQuotient<std::int64_t>(Product(v, a.den) - a.num, a.den);
}

int operator*(int v, const mRatio& a) {
    return a * v;
}

int operator/(int v, const mRatio& a) {
    return mMulDiv(v, a.den, a.num);
}
