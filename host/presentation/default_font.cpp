/*
 * Builds the record of the GPI's default font and reads the text settings that a fresh
 * presentation space has. It asks mPsState.hps, so a space must be current.
 * detail::ReadDefaultText runs mFntInitDefault first, adds angle, spacing and direction to
 * defaultText, then copies the whole to currentText.
 */
#include "host/presentation/device_space.h"
#include "host/presentation/font_state.h"
#include "host/presentation/ps_state.h"
#include "kernel/foundation/int_math.h"
#include "kernel/foundation/lasting.h"

using namespace detail;

namespace {

mFontAttrs DefaultAttrs() {
    mFontAttrs attrs;
    attrs.kind = mFONTRASTER;
    attrs.pitch = mFONTPROPORTIONAL;
    attrs.weight = mFONTNORMALWEIGHT;
    attrs.italic = mFONTUPRIGHT;
    attrs.widthClass = mFONTNORMALWIDTH;
    attrs.family = mFONTSANSSERIF;
    attrs.kind2 = attrs.kind;
    attrs.always1 = 1;
    attrs.dbcs = mFONTSINGLEBYTE;
    return attrs;
}

// The GPI tells only the box of its default font, so the rest is an estimate.
mFontMetrics DefaultMetrics(const mSize& box) {
    constexpr int kDescender = 4;
    constexpr int kCharsPer720 = 10;
    mFontMetrics metrics;
    metrics.maxCharInc = box.w;
    metrics.maxBaselineExt = box.h;
    // The descender is taken as 4 pixels whatever the box: a height of 20 gives an ascender of 16
    // and an x-height of 12.
    metrics.maxAscender = box.h - kDescender;
    metrics.maxDescender = kDescender;
    metrics.aveCharWidth = box.w / 2;
    metrics.xHeight = box.h - 2 * kDescender;
    metrics.ascent = metrics.maxAscender;
    metrics.emHeight = box.h;
    metrics.charsPer720 = kCharsPer720;
    metrics.firstChar = 1;
    metrics.lastChar = UINT8_MAX;
    metrics.breakChar = ' ';
    metrics.defaultChar = ' ';
    return metrics;
}

// The inverse of the table that mFntSetDirection uses. The default direction of the GPI, like left
// to right, becomes mRIGHT.
int DirectionFromHost(LONG direction) {
    switch (direction) {
    case CHDIRN_BOTTOMTOP:
        return mUP;
    case CHDIRN_RIGHTLEFT:
        return mLEFT;
    case CHDIRN_TOPBOTTOM:
        return mDOWN;
    default:
        return mRIGHT;
    }
}

} // namespace

void mFntInitDefault() {
    SIZEF fixedBox{};
    GpiQueryCharBox(mPsState.hps, &fixedBox);
    const mSize box(mFromFixed(fixedBox.cx), mFromFixed(fixedBox.cy));
    mFontDesc& font = DefaultFont();
    font.faceName = "Default";
    font.attrs = DefaultAttrs();
    font.metrics = DefaultMetrics(box);
    // Both specifications point at the one shared record, so a repeated call refreshes it in place
    // and earlier pointers stay valid.
    currentText.font = defaultText.font = &font;
    currentText.charBox = defaultText.charBox = box;
}

mFontDesc& detail::DefaultFont() {
    static Lasting<mFontDesc> font;
    return *font;
}

void detail::ReadDefaultText() {
    mFntInitDefault();
    GRADIENTL baseline{};
    GpiQueryCharAngle(mPsState.hps, &baseline);
    // The GPI gives the baseline as a vector, from which the angle is computed.
    defaultText.angle = mAtan2(baseline.y, baseline.x);
    FIXED extra = 0;
    GpiQueryCharExtra(mPsState.hps, &extra);
    defaultText.charExtra = mFromFixed(extra);
    defaultText.direction = DirectionFromHost(GpiQueryCharDirection(mPsState.hps));
    currentText = defaultText;
}
