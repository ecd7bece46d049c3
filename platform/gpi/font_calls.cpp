// Code pages, the list of fonts and logical fonts.

#include <cstring>

#include "platform/gpi/space.h"
#include "platform/text/face.h"

using namespace platform;

namespace {

constexpr LONG kLastLcid = 254;

constexpr USHORT kNormalClass = 5;
constexpr USHORT kBoldClass = 7;
constexpr SHORT kFirstChar = 1;
constexpr SHORT kLastChar = 255;
constexpr BYTE kPanoseText = 2;
constexpr BYTE kPanoseCove = 2;
constexpr BYTE kPanoseSans = 11;

// Halves round away from zero, so 7.5 becomes 8.
LONG Pixels(double length) {
    return static_cast<LONG>(std::lround(length));
}

FONTMETRICS MetricsOf(const Font& font, Place box, const Proportions& proportions) {
    // An outline font is measured at the size of the box, whose sides may be negative, while
    // metrics are plain sizes. Any other font has one fixed size and ignores the box.
    const Place em = font.IsOutline() ? Place{std::abs(box.x), std::abs(box.y)}
                                      : PlaceOf({font.emWidth, font.emHeight});
    const Cell cell = font.IsOutline() ? CellOf(font.typeface, em.x, em.y) : font.cell;
    const bool sans = font.typeface == Typeface::Sans || font.typeface == Typeface::SansBold;
    FONTMETRICS metrics{};
    // Copies at most FACESIZE - 1 characters and adds no terminator; the zeroed record supplies
    // it.
    font.name.copy(metrics.szFacename, FACESIZE - 1);
    metrics.lEmHeight = Pixels(em.y);
    metrics.lXHeight = Pixels(proportions.xHeight * em.y);
    metrics.lMaxAscender = cell.ascent;
    metrics.lMaxDescender = cell.descent;
    // For an outline font this is the ascent above its tall letters, for others what the cell has
    // beyond the em: a cell 16 high with an em of 12 gives 4.
    metrics.lInternalLeading = font.IsOutline()
                                   ? cell.ascent - Pixels(proportions.tallHeight * em.y)
                                   : cell.Height() - font.emHeight;
    metrics.lAveCharWidth = Pixels(proportions.averageAdvance * em.x);
    metrics.lMaxCharInc = cell.width;
    metrics.lMaxBaselineExt = cell.Height();
    metrics.usWeightClass = font.typeface == Typeface::SansBold ? kBoldClass : kNormalClass;
    metrics.usWidthClass = kNormalClass;
    metrics.sFirstChar = kFirstChar;
    // The last, default and break characters are stored relative to the first: 255 becomes 254,
    // and the space, 32, becomes 31.
    metrics.sLastChar = kLastChar - kFirstChar;
    metrics.sDefaultChar = metrics.sBreakChar = ' ' - kFirstChar;
    metrics.fsType = font.typeface == Typeface::Mono ? FM_TYPE_FIXED : 0;
    metrics.fsDefn = font.IsOutline() ? FM_DEFN_OUTLINE : 0;
    metrics.panose = {kPanoseText, sans ? kPanoseSans : kPanoseCove};
    return metrics;
}

/// Stores as much of the record as the caller has room for.
void Store(const FONTMETRICS& record, void* to, LONG length) {
    // The length must not be negative, as it would turn into a huge size here and the whole record
    // would be written. Callers check this.
    std::memcpy(to, &record, std::min<std::size_t>(length, sizeof record));
}

// The result points into the list of public fonts, and GpiCreateLogFont keeps it, so the list's
// elements must stay where they are.
const Font* MatchFont(const FATTRS& attrs) {
    // A name that fills the whole field has no terminator, hence the bounded length.
    const std::string_view name(attrs.szFacename, strnlen(attrs.szFacename, FACESIZE));
    const bool outline = (attrs.fsFontUse & FATTR_FONTUSE_OUTLINE) != 0;
    for (const Font& font : PublicFonts()) {
        // An outline font fits any height and is matched by name and kind alone; others must also
        // have exactly the requested cell height.
        if (font.name == name && font.IsOutline() == outline &&
            (outline || font.cell.Height() == attrs.lMaxBaselineExt))
            return &font;
    }
    return nullptr;
}

} // namespace

