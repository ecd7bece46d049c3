/*
 * Draws a glyph from its coverage bytes within the painter's clip box, walking pixels and coverage
 * together from the top row down. An opaque foreground is blended in 16-bit channels, by eight
 * pixels, then four, then the rest. Another dye is applied in full or not at all, by a threshold.
 */
#include "platform/raster/mask.h"

#include <bit>

#include "platform/raster/quad.h"

namespace platform {
namespace {

using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using Channels [[gnu::vector_size(16)]] = std::uint16_t; // two to a pixel

constexpr int kHalfCovered = 128;

/// Four coverages as weights from 0 to 256, each in both channels of its pixel.
Channels Weights(const std::uint8_t* coverage) {
    Pixel packed = 0;
    std::memcpy(&packed, coverage, sizeof packed);
    const auto bytes = std::bit_cast<Bytes>(Quad{packed, 0, 0, 0});
    const auto twice = std::bit_cast<Channels>(
        __builtin_shufflevector(bytes, bytes, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7));
    const Channels weights = __builtin_shufflevector(twice, twice, 0, 0, 1, 1, 2, 2, 3, 3) >> 8;
    // This turns 255 into 256, so that full coverage gives exactly the colour; 128 becomes 129,
    // and lower values stay.
    return weights + (weights >> 7);
}

inline void BlendQuad(Pixel* pixels, const std::uint8_t* coverage, Channels color) {
    const Channels weights = Weights(coverage);
    const Channels rest = 256 - weights;
    const auto under = std::bit_cast<Channels>(LoadQuad(pixels));
    // The two weights add up to 256, so a sum is at most 255 * 256 = 65280 and fits in 16 bits.
    // Coverage 128 of 200 over 100 gives (100 * 127 + 200 * 129) >> 8 = 150.
    const Channels redBlue = (under & 0xFF) * rest + (color & 0xFF) * weights;
    const Channels green = (under >> 8) * rest + (color >> 8) * weights;
    // Green belongs in the high byte of its channel, so it is masked and not shifted.
    StoreQuad(pixels, std::bit_cast<Quad>(redBlue >> 8 | (green & 0xFF00)));
}

/// Blends eight pixels. Most of a large glyph is wholly clear or wholly covered.
void BlendTwoQuads(Pixel* pixels, const std::uint8_t* coverage, Channels color) {
    std::uint64_t packed = 0;
    std::memcpy(&packed, coverage, sizeof packed);
    // Both shortcuts match BlendQuad, where a weight of 256 yields the colour and 0 the old pixel.
    if (packed == ~std::uint64_t{0}) {
        StoreQuad(pixels, std::bit_cast<Quad>(color));
        StoreQuad(pixels + kQuadSize, std::bit_cast<Quad>(color));
    } else if (packed != 0) {
        BlendQuad(pixels, coverage, color);
        BlendQuad(pixels + kQuadSize, coverage + kQuadSize, color);
    }
}

/// Blends fewer than four pixels.
void BlendRest(Pixel* pixels, const std::uint8_t* coverage, int count, Channels color) {
    // Working on a copy of four keeps reads and writes within the row; the spare pixels have
    // coverage 0.
    Pixel wholePixels[kQuadSize] = {};
    std::uint8_t wholeCoverage[kQuadSize] = {};
    std::copy_n(pixels, count, wholePixels);
    std::copy_n(coverage, count, wholeCoverage);
    BlendQuad(wholePixels, wholeCoverage, color);
    std::copy_n(wholePixels, count, pixels);
}

template <typename Function>
void ForEachRow(const Painter painter, const Mask& mask, Function draw) {
    const Box& clip = painter.Clip();
    const Coord stride = mask.extent.columns.Length();
    // The index of the clip box's top left pixel. With mask rows 0 to 9 of 8 columns from 0, a
    // clip top of 8 and left of 2 give (9 - 7) * 8 + 2 = 18.
    const Coord corner =
        (mask.extent.rows.last - (clip.top - 1)) * stride + (clip.left - mask.extent.columns.first);
    const std::uint8_t* coverage = mask.coverage + corner;
    for (int row = 0; row < clip.Height(); ++row)
        draw(painter.At(clip.left, clip.top - 1 - row), coverage + row * stride);
}

} // namespace

void DrawMask(const Painter& painter, const Mask& mask) {
    const Dye dye = painter.Foreground();
    const int width = painter.Clip().Width();
    if (!dye.IsOpaque()) {
        return ForEachRow(painter, mask, [=](Pixel* pixels, const std::uint8_t* coverage) {
            for (int x = 0; x < width; ++x)
                pixels[x] = coverage[x] >= kHalfCovered ? dye.On(pixels[x]) : pixels[x];
        });
    }
    // An opaque dye keeps no bits of the pixel, so flip is the colour itself, here repeated for
    // four pixels.
    const auto color = std::bit_cast<Channels>(Quad{} + dye.flip);
    ForEachRow(painter, mask, [=](Pixel* pixels, const std::uint8_t* coverage) {
        int x = 0;
        // A width of 15 is drawn as 8, 4 and 3.
        for (; x + 2 * kQuadSize <= width; x += 2 * kQuadSize)
            BlendTwoQuads(pixels + x, coverage + x, color);
        for (; x + kQuadSize <= width; x += kQuadSize)
            BlendQuad(pixels + x, coverage + x, color);
        if (x < width)
            BlendRest(pixels + x, coverage + x, width - x, color);
    });
}

} // namespace platform
