#pragma once

#include "kernel/geometry/codes.h"
#include "kernel/geometry/size.h"
#include "kernel/geometry/vector.h"

class mFontDesc;

/// Which font text is set in, how large, and which way it runs. Nothing is checked for range.
class mFontSpec {
public:
    /// The default font.
    constexpr mFontSpec() = default;
    /// The box is the font's nominal cell; (0, 0) for the default font.
    mFontSpec(mFontDesc* font, int direction, int angle, int extra);
    /// Only an outline font takes the given box; any other is treated as above.
    mFontSpec(mFontDesc* font, const mSize& box, int direction, int angle, int extra);
    virtual ~mFontSpec() = default;

    /// Shared specifications, both of the default font.
    static const mFontSpec& Null();
    static const mFontSpec& Default();

    /// As the constructors.
    void Set(mFontDesc* font, int direction, int angle, int extra);
    void Set(mFontDesc* font, const mSize& box, int direction, int angle, int extra);

    /// The displacement of that length along the writing direction, turned by the angle.
    mVector BaselineVector(int length) const;

    /// The Font Manager's, and valid until the graphics end. Null stands for the default font.
    mFontDesc* font = nullptr;
    /// In pixels. A component of 0 stands for that of the default cell.
    mSize charBox;
    /// The way the writing advances: mRIGHT, mUP, mLEFT or mDOWN.
    int direction = mRIGHT;
    /// Of the baseline.
    int angle = 0;
    /// The pixels added to every character.
    int charExtra = 0;
};
