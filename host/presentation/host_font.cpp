/*
 * Converts the GPI's font metrics into the kernel's attributes and metrics, and builds the FATTRS
 * record with which the same font can be requested later. The class and PANOSE numbers are reduced
 * to a few codes by small functions that the attribute conversion calls. The FATTRS record travels
 * with the font as an address stored in one of its host slots, from which mFntHostAttrs reads it
 * back.
 */
#include "host/presentation/host_font.h"

#include <algorithm>
#include <new>

#include "host/presentation/ps_state.h"
#include "kernel/foundation/wrapping.h"

namespace {

constexpr int kNormalClass = 5;
constexpr int kLastBoldClass = 8;

// The PANOSE digits that the codes tell apart.
constexpr int kFirstSansStyle = 11;
constexpr int kLastSansStyle = 13;
constexpr int kHandwrittenFamily = 3;
constexpr int kDecorativeFamily = 4;
constexpr int kPictorialFamily = 5;

// The width that mFontMetrics::charsPer720 counts in.
constexpr int kMeasure = 720;

bool IsOutline(const FONTMETRICS& host) {
    return host.fsDefn & FM_DEFN_OUTLINE;
}

} // namespace

// Only class 5 is normal: 4 gives light, 6 to 8 give bold, and 9 gives heavy.
int mFntWeightCode(int weightClass) {
    if (weightClass <= kNormalClass)
        return weightClass < kNormalClass ? mFONTLIGHT : mFONTNORMALWEIGHT;
    return weightClass <= kLastBoldClass ? mFONTBOLD : mFONTHEAVY;
}

int mFntWidthCode(int widthClass) {
    if (widthClass == kNormalClass)
        return mFONTNORMALWIDTH;
    return widthClass < kNormalClass ? mFONTCONDENSED : mFONTEXPANDED;
}

// A serif style outside 11 to 13 counts as serif, 0 included. Style 12 with family type 4 gives
// mFONTSANSSERIF combined with mFONTDECORATIVE.
int mFntFamilyCode(const PANOSE& panose) {
    const bool sans = kFirstSansStyle <= panose.bSerifStyle && panose.bSerifStyle <= kLastSansStyle;
    const int serifs = sans ? mFONTSANSSERIF : mFONTSERIF;
    switch (panose.bFamilyType) {
    case kHandwrittenFamily:
        return serifs | mFONTHANDWRITTEN;
    case kDecorativeFamily:
        return serifs | mFONTDECORATIVE;
    case kPictorialFamily:
        return serifs | mFONTPICTORIAL;
    default:
        return serifs;
    }
}

mFontAttrs mFntAttrsFromHost(const FONTMETRICS& host) {
    mFontAttrs attrs;
    attrs.kind = IsOutline(host) ? mFONTOUTLINE : mFONTRASTER;
    attrs.pitch = host.fsType & FM_TYPE_FIXED ? mFONTFIXED : mFONTPROPORTIONAL;
    attrs.weight = mFntWeightCode(host.usWeightClass);
    attrs.italic = host.fsSelection & FM_SEL_ITALIC ? mFONTITALIC : mFONTUPRIGHT;
    attrs.widthClass = mFntWidthCode(host.usWidthClass);
    attrs.family = mFntFamilyCode(host.panose);
    attrs.kind2 = attrs.kind;
    attrs.always1 = 1;
    attrs.dbcs = host.fsType & FM_TYPE_DBCS ? mFONTDOUBLEBYTE : mFONTSINGLEBYTE;
    return attrs;
}

mFontMetrics mFntMetricsFromHost(const FONTMETRICS& host) {
    mFontMetrics metrics;
    metrics.maxCharInc = host.lMaxCharInc;
    metrics.maxBaselineExt = host.lMaxBaselineExt;
    metrics.maxAscender = host.lMaxAscender;
    metrics.maxDescender = host.lMaxDescender;
    metrics.aveCharWidth = host.lAveCharWidth;
    metrics.xHeight = host.lXHeight;
    // Internal leading is the room for accents at the top of the cell, so a greatest ascender of
    // 13 with a leading of 3 gives 10.
    metrics.ascent = mWrapSub(host.lMaxAscender, host.lInternalLeading);
    metrics.emHeight = host.lEmHeight;
    // An average width of 8 gives 90 characters.
    metrics.charsPer720 = mWrapDiv(kMeasure, host.lAveCharWidth);
    metrics.firstChar = host.sFirstChar;
    // The GPI gives the last, break and default characters as offsets from the first. A first
    // character of 32 and an offset of 223 make the last one 255.
    metrics.lastChar = host.sFirstChar + host.sLastChar;
    metrics.breakChar = host.sFirstChar + host.sBreakChar;
    metrics.defaultChar = host.sFirstChar + host.sDefaultChar;
    return metrics;
}

FATTRS* mFntMakeFattrs(const FONTMETRICS& host) {
    FATTRS attrs{};
    attrs.usRecordLength = sizeof attrs;
    // One place fewer than FACESIZE is copied, and the record starts zeroed, so the name stays
    // terminated.
    std::copy_n(host.szFacename, FACESIZE - 1, attrs.szFacename);
    attrs.usCodePage = mPsCodePage();
    attrs.fsFontUse = FATTR_FONTUSE_NOMIX;
    if (IsOutline(host)) {
        // An outline font keeps a cell size of 0, as its size comes from the character box. A
        // raster font has to be told apart by its height and width.
        attrs.fsFontUse |= FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
    } else {
        attrs.lMaxBaselineExt = host.lMaxBaselineExt;
        attrs.lAveCharWidth = host.lAveCharWidth;
    }
    return new (std::nothrow) FATTRS(attrs);
}

FATTRS* mFntHostAttrs(const mFontDesc* font) {
    // A font with too few host slots has no record, and its slot array must not be read.
    if (!font || font->hostSlots.count <= mFONTSLOTRECORD)
        return nullptr;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the slot was made to carry an address
    return reinterpret_cast<FATTRS*>(font->hostSlots.data[mFONTSLOTRECORD]);
}
