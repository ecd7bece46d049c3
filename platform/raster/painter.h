#pragma once

#include <cstddef>
#include <cwchar>

#include "platform/raster/geometry.h"
#include "platform/raster/ink.h"
#include "platform/raster/surface.h"

namespace platform {

/// Puts ink on the pixels of one clip box. Every shape is drawn through one of these.
///
/// Hot loops take it by value: the compiler then knows that no pixel store changes it.
class Painter {
public:
    /// `origin` is where (0, 0) lies on the surface. The clip box counts from there, and must not
    /// be empty or leave the surface.
    Painter(Surface& surface, Point origin, const Box& clip, const Ink& ink)
        : corner_(surface.Row(static_cast<int>(origin.y + clip.bottom)) + (origin.x + clip.left)),
          stride_(surface.Stride()), clip_(clip), ink_(ink),
          plain_(ink.pattern == kSolidPattern && ink.fore.IsOpaque()) {}

    const Box& Clip() const { return clip_; }
    const Dye& Foreground() const { return ink_.fore; }

    /// The painter of a part of the clip box.
    Painter Narrowed(const Box& part) const {
        Painter painter = *this;
        painter.corner_ = At(part.left, part.bottom);
        painter.clip_ = part;
        return painter;
    }

    /// For these two the pixel lies in the clip box. A plot takes no notice of the pattern.
    Pixel* At(Coord x, Coord y) const {
        return corner_ + ((x - clip_.left) - (y - clip_.bottom) * stride_);
    }
    void Plot(Coord x, Coord y) const {
        Pixel* pixel = At(x, y);
        *pixel = plain_ ? ink_.fore.flip : ink_.fore.On(*pixel);
    }

    /// Paints what shows of a span. The row is one of the clip box's.
    void Fill(Coord y, Span span) const {
        span = Intersection(span, Columns(clip_));
        if (span.IsEmpty())
            return;
        if (plain_)
            FillPlain(At(span.first, y), span.Length(), ink_.fore.flip);
        else
            FillMixed(At(span.first, y), {span.first, y}, span.Length(), ink_);
    }

    /// Paints what shows of a rectangle.
    void Fill(const Extent& extent) const;

private:
    static void FillPlain(Pixel* pixels, Coord count, Pixel color) {
        static_assert(sizeof(wchar_t) == sizeof(Pixel));
        // The C library's fill uses the widest stores that the processor has, and unlike pixman's
        // it costs next to nothing to start.
        if (count > 2)
            std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(color), count);
        else
            pixels[0] = pixels[count - 1] = color;
    }

    static void FillMixed(Pixel* pixels, Point start, Coord count, const Ink& ink);

    Pixel* corner_;
    std::ptrdiff_t stride_;
    Box clip_;
    Ink ink_;
    bool plain_;
};

} // namespace platform
