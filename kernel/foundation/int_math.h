#pragma once

// Integer arithmetic and table trigonometry. Intermediates never overflow: a result beyond the
// range of an int becomes the nearest int, and a divisor of 0 gives 0.

/// Angles count tenths of a degree, counter-clockwise from the positive x axis.
inline constexpr int mDEGREE = 10;
inline constexpr int mQUARTERTURN = 90 * mDEGREE;
inline constexpr int mHALFTURN = 2 * mQUARTERTURN;
inline constexpr int mFULLTURN = 4 * mQUARTERTURN;

/// a * b / c, rounded to nearest with halves away from zero: the framework's one rounding rule.
int mMulDiv(int a, int b, int c);
/// a * b / c, truncated toward zero.
int mMulDivTrunc(int a, int b, int c);
/// a scaled by the square of b / c, rounded once.
int mMulDivSq(int a, int b, int c);

/// The rounded square root; 0 for a negative n.
int mISqrt(int n);
/// Rounded lengths. The distances take their coordinates in pairs, axis by axis.
int mHypot(int a, int b);
int mDistance(int x1, int x2, int y1, int y2);
int mDistance3(int x1, int x2, int y1, int y2, int z1, int z2);

/// r times the sine or cosine of any angle, rounded.
int mSin(int r, int a);
int mCos(int r, int a);
/// The direction of the vector (dx, dy), or 0 when it has none. The range is 0..3600 inclusive: a
/// vector just below the positive x axis gives 3600.
int mAtan2(int dy, int dx);

/// The length round a circle of radius r, and (approximately) round an ellipse of semi-axes a, b.
int mCircumference(int r);
int mEllipsePerimeter(int a, int b);

/// Whether the angle b lies on the counter-clockwise arc from a1 to a2, ends included. Equal ends
/// hold that angle alone. The angles are not folded into one turn first.
bool mInArc(int a1, int b, int a2);

/// The index of the first of the n values that is nearest to v; 0 when there are none.
int mNearestIndex(const int values[], int n, int v);

bool mIsPrime(int n);
/// The smallest prime that is not below n.
int mNextPrime(int n);

/// The number of significant bits; 0 for 0.
int mBitLength(unsigned v);
