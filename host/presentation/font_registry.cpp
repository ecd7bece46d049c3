/*
 * Turns the GPI's public fonts into owned records, kept in one list for outline fonts and one for
 * raster fonts, and answers lookups from them. mFntEnumerate queries the metrics through the
 * current presentation space, builds the records and files them; a raster font may also take a
 * standard slot. The slots only point at records, or at the default font, which is in neither
 * list. Searches and index walks move the same list cursors. mFntTerm must come before another
 * enumeration, which would otherwise append to the old lists.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "host/presentation/font_manager.h"
#include "host/presentation/font_state.h"
#include "host/presentation/host_font.h"
#include "host/presentation/ps_state.h"
#include "kernel/foundation/lasting.h"
#include "kernel/foundation/list.h"

using namespace detail;

namespace {

class mFontList : public mList {
public:
    mFontDesc* FirstFont() { return static_cast<mFontDesc*>(First()); }
    mFontDesc* NextFont() { return static_cast<mFontDesc*>(Next(1)); }

    // The GPI record is reached through the font's own slot, so it has to be deleted before the
    // font.
    void DeleteAll() {
        while (mFontDesc* font = FirstFont()) {
            RemoveCurrent();
            delete mFntHostAttrs(font);
            delete font;
        }
    }
};

struct WantedFont {
    const char* faceName;
    int cellWidth;
    int cellHeight;
};

constexpr WantedFont kWanted[mFNTSLOTCOUNT] = {
    {"Default", 16, 16}, {"Tms Rmn", 14, 16},   {"Tms Rmn", 20, 21},
    {"Helv", 14, 16},    {"Helv", 20, 20},      {"Courier", 9, 16},
    {"Courier", 12, 20}, {"System VIO", 8, 14}, {"System VIO", 8, 8},
};

// No raster font is chosen that is this far from the height asked for.
constexpr int kTooFar = 32000;

constinit Lasting<mFontList> outlineFonts;
constinit Lasting<mFontList> rasterFonts;
constinit mFontDesc* slots[mFNTSLOTCOUNT]{};

bool Fits(const mFontDesc& font, const WantedFont& wanted) {
    return font.faceName.text && std::strcmp(font.faceName.text, wanted.faceName) == 0 &&
           font.metrics.maxCharInc == wanted.cellWidth &&
           font.metrics.maxBaselineExt == wanted.cellHeight;
}

// An occupied slot is passed over, so the first font with a matching face and exact cell keeps it.
// A "Helv" font with a cell of 14 x 16 goes to slot 3; one of 14 x 17 goes to none.
void mFntJoinSlot(mFontDesc* font) {
    for (int i = 0; i < mFNTSLOTCOUNT; ++i) {
        if (!slots[i] && Fits(*font, kWanted[i])) {
            slots[i] = font;
            return;
        }
    }
}

// Null when memory runs out: a record without its name or its host attributes is of no use.
mFontDesc* NewRecord(const FONTMETRICS& host, int position) {
    std::unique_ptr<FATTRS> hostAttrs(mFntMakeFattrs(host));
    std::unique_ptr<mFontDesc> font(new (std::nothrow) mFontDesc(
        host.szFacename, mFntAttrsFromHost(host), mFntMetricsFromHost(host)));
    if (!hostAttrs || !font || !font->faceName.text || font->hostSlots.count == 0)
        return nullptr;
    // From here the slot holds the only pointer to the GPI record, which DeleteAll frees. Until
    // the checks above have passed, the unique_ptrs own both objects.
    font->hostSlots.Exchange(mFONTSLOTRECORD, hostAttrs.release());
    font->hostSlots.Exchange(mFONTSLOTINDEX, position);
    return font.release();
}

void Register(mFontDesc* font) {
    if (font->attrs.kind == mFONTOUTLINE) {
        outlineFonts->Append(font);
    } else {
        mFntJoinSlot(font);
        rasterFonts->Append(font);
    }
}

template <class Matches>
mFontDesc* FirstOutline(Matches matches) {
    mFontDesc* font = outlineFonts->FirstFont();
    while (font && !matches(*font))
        font = outlineFonts->NextFont();
    return font;
}

template <class Matches>
mFontDesc* NearestRaster(int height, Matches matches) {
    mFontDesc* best = nullptr;
    std::int64_t limit = kTooFar;
    for (mFontDesc* font = rasterFonts->FirstFont(); font; font = rasterFonts->NextFont()) {
        const std::int64_t distance = std::abs(mWide(font->metrics.maxBaselineExt) - height);
        // The comparison is strict, so the earlier font wins a tie and a distance of 32000 is
        // refused. For a height of 16 and cells of 13, 15 and 17, the distances 3, 1 and 1 select
        // 15.
        if (distance < limit && matches(*font)) {
            best = font;
            limit = distance;
        }
    }
    return best;
}

mFontDesc* Find(const mString& name, int height, const mFontAttrs* attrs, int kind) {
    const auto matches = [&](const mFontDesc& font) {
        return font.faceName == name && (!attrs || font.attrs == *attrs);
    };
    return kind & mFONTRASTER ? NearestRaster(height, matches) : FirstOutline(matches);
}

LONG QueryFonts(LONG* count, FONTMETRICS* fonts) {
    return GpiQueryFonts(mPsState.hps, QF_PUBLIC, nullptr, count, sizeof(FONTMETRICS), fonts);
}

} // namespace

void mFntEnumerate() {
    LONG count = 0;
    // Given a count of 0, the GPI returns how many fonts it left out, which is the total. A
    // negative error result becomes 0, so no record is made.
    count = std::max(QueryFonts(&count, nullptr), 0);
    const std::unique_ptr<FONTMETRICS[]> fonts(new (std::nothrow) FONTMETRICS[count]());
    if (!fonts) {
        std::fputs("alloc failed!\n", stdout);
        return;
    }
    QueryFonts(&count, fonts.get());
    for (int i = 0; i < count; ++i) {
        if (mFontDesc* font = NewRecord(fonts[i], i + 1))
            Register(font);
    }
    ReadDefaultText();
    // Set last, since a raster font that fits the "Default" entry may have taken this slot in
    // mFntJoinSlot.
    slots[mFNTDEFAULT] = &DefaultFont();
}

void mFntTerm() {
    outlineFonts->DeleteAll();
    rasterFonts->DeleteAll();
    std::ranges::fill(slots, nullptr);
    // The selected font may be one of the records just deleted.
    currentText.font = nullptr;
}

mFontDesc* mFntFind(const mString& name, int height, int kind) {
    return Find(name, height, nullptr, kind);
}

mFontDesc* mFntFind(const mString& name, int height, const mFontAttrs& attrs, int kind) {
    return Find(name, height, &attrs, kind);
}

mFontDesc* mFntByIndex(int index) {
    switch (index) {
    case mFNTFIRSTOUTLINE:
        return outlineFonts->FirstFont();
    case mFNTFIRSTRASTER:
        return rasterFonts->FirstFont();
    case mFNTNEXTOUTLINE:
        return outlineFonts->NextFont();
    case mFNTNEXTRASTER:
        return rasterFonts->NextFont();
    default:
        return 0 <= index && index < mFNTSLOTCOUNT ? slots[index] : nullptr;
    }
}

int mFntCount() {
    return outlineFonts->count + rasterFonts->count;
}
