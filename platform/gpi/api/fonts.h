#pragma once

// Fonts and text. Characters are 8-bit codes of the code page.

#include "platform/types.h"

/// The code page of the default font, and of logical fonts that name none: 850 at first; 437
/// and 1252 exist too. The query gives 0 when it fails.
ULONG GpiQueryCp(HPS hps);
BOOL GpiSetCp(HPS hps, ULONG codePage);

inline constexpr int FACESIZE = 32;

inline constexpr USHORT FM_TYPE_FIXED = 0x0001;
inline constexpr USHORT FM_TYPE_DBCS = 0x0010;
inline constexpr USHORT FM_DEFN_OUTLINE = 0x0001;
inline constexpr USHORT FM_SEL_ITALIC = 0x0001;

struct PANOSE {
    BYTE bFamilyType;
    BYTE bSerifStyle;
};

/// Lengths are pixels. An outline font is listed with those at the default character box.
struct FONTMETRICS {
    char szFacename[FACESIZE];
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lInternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lMaxBaselineExt;
    USHORT usWeightClass; ///< 1 to 9, 5 being normal
    USHORT usWidthClass;  ///< likewise
    SHORT sFirstChar;
    SHORT sLastChar; ///< this and the next two count from sFirstChar
    SHORT sDefaultChar;
    SHORT sBreakChar;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    PANOSE panose;
    BYTE abReserved[144];
};

static_assert(sizeof(FONTMETRICS) == 228);

inline constexpr ULONG QF_PUBLIC = 1;

/// Describes up to `*count` fonts of that face name, or of any for null, in records of `length`
/// bytes. Sets `*count` to the number described, and tells how many more there are.
LONG GpiQueryFonts(HPS hps, ULONG options, const char* faceName, LONG* count, LONG length,
                   FONTMETRICS* metrics);

/// Describes the selected font, an outline font at the current character box.
BOOL GpiQueryFontMetrics(HPS hps, LONG length, FONTMETRICS* metrics);

inline constexpr USHORT FATTR_FONTUSE_NOMIX = 2;
inline constexpr USHORT FATTR_FONTUSE_OUTLINE = 4;
inline constexpr USHORT FATTR_FONTUSE_TRANSFORMABLE = 8;

/// Asks for a font by face name: an outline font with FATTR_FONTUSE_OUTLINE, else the raster font
/// of that lMaxBaselineExt.
struct FATTRS {
    USHORT usRecordLength;
    USHORT fsSelection;
    LONG lMatch;
    char szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage; ///< 0 for that of the space
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
};

static_assert(sizeof(FATTRS) == 56);

inline constexpr LONG LCID_DEFAULT = 0;

inline constexpr LONG FONT_DEFAULT = 1; ///< nothing matched, so the default font stands in
inline constexpr LONG FONT_MATCH = 2;

/// Defines the logical font `lcid`, 1 to 254, anew unless it is selected. Gives 0 when it fails.
/// `name` is not used.
LONG GpiCreateLogFont(HPS hps, const char* name, LONG lcid, const FATTRS* attrs);

/// Selects a logical font, or the default font.
BOOL GpiSetCharSet(HPS hps, LONG lcid);

/// Forgets a logical font. Fails while it is selected.
BOOL GpiDeleteSetId(HPS hps, LONG lcid);

struct SIZEF {
    FIXED cx;
    FIXED cy;
};

/// The em square of outline fonts, 16 x 16 at first. A negative side mirrors the text.
BOOL GpiSetCharBox(HPS hps, const SIZEF* box);
BOOL GpiQueryCharBox(HPS hps, SIZEF* box);

struct GRADIENTL {
    LONG x;
    LONG y;
};

/// The direction of an outline font's baseline; (0, 0) is along the x axis.
BOOL GpiSetCharAngle(HPS hps, const GRADIENTL* angle);
BOOL GpiQueryCharAngle(HPS hps, GRADIENTL* angle);

inline constexpr LONG CHDIRN_DEFAULT = 0;
inline constexpr LONG CHDIRN_LEFTRIGHT = 1;
inline constexpr LONG CHDIRN_TOPBOTTOM = 2;
inline constexpr LONG CHDIRN_RIGHTLEFT = 3;
inline constexpr LONG CHDIRN_BOTTOMTOP = 4;

/// On which side of a character the next one stands. The characters themselves do not turn.
BOOL GpiSetCharDirection(HPS hps, LONG direction);
LONG GpiQueryCharDirection(HPS hps);

/// Pixels added to the advance of every character, and on top of that to the advance of a blank.
BOOL GpiSetCharExtra(HPS hps, FIXED extra);
BOOL GpiQueryCharExtra(HPS hps, FIXED* extra);
BOOL GpiSetCharBreakExtra(HPS hps, FIXED extra);

inline constexpr int TXTBOX_TOPLEFT = 0;
inline constexpr int TXTBOX_BOTTOMLEFT = 1;
inline constexpr int TXTBOX_TOPRIGHT = 2;
inline constexpr int TXTBOX_BOTTOMRIGHT = 3;
inline constexpr int TXTBOX_CONCAT = 4;
inline constexpr int TXTBOX_COUNT = 5;

/// Stores the first `count` of the points above, relative to where the text would start. In every
/// direction "left" is the edge at which the text starts and "right" the one at which it ends;
/// TXTBOX_CONCAT is where the next text would start.
BOOL GpiQueryTextBox(HPS hps, LONG length, const char* text, LONG count, POINTL* points);

/// Draws text from the current position, on its baseline, and moves to the text's end. A column of
/// characters is centred on the position. No background is painted.
BOOL GpiCharString(HPS hps, LONG length, const char* text);
