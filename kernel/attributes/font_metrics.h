#pragma once

#include <iosfwd>

/// The measures of a font, in pixels, and its special characters. Those of an outline font hold for
/// the default character box.
class mFontMetrics {
public:
    virtual ~mFontMetrics() = default;

    /// Ignores breakChar and defaultChar.
    bool operator==(const mFontMetrics& m) const;

    /// The width and the height of the font's nominal cell.
    int maxCharInc = 0;
    int maxBaselineExt = 0;
    int maxAscender = 0;
    int maxDescender = 0;
    int aveCharWidth = 0;
    int xHeight = 0;
    /// The greatest ascender less the internal leading.
    int ascent = 0;
    int emHeight = 0;
    /// The characters of average width that fit in 720 pixels.
    int charsPer720 = 0;
    /// Character codes, not offsets from the first.
    int firstChar = 0;
    int lastChar = 0;
    int breakChar = 0;
    int defaultChar = 0;
};

/// Writes the thirteen values as "{9,16,...}" in the stream's base, the character codes unsigned.
std::ostream& operator<<(std::ostream& out, const mFontMetrics& m);
