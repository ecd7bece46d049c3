#pragma once

// The Color Manager: the palette, the mixes, and how attributes reach the current presentation
// space. Those that return a bool tell whether the GPI agreed.

#include "host/presentation/palette.h"

/// The bit of the graphics option word that allows dithered colours.
inline constexpr int mCLRDITHER = 0x2;

/// Reads the screen's real colours and makes the space take packed colours. For mPsInit.
bool mClrInitColorTable(int flags);
/// Gives a new space that colour table and the current mixes. For mPsBeginDrawing.
void mClrApplyColorTable();

/// How a colour that is drawn combines with the pixel that is there. Bitmaps take no notice.
inline constexpr int mMIXOVERPAINT = 0;
inline constexpr int mMIXXOR = 1;
inline constexpr int mMIXOR = 2;
inline constexpr int mMIXAND = 3;

/// The mix of colours, and of brushes' back colours. It holds across brackets. A setter gives the
/// mix before the call, and ignores a value that is no mix.
int mClrMix();
int mClrBackMix();
int mClrSetMix(int mix);
int mClrSetBackMix(int mix);

bool mClrSetColor(int rgb);
bool mClrSetBackColor(int rgb);
/// Back to solid lines of one pixel, and to solid fills.
bool mClrResetLine();
bool mClrResetArea();

/// Select the attribute for the drawing that follows. A pen's second colour and a text style's
/// background and alignment are left to the operations. An unknown line style or pattern is solid.
void mClrApplyPen(const mPen& pen);
void mClrApplyBrush(const mBrush& brush);
void mClrApplyTextStyle(const mTextStyle& style);

/// The colours that the screen reported at start-up. An index outside them is taken as 0.
int mClrRealColorCount();
int mClrRealRgb(int index);
mColor mClrRealColor(int index);
mColorArray mClrRealColors();
