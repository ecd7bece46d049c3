/*
 * Paints box and span fills, choosing between the two dyes of an ink by an 8 by 8 pattern. Fill
 * cuts the extent to the clip box and hands each row to the span overload in the header, which
 * sends all but plain ink to FillMixed. That works out one pattern row as two quads of dye, then
 * repeats them along the span.
 */
#include "platform/raster/painter.h"

#include <bit>

#include "platform/raster/quad.h"

namespace platform {
namespace {

/// The pattern's row at a pixel, turned so that bit 0 is that pixel's.
std::uint8_t PatternBitsAt(Pattern pattern, Point point) {
    // The mask also wraps negative coordinates: -1 & 7 is 7, so the pattern runs on unbroken
    // across the origin.
    constexpr int kMask = kPatternSize - 1;
    const auto row = static_cast<std::uint8_t>(pattern >> (point.y & kMask) * kPatternSize);
    return std::rotr(row, static_cast<int>(point.x & kMask));
}

/// The dyes of four neighbouring pixels.
struct QuadDye {
    QuadDye(const Ink& ink, Pixel patternBits) {
        // The comparison gives a lane all ones where its pattern bit is set and zero elsewhere.
        // Bits 0101 pick the foreground for pixels 0 and 2.
        const auto fore = std::bit_cast<Quad>((Quad{1, 2, 4, 8} & patternBits) != 0);
        keep = (fore & ink.fore.keep) | (~fore & ink.back.keep);
        flip = (fore & ink.fore.flip) | (~fore & ink.back.flip);
    }

    void Apply(Pixel* pixels) const { StoreQuad(pixels, (LoadQuad(pixels) & keep) ^ flip); }

    Quad keep;
    Quad flip;
};

} // namespace

void Painter::Fill(const Extent& extent) const {
    const Painter painter = *this;
    const Box box = extent.Within(clip_);
    // Rows are stored top first, so going down in y moves forward through memory.
    for (int y = box.top - 1; y >= box.bottom; --y)
        painter.Fill(y, Columns(box));
}

void Painter::FillMixed(Pixel* pixels, Point start, Coord count, const Ink& ink) {
    unsigned bits = PatternBitsAt(ink.pattern, start);
    const QuadDye left(ink, bits);
    const QuadDye right(ink, bits >> kQuadSize);
    // Opaque dyes need no look at the old pixels. This loop leaves fewer than eight, so the
    // blending loop after it then has nothing to do.
    if (ink.fore.IsOpaque() && ink.back.IsOpaque()) {
        for (; count >= kPatternSize; count -= kPatternSize, pixels += kPatternSize) {
            StoreQuad(pixels, left.flip);
            StoreQuad(pixels + kQuadSize, right.flip);
        }
    }
    for (; count >= kPatternSize; count -= kPatternSize, pixels += kPatternSize) {
        left.Apply(pixels);
        right.Apply(pixels + kQuadSize);
    }
    // Whole rounds of eight leave the pattern in phase, so the bits still start at this pixel. Of
    // 21 pixels, the last five use bits 0 to 4.
    for (; count > 0; --count, ++pixels, bits >>= 1)
        *pixels = (bits & 1 ? ink.fore : ink.back).On(*pixels);
}

} // namespace platform
