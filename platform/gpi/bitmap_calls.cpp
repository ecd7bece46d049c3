// Bitmaps and blits.

#include <cstring>

#include "platform/gpi/bitmap_format.h"
#include "platform/gpi/space.h"
#include "platform/raster/blit.h"
#include "platform/system/resources.h"

using namespace platform;

namespace {

// A blit takes two corners of the target rectangle, then two corners of the source rectangle.
constexpr LONG kBlitPointCount = 4;

// A bitmap whose surface came out empty is dropped, and null goes to the table in its place, just
// as when the object itself could not be allocated.
HBITMAP AddBitmap(const BITMAPINFOHEADER2& header) {
    std::unique_ptr<Bitmap> bitmap = TryMake<Bitmap>();
    if (bitmap) {
        bitmap->header = header;
        bitmap->surface = Surface(static_cast<int>(header.cx), static_cast<int>(header.cy));
    }
    return Bitmaps().Add(bitmap && !bitmap->surface.IsEmpty() ? std::move(bitmap) : nullptr);
}

/// Covers a surface with an image.
void Unpack(const PackedImage& image, Surface& surface) {
    // At equal size each row is unpacked straight into the surface, with no target or stretching
    // involved.
    if (surface.Bounds() == image.Bounds()) {
        for (int y = 0; y < image.height; ++y)
            image.Unpack(y, surface.Row(y));
        return;
    }
    // Any other size is stretched over the whole surface. Blit needs a target, so one is aimed at
    // the surface with its full bounds as the clip; the damage it collects is dropped.
    Box damage;
    Target target;
    target.Aim(&surface, {}, Region(surface.Bounds()), nullptr, damage);
    Blit(target, ExtentOf(surface.Bounds()), image, ExtentOf(image.Bounds()));
}

struct BlitExtents {
    Extent to;
    Extent from;
};

// Gives nothing for a bad request but sets no error code itself. Callers pass has_value() on to
// the space lookup, and that must fail before they dereference the result.
std::optional<BlitExtents> ReadBlit(LONG count, const POINTL* points, LONG rop, ULONG options) {
    if (count != kBlitPointCount || !points || rop != ROP_SRCCOPY || options != BBO_IGNORE)
        return std::nullopt;
    const auto extentOf = [](POINTL low, POINTL high) {
        return ExtentOf({low.x, low.y, high.x, high.y});
    };
    const BlitExtents blit{extentOf(points[0], points[1]), extentOf(points[2], points[3])};
    // An empty rectangle on either side fails the whole call instead of drawing nothing.
    if (blit.to.IsEmpty() || blit.from.IsEmpty())
        return std::nullopt;
    return blit;
}

/// Blits from the target's own surface by way of a copy, as the two parts may overlap.
bool BlitWithin(const Target& target, const Extent& to, const Surface& surface,
                const Extent& from) {
    // Only the part of the source that lies on the surface is copied.
    const Box box = from.Within(surface.Bounds());
    const Surface copy = CopyOf(surface, box);
    // The copy's origin is the box's lower left corner, so the source moves by the same amount:
    // with the box at (30, 20), surface pixel (30, 20) is (0, 0) in the copy. The extent itself
    // stays unclipped, which keeps the scale between source and target.
    Blit(target, to, copy, from.Translated({-box.left, -box.bottom}));
    // An empty copy means lost memory only if there was something to copy. A source wholly off the
    // surface counts as success.
    return box.IsEmpty() || !copy.IsEmpty() || Fail(ERR_NO_MEMORY);
}

} // namespace

HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER2* header, ULONG options,
                        const BYTE* /*bits*/, const BITMAPINFO2* /*info*/) {
    const auto whole = ReadHeader(header);
    // Reading `*whole` relies on FindSpace giving null when its condition is false.
    return FindSpace(hps, whole && options == 0) ? AddBitmap(*whole) : NULLHANDLE;
}

HBITMAP GpiLoadBitmap(HPS hps, HMODULE module, ULONG id, LONG width, LONG height) {
    // Zero is allowed and stands for the image's own width or height.
    if (!FindSpace(hps, width >= 0 && height >= 0))
        return NULLHANDLE;
    std::optional<BitmapFile> file = ReadBitmapFile(FindResource(id));
    if (module != NULLHANDLE || !file) {
        Fail(module != NULLHANDLE ? ERR_BAD_HANDLE : ERR_NOT_FOUND);
        return NULLHANDLE;
    }
    // Only the header takes the requested size, while the image keeps the one from the file. A 32
    // by 32 image loaded with width 64 and height 0 gets a 64 by 32 surface, and Unpack stretches
    // it.
    file->header.cx = width > 0 ? width : file->image.width;
    file->header.cy = height > 0 ? height : file->image.height;
    const HBITMAP handle = AddBitmap(file->header);
    // If no bitmap was made there is nothing to fill, and the failed handle is returned as it is.
    if (Bitmap* bitmap = Bitmaps().Peek(handle))
        Unpack(file->image, bitmap->surface);
    return handle;
}

