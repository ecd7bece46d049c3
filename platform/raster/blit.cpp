/*
 * Copies pixels between images and a target, visiting only the clip box of each painter that the
 * target hands out. Surfaces of equal extent are copied in whole rows. Everything else goes
 * through Stretch, which looks up a source pixel for each target pixel; packed images take that
 * path even at equal size, since their pixels are read through At.
 */
#include "platform/raster/blit.h"

#include <cstring>

#include "platform/raster/ramp.h"

namespace platform {
namespace {

/// The offsets into `from` under the centres of the pixels of `to`, from `start` on.
Ramp Sampling(Span to, Span from, Coord start) {
    // Pixel i of `to` has its centre at (2i + 1) / 2, which gives the offset (2i + 1) * from / (2
    // * to), rounded down. Stretching 2 pixels to 4 reads offsets 0, 0, 1, 1, and shrinking 4 to 2
    // reads 1 and 3.
    return {start - to.first, 2 * from.Length(), from.Length(), 2 * to.Length()};
}

template <typename PixelAt>
void Stretch(const Painter& painter, const Extent& to, const Extent& from, const Box& bounds,
             PixelAt pixelAt) {
    const Box clip = painter.Clip();
    // The ramps start at the clip box but measure from the edge of `to`, so a clipped part shows
    // the same pixels as the whole would. The column ramp is the same for every row and is copied,
    // not rebuilt.
    const Ramp firstColumn = Sampling(to.columns, from.columns, clip.left);
    Ramp row = Sampling(to.rows, from.rows, clip.bottom);
    for (int y = clip.bottom; y < clip.top; ++y, row.Step()) {
        const Coord imageY = from.rows.first + row.Value();
        if (!Rows(bounds).Contains(imageY))
            continue;
        Pixel* pixels = painter.At(clip.left, y);
        Ramp column = firstColumn;
        for (int i = 0; i < clip.Width(); ++i, column.Step()) {
            const Coord imageX = from.columns.first + column.Value();
            if (Columns(bounds).Contains(imageX))
                pixels[i] = pixelAt(imageX, imageY);
        }
    }
}

void CopyRows(const Painter& painter, const Surface& image, Point shift) {
    const Box clip = painter.Clip();
    for (int y = clip.top - 1; y >= clip.bottom; --y) {
        // The shift leads from image to target, so it is subtracted here. With a shift of 7,
        // target column 12 reads image column 5.
        const Pixel* source = image.Row(static_cast<int>(y - shift.y)) + (clip.left - shift.x);
        std::memcpy(painter.At(clip.left, y), source, clip.Width() * sizeof(Pixel));
    }
}

} // namespace

void Blit(const Target& target, const Extent& to, const Surface& image, const Extent& from) {
    if (to.columns.Length() == from.columns.Length() && to.rows.Length() == from.rows.Length()) {
        const Point shift{to.columns.first - from.columns.first, to.rows.first - from.rows.first};
        // `from` is cut to the image before it is shifted, which keeps CopyRows from reading
        // outside the image, as it makes no check itself.
        target.Draw(ExtentOf(from.Within(image.Bounds())).Translated(shift), {},
                    [&](const Painter& painter) { CopyRows(painter, image, shift); });
        return;
    }
    target.Draw(to, {}, [&](const Painter& painter) {
        Stretch(painter, to, from, image.Bounds(),
                [&](Coord x, Coord y) { return image.Row(static_cast<int>(y))[x]; });
    });
}

void Blit(const Target& target, const Extent& to, const PackedImage& image, const Extent& from) {
    target.Draw(to, {}, [&](const Painter& painter) {
        Stretch(painter, to, from, image.Bounds(),
                [&](Coord x, Coord y) { return image.At(x, y); });
    });
}

Surface CopyOf(const Surface& surface, const Box& box) {
    Surface copy(box.Width(), box.Height());
    // The negative shift brings the lower left corner of the box to (0, 0). The box must lie
    // within the surface, since nothing here trims it.
    if (!copy.IsEmpty())
        CopyRows(Painter(copy, {}, copy.Bounds(), {}), surface, {-box.left, -box.bottom});
    return copy;
}

} // namespace platform
