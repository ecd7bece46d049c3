#pragma once

// The Font Manager: the records of the host's fonts, and the attributes that text is drawn with.
// The records live from mPsInit to mPsTerm. A null font stands for the default font.

#include "kernel/attributes/font_desc.h"
#include "kernel/attributes/font_spec.h"
#include "kernel/geometry/vector.h"

/// Builds the records, the standard slots and the default font from the current presentation
/// space. For mPsInit.
void mFntEnumerate();
/// Deletes the records, and empties the slots. For mPsTerm.
void mFntTerm();

/// For mFONTOUTLINE the first outline font of that face; for mFONTRASTER the raster font of that
/// face whose cell is nearest in height. With `attrs`, only fonts of equal attributes count. Null
/// if there is none. Disturbs a walk with mFntByIndex.
mFontDesc* mFntFind(const mString& name, int height, int kind);
mFontDesc* mFntFind(const mString& name, int height, const mFontAttrs& attrs, int kind);

/// What mFntByIndex can be asked for: a step of a walk, or a standard slot.
enum : int {
    mFNTFIRSTOUTLINE = -4,
    mFNTFIRSTRASTER,
    mFNTNEXTOUTLINE,
    mFNTNEXTRASTER,
    mFNTDEFAULT,
    mFNTSERIF,         ///< "Tms Rmn" 14 x 16
    mFNTSERIFLARGE,    ///< "Tms Rmn" 20 x 21
    mFNTSANS,          ///< "Helv" 14 x 16
    mFNTSANSLARGE,     ///< "Helv" 20 x 20
    mFNTMONO,          ///< "Courier" 9 x 16
    mFNTMONOLARGE,     ///< "Courier" 12 x 20
    mFNTTERMINAL,      ///< "System VIO" 8 x 14
    mFNTTERMINALSMALL, ///< "System VIO" 8 x 8
    mFNTSLOTCOUNT
};

/// Null at the end of a walk, for an empty slot and for any other index.
mFontDesc* mFntByIndex(int index);
/// The number of outline and raster fonts together.
int mFntCount();

/// Null only before the start and after the end of the graphics.
mFontDesc* mFntCurrent();

/// Makes the font current until the end of the bracket, and gives the one before. The box is set as
/// by mFntSetCharBox.
///
/// With TESSEL_RESET_CHAR_BOX the character box returns to the default one whenever a font is
/// selected without a box, or one is released.
mFontDesc* mFntSelect(mFontDesc* font);
mFontDesc* mFntSelect(mFontDesc* font, const mSize& box);

// Each setter below acts on the current presentation space and gives the value before the call.
// The values are remembered beyond the bracket, but the next one's space does not get them.

/// The em square of outline fonts. It can be set only while one is current; a side of 0 stands for
/// that of the default box.
mSize mFntCharBox();
mSize mFntDefaultCharBox();
int mFntCharWidth();
int mFntCharHeight();
mSize mFntSetCharBox(const mSize& box);

/// The pixels added to every character.
int mFntCharExtra();
int mFntSetCharExtra(int extra);

/// The way the writing advances: mRIGHT, mUP, mLEFT or mDOWN. Any other value changes nothing.
int mFntDirection();
int mFntSetDirection(int direction);

/// The angle of an outline font's baseline.
int mFntCharAngle();
int mFntSetCharAngle(int angle);

/// The displacement of that length along the writing direction, turned by the angle.
mVector mFntBaselineVector(int length);

/// The metrics of the current font; those of an outline font as it is drawn, at its character box.
/// Its greatest ascender and descender are the top and bottom of its text box and hold every
/// letter. Its ascent is the height of the tall letters, without accents.
int mFntMaxAscender();
int mFntMaxDescender();
int mFntXHeight();
int mFntAscent();

/// All the attributes at once: as they were at start-up, and as they are.
mFontSpec mFntDefaultSpec();
mFontSpec mFntCurrentSpec();
/// Sets them all. Applying the result restores them.
mFontSpec mFntApplySpec(const mFontSpec& spec);
