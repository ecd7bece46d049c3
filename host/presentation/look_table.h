#pragma once

// The default attributes of every kind of window in every visual state.

#include "kernel/attributes/draw_attrs.h"

inline constexpr int mLOOKKINDS = 12;
inline constexpr int mLOOKSTATES = 6;

/// Builds the table: 0, or -1 without memory.
int mPsLookTableInit();
void mPsLookTableTerm();

/// The table's own entries. Null while there is no table, and for a kind or state outside it.
mPen* mPsLookPen(int kind, int state);
mBrush* mPsLookBrush(int kind, int state);
mTextStyle* mPsLookTextStyle(int kind, int state);
mFontSpec* mPsLookFontSpec(int kind, int state);
