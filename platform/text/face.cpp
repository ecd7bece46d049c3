#include "platform/text/face.h"

#include <cstdio>
#include <memory>
#include <utility>

#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "platform/base/lasting.h"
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
    if (FT_IS_SCALABLE(face))
        return face;
    FT_Done_Face(face);
    return nullptr;
}

FT_Face Open(Typeface typeface) {
    FT_Face face = Open(UsualFontFile(typeface));
    if (!face)
        face = Open(MatchFontFile(typeface));
    static constinit bool warned = false;
    if (!face && !std::exchange(warned, true))
        std::fputs("No usable font is installed, so text is not drawn.\n", stderr);
    return face;
}

/// Takes an outline from font units to its place among the pixels.
void Transform(FT_Outline& outline, const Strike& strike, double unitsPerEm, Place shift) {
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
        const Place ems = PlaceOf({point.x, point.y}) * (1 / unitsPerEm);
        const Point at = Rounded((strike.along * ems.x + strike.up * ems.y + shift) * kSubpixels);
        point = {at.x, at.y};
    }
}

} // namespace

Face::Face(Typeface typeface) : typeface_(typeface), face_(Open(typeface)) {}

Face& Face::Of(Typeface typeface) {
    auto& face =
        Lasting<std::array<std::unique_ptr<Face>, kTypefaceCount>>()[static_cast<int>(typeface)];
    if (!face)
        face.reset(new Face(typeface));
    return *face;
}

Face::Character Face::LookUp(char32_t unicode) const {
    if (!face_)
        return {0, static_cast<float>(ProportionsOf(typeface_).averageAdvance)};
    FT_UInt glyph = FT_Get_Char_Index(face_, unicode);
    if (glyph == 0)
        glyph = FT_Get_Char_Index(face_, ' ');
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    return {glyph, static_cast<float>(advance) / static_cast<float>(face_->units_per_EM)};
}

bool Face::LoadOutline(std::uint32_t glyph, const Strike& strike) {
    if (!strike.hinted)
        return FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) == 0;
    const auto width = static_cast<FT_UInt>(strike.along.x);
    const auto height = static_cast<FT_UInt>(strike.up.y);
    const FT_Size_Metrics& size = face_->size->metrics;
    // Setting a size runs the font's hinting program again.
    if ((size.x_ppem != width || size.y_ppem != height) &&
        FT_Set_Pixel_Sizes(face_, width, height) != 0)
        return false;
    return FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP) == 0;
}

Box Face::Load(std::uint32_t glyph, const Strike& strike, Place shift) {
    if (!face_ || !LoadOutline(glyph, strike) || face_->glyph->outline.n_points == 0)
        return {};
    FT_Outline& outline = face_->glyph->outline;
    if (strike.hinted)
        FT_Outline_Translate(&outline, Floor(shift.x * kSubpixels), Floor(shift.y * kSubpixels));
    else
        Transform(outline, strike, face_->units_per_EM, shift);
    FT_BBox box;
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
    FT_Outline_Translate(outline, -part.left * kSubpixels, -part.bottom * kSubpixels);
    FT_Outline_Get_Bitmap(Lasting<Library>().handle, outline, &bitmap);
    FT_Outline_Translate(outline, part.left * kSubpixels, part.bottom * kSubpixels);
}

} // namespace platform
