/*
 * Keeps the current and the default text settings and passes changes on to the presentation space.
 * Each setter updates both the space and currentText and returns the former value, so callers can
 * put it back. mFntApplySpec does this for all settings at once. Metrics come from the font record
 * for raster fonts, but are asked of the GPI for outline fonts, whose size follows the character
 * box.
 */
#include <iterator>
#include <utility>

#include "host/presentation/device_space.h"
#include "host/presentation/font_manager.h"
#include "host/presentation/font_state.h"
#include "host/presentation/host_font.h"
#include "host/presentation/ps_state.h"
#include "kernel/foundation/lasting.h"
#include "platform/win.h"

using namespace detail;

namespace {

constinit Lasting<mFontSpec> currentSpec;
constinit Lasting<mFontSpec> defaultSpec;

} // namespace

// The other files reach the settings through these references. Constant initialisation binds them
// before any dynamic initialiser runs.
constinit mFontSpec& detail::currentText = *currentSpec;
constinit mFontSpec& detail::defaultText = *defaultSpec;

namespace {

// The index is the portable direction, so the order must agree with DirectionFromHost.
constexpr LONG kHostDirections[] = {CHDIRN_LEFTRIGHT, CHDIRN_BOTTOMTOP, CHDIRN_RIGHTLEFT,
                                    CHDIRN_TOPBOTTOM};

// The GPI takes an angle as a vector.
constexpr int kGradientLength = 100;

bool IsOutlineCurrent() {
    return currentText.font && currentText.font->attrs.kind == mFONTOUTLINE;
}

void SetHostCharBox(HPS hps, const mSize& box) {
    const SIZEF fixedBox{mToFixed(box.w), mToFixed(box.h)};
    GpiSetCharBox(hps, &fixedBox);
}

mFontMetrics MetricsIn(HPS hps) {
    FONTMETRICS host{};
    GpiQueryFontMetrics(hps, sizeof host, &host);
    return mFntMetricsFromHost(host);
}

// Outside a bracket no space has the current font, so one is borrowed.
mFontMetrics MetricsOnScreen() {
    const HPS screen = WinGetScreenPS(HWND_DESKTOP);
    // The font must be created and selected, and its box set, before the query, or the metrics
    // would be those of the screen's default font.
    GpiCreateLogFont(screen, nullptr, kLogicalFont, mFntHostAttrs(currentText.font));
    GpiSetCharSet(screen, kLogicalFont);
    SetHostCharBox(screen, currentText.charBox);
    const mFontMetrics metrics = MetricsIn(screen);
    WinReleasePS(screen);
    return metrics;
}

// Takes a pointer to member so that one routine serves all four metrics. Without a font the result
// is 0.
int ScaledMetric(int mFontMetrics::*metric) {
    if (!currentText.font)
        return 0;
    if (!IsOutlineCurrent())
        return currentText.font->metrics.*metric;
    // The record's whole pixels, of a small box, are too coarse to scale up.
    const int length = (mPsState.hps ? MetricsIn(mPsState.hps) : MetricsOnScreen()).*metric;
    // A negative box height turns the characters over, so the length changes sign with it: 12
    // pixels become -12 in a box of height -16.
    return currentText.charBox.h < 0 ? -length : length;
}

mFontSpec SpecOf(const mFontSpec& text) {
    return {text.font, text.charBox, text.direction, text.angle, text.charExtra};
}

} // namespace

void detail::ApplyCharBox(const mSize& box) {
    currentText.charBox = box;
    SetHostCharBox(mPsState.hps, box);
}

mFontDesc* mFntCurrent() {
    return currentText.font;
}

mSize mFntCharBox() {
    return currentText.charBox;
}

mSize mFntDefaultCharBox() {
    return defaultText.charBox;
}

int mFntCharWidth() {
    return currentText.charBox.w;
}

int mFntCharHeight() {
    return currentText.charBox.h;
}

// Only an outline font takes a new box; with any other font the call changes nothing. A side of 0
// stands for the default: (0, 24) with a default box of (8, 16) gives (8, 24).
mSize mFntSetCharBox(const mSize& box) {
    const mSize previous = currentText.charBox;
    if (IsOutlineCurrent())
        ApplyCharBox(
            {box.w ? box.w : defaultText.charBox.w, box.h ? box.h : defaultText.charBox.h});
    return previous;
}

int mFntCharExtra() {
    return currentText.charExtra;
}

int mFntSetCharExtra(int extra) {
    GpiSetCharExtra(mPsState.hps, mToFixed(extra));
    // Break characters have a spacing of their own in the GPI, and get the same value.
    GpiSetCharBreakExtra(mPsState.hps, mToFixed(extra));
    return std::exchange(currentText.charExtra, extra);
}

int mFntDirection() {
    return currentText.direction;
}

int mFntSetDirection(int direction) {
    if (direction < 0 || direction >= std::ssize(kHostDirections))
        return currentText.direction;
    GpiSetCharDirection(mPsState.hps, kHostDirections[direction]);
    return std::exchange(currentText.direction, direction);
}

int mFntCharAngle() {
    return currentText.angle;
}

int mFntSetCharAngle(int angle) {
    // The GPI reads a gradient of (0, 0) as its default angle, so angle 0 needs no computed
    // vector.
    const mVector baseline = angle == 0 ? mVector() : mPolarVector(kGradientLength, angle);
    const GRADIENTL gradient{baseline.x, baseline.y};
    GpiSetCharAngle(mPsState.hps, &gradient);
    return std::exchange(currentText.angle, angle);
}

mVector mFntBaselineVector(int length) {
    return currentText.BaselineVector(length);
}

int mFntMaxAscender() {
    return ScaledMetric(&mFontMetrics::maxAscender);
}

int mFntMaxDescender() {
    return ScaledMetric(&mFontMetrics::maxDescender);
}

int mFntXHeight() {
    return ScaledMetric(&mFontMetrics::xHeight);
}

int mFntAscent() {
    return ScaledMetric(&mFontMetrics::ascent);
}

mFontSpec mFntDefaultSpec() {
    return SpecOf(defaultText);
}

mFontSpec mFntCurrentSpec() {
    return SpecOf(currentText);
}

mFontSpec mFntApplySpec(const mFontSpec& spec) {
    // Copied before the first setter runs, as they overwrite currentText. Passing the result to
    // another call restores the former state.
    mFontSpec saved = mFntCurrentSpec();
    mFntSelect(spec.font, spec.charBox);
    mFntSetDirection(spec.direction);
    mFntSetCharAngle(spec.angle);
    mFntSetCharExtra(spec.charExtra);
    return saved;
}
