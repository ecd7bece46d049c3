#pragma once

/// How the first argument of an mRelate test lies relative to the second. Edges and end points
/// count as part of a shape.
inline constexpr int mSAME = 0;        ///< The two are identical.
inline constexpr int mINSIDE = 1;      ///< The first lies within the second.
inline constexpr int mCROSSING = 2;    ///< A segment meets another, or passes a rectangle's edge.
inline constexpr int mOVERLAPPING = 3; ///< They share points and neither holds the other.
inline constexpr int mOUTSIDE = 4;     ///< The first is not within the second.
inline constexpr int mCONTAINS = 5;    ///< The first holds the second.
inline constexpr int mEXCLUDES = 6;    ///< The first neither holds nor touches the second.

/// Directions, and the sides that face them. Each is also its count of counter-clockwise quarter
/// turns from the positive x axis.
inline constexpr int mRIGHT = 0;
inline constexpr int mUP = 1;
inline constexpr int mLEFT = 2;
inline constexpr int mDOWN = 3;

/// The side of a fence whose gate lies on no edge.
inline constexpr int mNOSIDE = -1;
