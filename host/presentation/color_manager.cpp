/*
 * Holds the colour and mix settings of the drawing code and passes them to the current
 * presentation space. The options and mixes live in variables here because a new space starts with
 * the GPI's defaults; mClrInitColorTable sets the options once, and mClrApplyColorTable brings
 * each new space into line. The appliers for pens, brushes and text write straight to the space,
 * so the last one called wins.
 */
#include "host/presentation/color_manager.h"

#include <iterator>

#include "host/presentation/device_space.h"
#include "host/presentation/ps_state.h"
#include "host/presentation/table_lookup.h"

using detail::EntryOrFirst;

namespace {

// The index is the portable line style. The solid entry must stay first, because EntryOrFirst
// falls back on it.
constexpr LONG kLineTypes[] = {LINETYPE_SOLID,         LINETYPE_ALTERNATE, LINETYPE_DOT,
                               LINETYPE_SHORTDASH,     LINETYPE_LONGDASH,  LINETYPE_DASHDOT,
                               LINETYPE_DASHDOUBLEDOT, LINETYPE_DOUBLEDOT};

constexpr LONG kPatterns[] = {PATSYM_SOLID, PATSYM_DENSE3, PATSYM_DENSE5, PATSYM_DENSE7,
                              PATSYM_BLANK, PATSYM_HORIZ,  PATSYM_HORIZ,  PATSYM_VERT,
                              PATSYM_VERT,  PATSYM_DIAG1,  PATSYM_DIAG2,  PATSYM_DIAG3,
                              PATSYM_DIAG4, PATSYM_HATCH,  PATSYM_HATCH,  PATSYM_HALFTONE};

// Both tables are indexed by the mMIX constants, so their order is fixed. They must also keep the
// same length, since IsMix checks both kinds against kMixes alone.
constexpr LONG kMixes[] = {FM_OVERPAINT, FM_XOR, FM_OR, FM_AND};
constexpr LONG kBackMixes[] = {BM_OVERPAINT, BM_XOR, BM_OR, BM_AND};

constexpr int kMaxRealColors = 256;

constinit int currentMix = mMIXOVERPAINT;
constinit int currentBackMix = mMIXOVERPAINT;
constinit ULONG tableOptions = LCOL_PURECOLOR;
constinit int realColorCount = kMaxRealColors;
constinit LONG realColors[kMaxRealColors]{};

// With LCOLF_RGB the space takes a colour number as a packed RGB value, which lets the other
// functions pass colours without a lookup.
bool CreateRgbTable() {
    return GpiCreateLogColorTable(mPsState.hps, tableOptions, LCOLF_RGB, 0, 0, nullptr);
}

bool IsMix(int mix) {
    return 0 <= mix && mix < std::ssize(kMixes);
}

} // namespace

bool mClrInitColorTable(int flags) {
    tableOptions = flags & mCLRDITHER ? 0 : LCOL_PURECOLOR;
    realColorCount = GpiQueryRealColors(mPsState.hps, 0, 0, kMaxRealColors, realColors);
    return CreateRgbTable();
}

void mClrApplyColorTable() {
    CreateRgbTable();
    GpiSetMix(mPsState.hps, kMixes[currentMix]);
    GpiSetBackMix(mPsState.hps, kBackMixes[currentBackMix]);
}

int mClrMix() {
    return currentMix;
}

int mClrBackMix() {
    return currentBackMix;
}

int mClrSetMix(int mix) {
    const int previous = currentMix;
    if (IsMix(mix)) {
        currentMix = mix;
        GpiSetMix(mPsState.hps, kMixes[mix]);
    }
    return previous;
}

int mClrSetBackMix(int mix) {
    const int previous = currentBackMix;
    if (IsMix(mix)) {
        currentBackMix = mix;
        GpiSetBackMix(mPsState.hps, kBackMixes[mix]);
    }
    return previous;
}

bool mClrSetColor(int rgb) {
    return GpiSetColor(mPsState.hps, rgb);
}

bool mClrSetBackColor(int rgb) {
    return GpiSetBackColor(mPsState.hps, rgb);
}

bool mClrResetLine() {
    GpiSetLineType(mPsState.hps, LINETYPE_SOLID);
    return GpiSetLineWidth(mPsState.hps, FIXED_ONE);
}

// Changes the back mix of the space only. mClrBackMix still reports the chosen one, and the next
// mClrApplyBrush selects it again.
bool mClrResetArea() {
    GpiSetPattern(mPsState.hps, PATSYM_SOLID);
    return GpiSetBackMix(mPsState.hps, BM_OVERPAINT);
}

void mClrApplyPen(const mPen& pen) {
    const HPS hps = mPsState.hps;
    GpiSetColor(hps, pen.color);
    GpiSetLineType(hps, EntryOrFirst(kLineTypes, pen.lineStyle));
    // The GPI takes the width as a fixed-point multiple of the normal line, so 3 is passed as
    // 0x30000.
    GpiSetLineWidth(hps, mToFixed(pen.width));
}

void mClrApplyBrush(const mBrush& brush) {
    const HPS hps = mPsState.hps;
    GpiSetColor(hps, brush.color);
    GpiSetBackColor(hps, brush.backColor);
    GpiSetPattern(hps, EntryOrFirst(kPatterns, brush.pattern));
    GpiSetBackMix(hps, kBackMixes[currentBackMix]);
}

void mClrApplyTextStyle(const mTextStyle& style) {
    // Keeps the GPI from filling the character background. currentBackMix is left alone, so a
    // later brush gets its own mix back.
    GpiSetBackMix(mPsState.hps, BM_LEAVEALONE);
    GpiSetColor(mPsState.hps, style.fgColor);
}

int mClrRealColorCount() {
    return realColorCount;
}

int mClrRealRgb(int index) {
    return EntryOrFirst(realColors, index);
}

mColor mClrRealColor(int index) {
    return mColor(mClrRealRgb(index));
}

mColorArray mClrRealColors() {
    return {realColorCount, realColors};
}
