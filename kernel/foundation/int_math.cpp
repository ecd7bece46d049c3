/*
 * Computes scaled products, roots, lengths, arcs and primes on ints. Intermediate values are held
 * in 64 or 128 bits and become an int only in the last step, where they are rounded or truncated
 * and limited to its range. The lengths all pass through one sum of squares and one integer square
 * root.
 */
#include "kernel/foundation/int_math.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "kernel/foundation/wide_math.h"

using detail::Gap;
using detail::Product;
using detail::RoundedQuotient;
using detail::RoundedRoot;
using detail::Saturated;

namespace {

constexpr int kPiScale = 10000;
constexpr int kScaledPi = 31416;

/// The length of a vector of up to three components, none negative.
int Length(std::initializer_list<std::int64_t> components) {
    std::uint64_t sum = 0;
    for (const std::int64_t component : components) {
        // A component beyond an int saturates the length anyway, and cut down it cannot overflow.
        const int bounded = Saturated(component);
        // Each square is at most 2^62, so three of them still fit the unsigned 64-bit sum.
        sum += Product(bounded, bounded);
    }
    return RoundedRoot(sum);
}

int TimesPi(std::int64_t v) {
    return RoundedQuotient<std::int64_t>(v * kScaledPi, kPiScale);
}

bool Between(std::int64_t v, std::int64_t end1, std::int64_t end2) {
    return std::min(end1, end2) <= v && v <= std::max(end1, end2);
}

} // namespace

int detail::RoundedRoot(std::uint64_t n) {
    if (n == 0)
        return 0;
    // Newton's iteration descends to the floor of the root from any start above it.
    std::uint64_t root = std::uint64_t{1} << ((std::bit_width(n) + 1) / 2);
    // For 13 the start is 4, the next value 3, and then 3 again, which ends the loop. The
    // remainder 13 - 9 = 4 exceeds the root 3, so the true root lies above 3.5 and the result is
    // 4; for 12 the remainder 3 does not, and the result is 3.
    for (std::uint64_t next = (root + n / root) / 2; next < root; next = (root + n / root) / 2)
        root = next;
    return Saturated(static_cast<std::int64_t>(n - root * root > root ? root + 1 : root));
}

int mMulDiv(int a, int b, int c) {
    return RoundedQuotient<std::int64_t>(Product(a, b), c);
}

int mMulDivTrunc(int a, int b, int c) {
    return c == 0 ? 0 : Saturated(Product(a, b) / c);
}

int mMulDivSq(int a, int b, int c) {
    // The numerator can reach 2^93, hence the 128-bit type.
    return RoundedQuotient<detail::Int128>(detail::Int128{a} * Product(b, b), Product(c, c));
}

int mISqrt(int n) {
    return RoundedRoot(std::max(n, 0));
}

int mHypot(int a, int b) {
    return mDistance(a, 0, b, 0);
}

int mDistance(int x1, int x2, int y1, int y2) {
    return Length({Gap(x1, x2), Gap(y1, y2)});
}

int mDistance3(int x1, int x2, int y1, int y2, int z1, int z2) {
    return Length({Gap(x1, x2), Gap(y1, y2), Gap(z1, z2)});
}

int mCircumference(int r) {
    return TimesPi(Product(2, r));
}

int mEllipsePerimeter(int a, int b) {
    const std::int64_t tripled = Product(3, a) + Product(3, b);
    // Half of the tripled sum, with an odd one rounded away from zero. For a = 3 and b = 4 that is
    // 21 / 2, so 11; less the root of 12, taken as 3, it leaves 8, and times pi gives 25.
    const std::int64_t halved = tripled / 2 + tripled % 2;
    return TimesPi(halved - RoundedRoot(std::max<std::int64_t>(Product(a, b), 0)));
}

bool mInArc(int a1, int b, int a2) {
    if (a1 <= a2)
        return Between(b, a1, a2);
    // The arc runs through angle 0, so its end is moved one turn on. From 3500 to 100 the end
    // becomes 3700; an angle of 50 is outside as it stands, but inside as 3650.
    const std::int64_t end = std::int64_t{a2} + mFULLTURN;
    const std::int64_t angle = b < 0 ? b + mFULLTURN : b;
    return Between(angle, a1, end) || Between(angle + mFULLTURN, a1, end);
}

int mNearestIndex(const int values[], int n, int v) {
    int best = 0;
    // Only a strictly smaller gap replaces the best, so the first of equals wins. The bound is
    // tested first, so no value is read when n is 0.
    for (int i = 1; i < n && values[best] != v; ++i) {
        if (Gap(values[i], v) < Gap(values[best], v))
            best = i;
    }
    return best;
}

bool mIsPrime(int n) {
    // Dividing instead of squaring i keeps the test from overflowing near the largest int.
    for (int i = 2; i <= n / i; ++i) {
        if (n % i == 0)
            return false;
    }
    return n >= 2;
}

int mNextPrime(int n) {
    // The largest int is itself a prime, so the search cannot run over.
    int candidate = std::max(n, 2);
    while (!mIsPrime(candidate))
        ++candidate;
    return candidate;
}

int mBitLength(unsigned v) {
    return static_cast<int>(std::bit_width(v));
}