ULONG GpiQueryCp(HPS hps) {
    const Space* space = FindSpace(hps);
    return space ? NumberOf(space->text.codePage) : 0;
}

BOOL GpiSetCp(HPS hps, ULONG codePage) {
    const std::optional<CodePage> page = FindCodePage(codePage);
    return WithSpace(hps, page.has_value(), [&](Space& space) { space.text.codePage = *page; });
}

LONG GpiQueryFonts(HPS hps, ULONG options, const char* faceName, LONG* count, LONG length,
                   FONTMETRICS* metrics) {
    // With a count of 0 nothing is stored, so the caller may leave out the buffer and its length
    // to ask how many fonts there are.
    if (!FindSpace(hps, count && (*count == 0 || (*count > 0 && length > 0 && metrics))))
        return GPI_ERROR;
    // From here on `*count` is the number of records stored so far.
    const LONG room = std::exchange(*count, 0);
    LONG more = 0;
    for (const Font& font : PublicFonts()) {
        if ((options & QF_PUBLIC) == 0 || (faceName && font.name != faceName))
            continue;
        // Once the room is used up, matches are only counted: with 10 matching fonts and room for
        // 4, the count ends at 4 and 6 is returned.
        if (*count == room) {
            ++more;
            continue;
        }
        // Records lie `length` bytes apart, whatever the size of FONTMETRICS: at a length of 100
        // the third starts at byte 200. Outline fonts are listed at the default em, not at the
        // space's current box.
        Store(MetricsOf(font, {kDefaultEm, kDefaultEm}, ProportionsOf(font.typeface)),
              reinterpret_cast<BYTE*>(metrics) + std::ptrdiff_t{length} * (*count)++, length);
    }
    return more;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG length, FONTMETRICS* metrics) {
    return WithSpace(hps, length > 0 && metrics, [&](Space& space) {
        const TextStyle style = space.text.Style();
        // Measures the face as it is drawn, whereas GpiQueryFonts goes by the typeface's listed
        // proportions, so the two calls may differ for one font.
        const Proportions drawn = Face::Of(style.font->typeface).DrawnProportions();
        Store(MetricsOf(*style.font, style.box, drawn), metrics, length);
    });
}

LONG GpiCreateLogFont(HPS hps, const char* /*name*/, LONG lcid, const FATTRS* attrs) {
    Space* space = FindSpace(hps, attrs && lcid > LCID_DEFAULT && lcid <= kLastLcid);
    if (!space)
        return 0;
    // The selected id cannot be redefined, which would change the font under the text that uses
    // it. The result is 0, as for other errors.
    if (lcid == space->text.selected)
        return Fail(ERR_BAD_STATE);
    const Font* font = MatchFont(*attrs);
    // Without a match the id still becomes usable, with the default font, and only the
    // FONT_DEFAULT result tells the caller. An id that exists already is replaced, and an unknown
    // code page is kept as none.
    space->text.fonts[lcid] = {font ? font : &DefaultFont(), FindCodePage(attrs->usCodePage)};
    return font ? FONT_MATCH : FONT_DEFAULT;
}

BOOL GpiSetCharSet(HPS hps, LONG lcid) {
    Space* space = FindSpace(hps);
    if (!space)
        return false;
    // The default id is never in the map, as GpiCreateLogFont takes only ids above it, so it needs
    // this exception.
    if (lcid != LCID_DEFAULT && !space->text.fonts.contains(lcid))
        return Fail(ERR_NOT_FOUND);
    space->text.selected = lcid;
    return true;
}

BOOL GpiDeleteSetId(HPS hps, LONG lcid) {
    Space* space = FindSpace(hps);
    if (!space)
        return false;
    // Together with the check in GpiSetCharSet this keeps the selected id either the default or a
    // key of the map.
    if (lcid == space->text.selected)
        return Fail(ERR_BAD_STATE);
    return space->text.fonts.erase(lcid) > 0 || Fail(ERR_NOT_FOUND);
}
