#include "kernel/attributes/font_spec.h"

#include "kernel/attributes/font_desc.h"
#include "kernel/geometry/angle.h"

namespace {

mSize NominalCell(const mFontDesc* font) {
    return font ? mSize(font->metrics.maxCharInc, font->metrics.maxBaselineExt) : mSize();
}

} // namespace

mFontSpec::mFontSpec(mFontDesc* font, int direction, int angle, int extra)
    : font(font), charBox(NominalCell(font)), direction(direction), angle(angle), charExtra(extra) {
}

mFontSpec::mFontSpec(mFontDesc* font, const mSize& box, int direction, int angle, int extra)
    : mFontSpec(font, direction, angle, extra) {
    if (font && font->attrs.kind == mFONTOUTLINE)
        charBox = box;
}

void mFontSpec::Set(mFontDesc* font, int direction, int angle, int extra) {
    *this = mFontSpec(font, direction, angle, extra);
}

void mFontSpec::Set(mFontDesc* font, const mSize& box, int direction, int angle, int extra) {
    *this = mFontSpec(font, box, direction, angle, extra);
}

mVector mFontSpec::BaselineVector(int length) const {
    const int quarterTurns = direction >= mRIGHT && direction <= mDOWN ? direction : 0;
    return mPolarVector(length, mFoldAngle(angle) + quarterTurns * mQUARTERTURN);
}