BOOL GpiDeleteBitmap(HBITMAP bitmap) {
    // A bitmap that is still set in a space is refused with ERR_BAD_STATE; it must be taken out
    // with GpiSetBitmap first.
    return DestroyIfFree(Bitmaps(), bitmap);
}

HBITMAP GpiSetBitmap(HPS hps, HBITMAP bitmap) {
    Space* space = FindSpace(hps);
    // Must be read before SetBitmap replaces it. A null result is ambiguous: the call failed, or
    // the space held no bitmap before.
    const HBITMAP previous = space ? space->CurrentBitmap() : NULLHANDLE;
    return space && space->SetBitmap(bitmap) ? previous : NULLHANDLE;
}

BOOL GpiQueryBitmapInfoHeader(HBITMAP bitmap, BITMAPINFOHEADER2* header) {
    const Bitmap* object = Bitmaps().Find(bitmap);
    if (!object)
        return false;
    BITMAPINFOHEADER2 answer = object->header;
    // The caller states in its own cbFix how much room it has, so that field must be filled in
    // before the call.
    answer.cbFix = HeaderLength(header);
    if (answer.cbFix == 0)
        return Fail(ERR_BAD_ARGUMENT);
    // The image size follows from the depth in the header, not from the surface, whose pixels have
    // 24 bits whatever the header says.
    const PackedImage layout{.width = object->surface.Width(), .depth = answer.cBitCount};
    answer.cbImage = static_cast<ULONG>(layout.RowBytes()) * answer.cy;
    // Writes no more than the caller's stated length: one that gave 16 gets the first 16 bytes of
    // the answer.
    std::memcpy(header, &answer, answer.cbFix);
    return true;
}

LONG GpiSetBitmapBits(HPS hps, LONG start, LONG count, const BYTE* bits, const BITMAPINFO2* info) {
    const std::optional<PackedImage> image = ReadImage(bits, info);
    const Space* space = FindSpace(hps, image && start >= 0 && count >= 0);
    if (!space)
        return GPI_ERROR;
    Bitmap* bitmap = Bitmaps().Peek(space->CurrentBitmap());
    // A start equal to the height passes, and the call then sets no rows and returns 0.
    if (!bitmap || image->width != bitmap->surface.Width() || start > bitmap->surface.Height()) {
        Fail(bitmap ? ERR_BAD_ARGUMENT : ERR_BAD_STATE);
        return GPI_ERROR;
    }
    // Rows past the top are left out: with a height of 100, start 90 and count 20, ten rows are
    // set and 10 is returned. The first row of the caller's bits belongs to row `start`, not to
    // row 0.
    count = std::min(count, bitmap->surface.Height() - start);
    for (LONG y = 0; y < count; ++y)
        image->Unpack(y, bitmap->surface.Row(start + y));
    return count;
}

BOOL GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* points, LONG rop, ULONG options) {
    const std::optional<BlitExtents> blit = ReadBlit(count, points, rop, options);
    Space* space = FindSpaceOutsideArea(target, blit.has_value());
    // The source is looked up only once the target is found, so a failure there is not followed by
    // a second one.
    const Space* sourceSpace = space ? FindSpace(source) : nullptr;
    if (!sourceSpace)
        return false;
    const Viewport& view = sourceSpace->View();
    if (!view.surface)
        return Fail(ERR_BAD_STATE);
    // The points are relative to the source space, the surface is not: with the view's origin at
    // (100, 50), a source x of 10 is column 110.
    const Extent from = blit->from.Translated(PointOf(view.origin));
    // Compares surfaces, not handles, since two different spaces may show parts of one surface and
    // overlap there.
    if (view.surface == space->View().surface)
        return BlitWithin(space->CurrentTarget(), blit->to, *view.surface, from);
    Blit(space->CurrentTarget(), blit->to, *view.surface, from);
    return true;
}

BOOL GpiDrawBits(HPS hps, const void* bits, const BITMAPINFO2* info, LONG count,
                 const POINTL* points, LONG rop, ULONG options) {
    const std::optional<PackedImage> image = ReadImage(bits, info);
    const std::optional<BlitExtents> blit = ReadBlit(count, points, rop, options);
    // Both the image and the points must be valid before a space is returned, which is what makes
    // the two dereferences below possible.
    Space* space = FindSpaceOutsideArea(hps, image && blit);
    if (space)
        Blit(space->CurrentTarget(), blit->to, *image, blit->from);
    return space != nullptr;
}
