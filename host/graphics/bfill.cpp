#include "host/graphics/bfill.h"

#include <algorithm>
#include <cstdint>

#include "host/graphics/sides.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/drawing_bracket.h"
#include "host/presentation/drawing_surface.h"
#include "host/presentation/ps_state.h"

namespace {

// The size of a caller's own presentation space is not known, but none is larger than this.
constexpr mRect kLargestSpace(0, 0, INT16_MAX, INT16_MAX);

// The part of the rectangle that can show, crossed if none can. A tile costs a blit even where it
// does not show.
mRect VisiblePart(mRect rect) {
    const mRect device = mPsState.mode == mPSCALLER ? kLargestSpace : mPsWindowRect(mPSDEFAULT);
    return rect.Intersect(mPsConvertRect(device, mPSFROMDEVICE));
}

constexpr std::int64_t FloorDiv(std::int64_t value, int divisor) {
    return (value < 0 ? value - divisor + 1 : value) / divisor;
}

// Calls visit(tile, first, last, offset) for each tile that holds a part of from..to. Tile 0
// starts at -shift, and `offset` is how far into the tile `first` lies.
template <class Visit>
void ForEachTile(int from, int to, int size, int shift, Visit visit) {
    for (std::int64_t first = from; first <= to;) {
        const std::int64_t tile = FloorDiv(first + shift, size);
        const std::int64_t start = tile * size - shift;
        const std::int64_t last = std::min<std::int64_t>(to, start + size - 1);
        visit(mWrap(tile), mWrap(first), mWrap(last), mWrap(first - start));
        first = last + 1;
    }
}

} // namespace

void mGpiBFill(const mRect& rect, const mBitmap& bitmap, int stagger) {
    const int width = bitmap.format.width;
    const int height = bitmap.format.height;
    if (width <= 0 || height <= 0)
        return;
    const mRect area = VisiblePart(rect);
    ForEachTile(area.y1, area.y2, height, 0, [&](int row, int y1, int y2, int sourceY) {
        const int shift = stagger && row % 2 != 0 ? width / 2 : 0;
        ForEachTile(area.x1, area.x2, width, shift, [&](int, int x1, int x2, int sourceX) {
            const mRect target(x1, y1, x2, y2);
            mBmpDraw(bitmap, target.AtOrigin() + mPoint(sourceX, sourceY), target);
        });
    });
}

void mGpiBFill(const mBorder& border, const mBitmap& bitmap, int stagger) {
    for (const mRect& strip : detail::Strips(border))
        mGpiBFill(strip, bitmap, stagger);
}

void mGpiBFill(const mCowl& cowl, const mBitmap& bitmap, int stagger) {
    for (const mRect& strip : detail::Strips(cowl))
        mGpiBFill(strip, bitmap, stagger);
}
