#pragma once

// The Color Manager's named palette. An index outside it is taken as 0, black.

#include "kernel/attributes/brush.h"
#include "kernel/attributes/color_array.h"
#include "kernel/attributes/pen.h"
#include "kernel/attributes/text_style.h"

/// The palette's indexes. The shades of a hue run from dark to light.
// clang-format off
enum : int {
    mCLRBLACK, mCLRGRAY1, mCLRGRAY2, mCLRGRAY3, mCLRGRAY4, mCLRGRAY5, mCLRGRAY6, mCLRWHITE,
    mCLRRED1,     mCLRRED2,     mCLRRED3,
    mCLRGREEN1,   mCLRGREEN2,   mCLRGREEN3,
    mCLRBLUE1,    mCLRBLUE2,    mCLRBLUE3,
    mCLRCYAN1,    mCLRCYAN2,    mCLRCYAN3,
    mCLRMAGENTA1, mCLRMAGENTA2, mCLRMAGENTA3,
    mCLRYELLOW1,  mCLRYELLOW2,  mCLRYELLOW3,
    mCLRORANGE1,  mCLRORANGE2,  mCLRORANGE3,
    mCLRTAN1,     mCLRTAN2,     mCLRTAN3,
    mCLRBROWN1,   mCLRBROWN2,   mCLRBROWN3,
    mCLRCOUNT
};
// clang-format on

/// The colour, packed and as an object.
int mClrRgb(int index);
mColor mClrColor(int index);
/// Stores the packed colours of n indexes. The two arrays may be the same.
void mClrRgbArray(int n, const int* indices, int* out);

/// The plain name, such as "Gray6", and the fanciful one, such as "EggShell".
const char* mClrName(int index);
const char* mClrAltName(int index);

/// A copy of the whole palette.
mColorArray mClrPalette();

/// Attributes in palette colours. Each family has two shared objects, one for its longest form and
/// one for the others. A call sets only the members that it names and returns the object, so copy
/// the result if it must outlast the next call.
mPen& mClrPen(int color);
mPen& mClrPen(int color, int color2);
mPen& mClrPen(int color, int color2, int lineStyle, int width);
mBrush& mClrBrush(int color);
mBrush& mClrBrush(int color, int backColor);
mBrush& mClrBrush(int color, int backColor, int pattern);
mTextStyle& mClrTextStyle(int fgColor);
mTextStyle& mClrTextStyle(int fgColor, int bgColor);
mTextStyle& mClrTextStyle(int fgColor, int bgColor, int hAlign, int vAlign);
