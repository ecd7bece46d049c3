/*
 * Opens a font file for each typeface and turns its glyphs into coverage, shrunk and centred to
 * fit the typeface's standard measures. The constructor finds one height scale for the whole face,
 * and Load adds a width scale for each glyph. Load leaves the placed outline in FreeType's glyph
 * slot, which Render then reads, so a Render belongs to the latest Load. Everything that loads a
 * glyph, the measuring of letter heights included, overwrites that slot. Without a usable file the
 * face still gives advances, and its boxes are empty.
 */
#include "platform/text/face.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "platform/base/lasting.h"
#include "platform/text/advances.h"
#include "platform/text/font_files.h"

namespace platform {
namespace {

/// FreeType counts in these parts of a pixel.
constexpr FT_Pos kSubpixels = 64;

struct Library {
    Library() { FT_Init_FreeType(&handle); }

    FT_Library handle = nullptr;
};

FT_Face Open(const std::optional<FontFile>& file) {
    FT_Face face = nullptr;
    if (!file ||
        FT_New_Face(Lasting<Library>().handle, file->path.c_str(), file->index, &face) != 0)
        return nullptr;
    // Bitmap fonts have no outline to transform, so they are closed again and count as not found.
    if (FT_IS_SCALABLE(face))
        return face;
    FT_Done_Face(face);
    return nullptr;
}

FT_Face Open(Typeface typeface) {
    FT_Face face = Open(UsualFontFile(typeface));
    // UsualFontFile does not check that its file exists. A failure to open it is what leads to the
    // slower match.
    if (!face)
        face = Open(MatchFontFile(typeface));
    static constinit bool warned = false;
    if (!face && !std::exchange(warned, true))
        std::fputs("No usable font is installed, so text is not drawn.\n", stderr);
    return face;
}

/// Takes an outline to its place among the pixels: `units` of its x to `along`, of its y to `up`.
void Transform(FT_Outline& outline, double units, Place along, Place up, Place shift) {
    // Font units become fractions of the em, then pixels, then 64ths. With 2048 units and an em 16
    // pixels wide, an x of 1024 is 0.5 em, 8 pixels, and is stored as 512.
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
        const Place part = PlaceOf({point.x, point.y}) * (1 / units);
        const Point at = Rounded((along * part.x + up * part.y + shift) * kSubpixels);
        point = {at.x, at.y};
    }
}

/// The advance that the file gives a character, in ems.
double OwnAdvance(FT_Face face, char32_t unicode) {
    // Stays zero if FreeType cannot tell the advance.
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, unicode), FT_LOAD_NO_SCALE, &advance);
    return static_cast<double>(advance) / face->units_per_EM;
}

struct Heights {
    double low;
    double high;
};

/// How far the file's letter reaches, in ems; none if it lacks the letter.
std::optional<Heights> OwnHeights(FT_Face face, char32_t letter) {
    if (FT_Get_Char_Index(face, letter) == 0 || FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) != 0)
        return std::nullopt;
    // The bearing is the top edge above the baseline, and the height runs down from there. A
    // letter with a bearing of 1000 and a height of 1400 in 2000 units reaches from -0.2 to 0.5.
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const double high = static_cast<double>(metrics.horiBearingY) / face->units_per_EM;
    return Heights{high - static_cast<double>(metrics.height) / face->units_per_EM, high};
}

/// The greatest scale, up to 1, at which the letters stay between those heights, in ems.
double ScaleToFit(FT_Face face, std::u32string_view letters, double bottom, double top) {
    double scale = 1;
    for (const char32_t letter : letters) {
        // A letter that the file lacks counts as flat on the baseline and so does not limit the
        // scale. One that reaches 1.0 under a top of 0.8 brings it down to 0.8.
        const auto [low, high] = OwnHeights(face, letter).value_or(Heights{});
        scale = std::min({scale, high > top ? top / high : 1, low < bottom ? bottom / low : 1});
    }
    return scale;
}

double HeightScale(FT_Face face, const Proportions& proportions) {
    constexpr std::u32string_view kTallestAndDeepest = U"ÁÂÃÅÇgjpy";
    // The small x has a lower limit of its own, as a face can keep within the ascent and still
    // have small letters that are too tall. The stricter scale serves for all glyphs.
    return std::min(ScaleToFit(face, kTallestAndDeepest, -proportions.descent, proportions.ascent),
                    ScaleToFit(face, U"x", -proportions.descent, proportions.xHeight));
}

} // namespace

Face::Face(Typeface typeface)
    : typeface_(typeface), face_(Open(typeface)),
      heightScale_(face_ ? HeightScale(face_, ProportionsOf(typeface)) : 1) {}

Face& Face::Of(Typeface typeface) {
    // One face is kept for each typeface, so its file is opened and measured once.
    auto& face =
        Lasting<std::array<std::unique_ptr<Face>, kTypefaceCount>>()[static_cast<int>(typeface)];
    if (!face)
        face.reset(new Face(typeface));
    return *face;
}

