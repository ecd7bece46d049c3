#pragma once

/// A fraction of two ints. It is never reduced: the sign may sit in either member, and den may be
/// 0. Only a result whose members outgrow an int is scaled down, to a close fraction that fits.
class mRatio {
public:
    constexpr mRatio() = default;
    constexpr mRatio(int numerator, int denominator) : num(numerator), den(denominator) {}

    /// Tolerant: the cross products may differ by less than the largest magnitude among the four
    /// members. So 1/3 equals 1/2, but 100/300 does not equal 100/200.
    bool operator==(const mRatio& b) const;

    mRatio& operator+=(int v);
    mRatio& operator-=(int v);
    mRatio& operator*=(int v);
    mRatio& operator/=(int v);

    mRatio& operator+=(const mRatio& b);
    mRatio& operator-=(const mRatio& b);
    mRatio& operator*=(const mRatio& b);
    mRatio& operator/=(const mRatio& b);

    mRatio operator+(const mRatio& b) const;
    mRatio operator-(const mRatio& b) const;
    mRatio operator*(const mRatio& b) const;
    mRatio operator/(const mRatio& b) const;

    /// Arithmetic with an int gives an int, rounded as by mMulDiv; a divisor of 0 gives 0.
    int operator+(int v) const;
    int operator-(int v) const;
    int operator*(int v) const;
    int operator/(int v) const;

    int num = 0;
    int den = 1;
};

/// Rounded like the forms with the ratio first.
int operator+(int v, const mRatio& a);
int operator-(int v, const mRatio& a);
int operator*(int v, const mRatio& a);
int operator/(int v, const mRatio& a);
