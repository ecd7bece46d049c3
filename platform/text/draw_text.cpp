/*
 * Draws text glyph by glyph and works out where it ends. Layout turns the text into glyphs with
 * offsets from the start, and GlyphPainter takes each to a whole pixel and a phase within it.
 * Glyphs with an em of up to 256 pixels then come from the glyph cache, while larger ones are
 * rendered from the face in tiles. The cache and the faces are shared between calls, so a painter
 * selects its strike before it looks up a glyph.
 */
#include "platform/text/draw_text.h"

#include "platform/base/lasting.h"
#include "platform/raster/mask.h"
#include "platform/text/glyph_cache.h"

namespace platform {
namespace {

/// Glyphs with a larger em square are not cached.
constexpr double kLargestCachedEm = 256;

/// No glyph reaches further from its origin, in ems.
constexpr double kGlyphReach = 2;

constexpr int kPhases = GlyphCache::kPhases;
constexpr int kTileSize = 256;

struct Origin {
    Point pixel;
    Point phase;
};

Origin FineOrigin(Place place) {
    const Point steps = Rounded(place * kPhases);
    const Point phase{steps.x & (kPhases - 1), steps.y & (kPhases - 1)};
    return {{(steps.x - phase.x) / kPhases, (steps.y - phase.y) / kPhases}, phase};
}

double LongerSide(const Strike& strike) {
    return std::max(std::hypot(strike.along.x, strike.along.y),
                    std::hypot(strike.up.x, strike.up.y));
}

/// Renders and draws what shows of the face's loaded glyph, a tile at a time.
void DrawTiles(const Painter& painter, Face& face, Point origin) {
    auto& coverage = Lasting<std::array<std::uint8_t, std::size_t{kTileSize} * kTileSize>>();
    const Box& clip = painter.Clip();
    for (int y = clip.bottom; y < clip.top; y += kTileSize) {
        for (int x = clip.left; x < clip.right; x += kTileSize) {
            const Box tile = Intersection({x, y, x + kTileSize, y + kTileSize}, clip);
            // Render needs zeroed memory, and the buffer still holds the tile before. Rows are
            // packed to the tile's width, so clearing the first width times height bytes is
            // enough.
            std::fill_n(coverage.begin(), tile.Width() * tile.Height(), 0);
            // The face counts pixels from the glyph's origin, so the tile is moved back by it.
            face.Render(tile.Translated(static_cast<int>(-origin.x), static_cast<int>(-origin.y)),
                        coverage.data());
            DrawMask(painter.Narrowed(tile), {coverage.data(), ExtentOf(tile)});
        }
    }
}

/// Draws the glyphs of one strike.
class GlyphPainter {
public:
    GlyphPainter(const Target& target, const Ink& ink, const Strike& strike)
        : target_(target), ink_(ink), strike_(strike), em_(LongerSide(strike)),
          near_(ExtentOf(target.Bounds()).Grown(Ceiling(kGlyphReach * em_))) {
        // Find looks in the strike selected last, which may be that of an earlier painter.
        cache_.Select(strike);
    }

    void Draw(std::uint32_t glyph, Point start, Place offset) const {
        // Hinted glyphs are sharp only on whole pixels. Others need the fractions for even spacing.
        const Origin origin = strike_.hinted ? Origin{Rounded(offset), {}} : FineOrigin(offset);
        const Point pixel = start + origin.pixel;
        // This comes before the cache is asked, so that glyphs out of sight are neither rendered
        // nor stored. With an em of 16 the margin is 32 pixels.
        if (!near_.columns.Contains(pixel.x) || !near_.rows.Contains(pixel.y))
            return;
        if (em_ <= kLargestCachedEm)
            DrawCached(glyph, pixel, origin.phase);
        else
            DrawLarge(glyph, pixel, PlaceOf(origin.phase) * (1.0 / kPhases));
    }

private:
    void DrawCached(std::uint32_t glyph, Point origin, Point phase) const {
        const GlyphCache::Glyph& cached = cache_.Find(glyph, phase);
        const Mask mask{cached.coverage.data(), ExtentOf(cached.box).Translated(origin)};
        target_.Draw(mask.extent, ink_, [&](const Painter& painter) { DrawMask(painter, mask); });
    }

    void DrawLarge(std::uint32_t glyph, Point origin, Place shift) const {
        Face& face = Face::Of(strike_.typeface);
        // Load leaves its outline in the face, and DrawTiles renders from there. No other glyph of
        // this typeface may be loaded in between.
        target_.Draw(ExtentOf(face.Load(glyph, strike_, shift)).Translated(origin), ink_,
                     [&](const Painter& painter) { DrawTiles(painter, face, origin); });
    }

    const Target& target_;
    const Ink& ink_;
    const Strike& strike_;
    double em_;
    Extent near_; // the origins of all glyphs that can show
    GlyphCache& cache_ = Lasting<GlyphCache>();
};

} // namespace

Point DrawText(const Target& target, const Ink& ink, const TextStyle& style, Point start,
               std::string_view text) {
    const Layout layout(style);
    // Nothing can show, but the caller still needs the place where the text ends.
    if (target.Bounds().IsEmpty())
        return start + layout.Measure(text).next;
    const GlyphPainter painter(target, ink, layout.GlyphStrike());
    const double length = layout.ForEachGlyph(
        text, [&](std::uint32_t glyph, Place offset) { painter.Draw(glyph, start, offset); });
    return start + layout.End(length);
}

} // namespace platform