Proportions Face::DrawnProportions() {
    Proportions drawn = ProportionsOf(typeface_);
    if (!face_)
        return drawn;
    if (const auto x = OwnHeights(face_, 'x'))
        drawn.xHeight = x->high * heightScale_;
    if (const auto d = OwnHeights(face_, 'd'))
        drawn.tallHeight = d->high * heightScale_;
    return drawn;
}

Face::Character Face::LookUp(char32_t unicode) const {
    if (!face_)
        return {0, static_cast<float>(ProportionsOf(typeface_).averageAdvance)};
    // The blank takes over the advance too, so a missing character is as wide as a space.
    const char32_t shown = FT_Get_Char_Index(face_, unicode) != 0 ? unicode : ' ';
    return {shown, static_cast<float>(AdvanceOf(shown))};
}

double Face::AdvanceOf(char32_t unicode) const {
    // Without a standard advance the file's own is used, up to the widest allowed. Load narrows
    // the glyph to the same figure.
    return StandardAdvance(typeface_, unicode)
        .value_or(std::min(OwnAdvance(face_, unicode), ProportionsOf(typeface_).widestAdvance));
}

bool Face::LoadHinted(std::uint32_t glyph, const Strike& strike, double widthScale, Place shift) {
    // Scaling the height afterwards would take the stems off the pixel rows again.
    const auto width = static_cast<FT_UInt>(strike.along.x);
    // The cast rounds down, so the height stays within the limit: 20 pixels at a scale of 0.97
    // give 19.
    const auto height = static_cast<FT_UInt>(strike.up.y * heightScale_);
    const FT_Size_Metrics& size = face_->size->metrics;
    // Setting a size runs the font's hinting program again.
    if ((size.x_ppem != width || size.y_ppem != height) &&
        FT_Set_Pixel_Sizes(face_, width, height) != 0)
        return false;
    if (FT_Load_Char(face_, glyph, FT_LOAD_NO_BITMAP) != 0)
        return false;
    // The outline is already in 64ths of a pixel, so dividing by them gives pixels. Only the width
    // is scaled here, since the height is part of the size set above.
    Transform(face_->glyph->outline, kSubpixels, {widthScale, 0}, {0, 1}, shift);
    return true;
}

bool Face::LoadUnhinted(std::uint32_t glyph, const Strike& strike, double widthScale, Place shift) {
    if (FT_Load_Char(face_, glyph, FT_LOAD_NO_SCALE) != 0)
        return false;
    Transform(face_->glyph->outline, face_->units_per_EM, strike.along * widthScale,
              strike.up * heightScale_, shift);
    return true;
}

Box Face::Load(std::uint32_t glyph, const Strike& strike, Place shift) {
    if (!face_)
        return {};
    // A glyph that is wider than its advance is narrowed, and one that is narrower is centred.
    const double own = OwnAdvance(face_, glyph);
    const double advance = AdvanceOf(glyph);
    // With an own advance of 0.8 and a standard one of 0.6 the width scale is 0.75. With 0.5 and
    // 0.6 the glyph keeps its width and moves right by 0.05 em, which is 1 pixel at an em of 20.
    const double widthScale = own > advance ? advance / own : 1;
    shift = shift + strike.along * (std::max(advance - own, 0.0) / 2);
    const bool loaded = strike.hinted ? LoadHinted(glyph, strike, widthScale, shift)
                                      : LoadUnhinted(glyph, strike, widthScale, shift);
    const FT_Outline& outline = face_->glyph->outline;
    // A blank loads well but has no points, and it touches no pixel.
    if (!loaded || outline.n_points == 0)
        return {};
    FT_BBox box;
    // This box encloses the control points as well, so it can be larger than the shape but never
    // cuts it. Rounding outwards then takes in the pixels that are partly covered.
    FT_Outline_Get_CBox(&outline, &box);
    const Place low = PlaceOf({box.xMin, box.yMin}) * (1.0 / kSubpixels);
    const Place high = PlaceOf({box.xMax, box.yMax}) * (1.0 / kSubpixels);
    return {static_cast<int>(Floor(low.x)), static_cast<int>(Floor(low.y)),
            static_cast<int>(Ceiling(high.x)), static_cast<int>(Ceiling(high.y))};
}

void Face::Render(const Box& part, std::uint8_t* coverage) {
    FT_Bitmap bitmap{};
    bitmap.rows = part.Height();
    bitmap.width = part.Width();
    bitmap.pitch = part.Width();
    bitmap.buffer = coverage;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline* outline = &face_->glyph->outline;
    // FreeType draws from the bitmap's lower left corner, so the part's corner is moved there. The
    // outline is moved back afterwards, because a large glyph is rendered in several parts after
    // one Load.
    FT_Outline_Translate(outline, -part.left * kSubpixels, -part.bottom * kSubpixels);
    FT_Outline_Get_Bitmap(Lasting<Library>().handle, outline, &bitmap);
    FT_Outline_Translate(outline, part.left * kSubpixels, part.bottom * kSubpixels);
}

} // namespace platform
