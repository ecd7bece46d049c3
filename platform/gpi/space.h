#pragma once

#include <memory>

#include "platform/gpi/figure.h"
#include "platform/gpi/objects.h"
#include "platform/gpi/text_attributes.h"
#include "platform/gpi/viewport.h"
#include "platform/raster/area.h"
#include "platform/raster/target.h"

namespace platform {

/// A presentation space: where it draws, and with what.
class Space {
public:
    /// A memory space if the viewport is null.
    explicit Space(std::shared_ptr<Viewport> viewport);
    ~Space();

    bool IsInMemory() const { return view_ == &bitmapView_; }
    const Viewport& View() const { return *view_; }
    HBITMAP CurrentBitmap() const { return bitmap_; }
    HRGN CurrentClip() const { return clip_; }

    /// Each takes the null handle for none, and leaves an error code when it fails.
    bool SetDevice(HDC device);
    bool SetBitmap(HBITMAP bitmap);
    bool SetClip(HRGN clip);

    /// Where drawing goes at this moment.
    const Target& CurrentTarget() {
        if (aimedAt_ != view_->revision)
            Aim();
        return target_;
    }

    Ink LineInk() const { return {MakeDye(color, mix)}; }
    Ink FillInk() const { return {MakeDye(color, mix), MakeDye(backColor, backMix), pattern}; }

    Pixel color = 0;
    Pixel backColor = kColorBits;
    Mix mix = Mix::Overpaint;
    Mix backMix = Mix::LeaveAlone;
    Pattern pattern = kSolidPattern;
    Point arcRadii{1, 1};
    Figure figure;
    TextAttributes text;

    bool inArea = false;
    Area area;

private:
    void Aim();

    std::shared_ptr<Viewport> sharedView_;
    Viewport bitmapView_;
    Viewport* view_; // one of those two
    HDC device_ = NULLHANDLE;
    HBITMAP bitmap_ = NULLHANDLE;
    HRGN clip_ = NULLHANDLE;
    Target target_;
    std::optional<unsigned> aimedAt_; // the revision of the view that target_ is made for
};

inline auto& Spaces() {
    return Lasting<HandleTable<Space, HandleKind::Space>>();
}

/// The space for a call whose other arguments are `valid`, or null and an error code.
inline Space* FindSpace(HPS hps, bool valid = true) {
    Space* space = Spaces().Find(hps);
    if (space && !valid)
        Fail(ERR_BAD_ARGUMENT);
    return valid ? space : nullptr;
}

/// The same for a call that cannot be part of an area.
inline Space* FindSpaceOutsideArea(HPS hps, bool valid = true) {
    Space* space = FindSpace(hps, valid);
    return space && (!space->inArea || Fail(ERR_BAD_STATE)) ? space : nullptr;
}

/// Runs `action` on the space that FindSpace gives, and tells whether there was one.
template <typename Function>
bool WithSpace(HPS hps, bool valid, Function action) {
    Space* space = FindSpace(hps, valid);
    if (space)
        action(*space);
    return space != nullptr;
}

constexpr Point PointOf(const POINTL& point) {
    return {point.x, point.y};
}

/// The nearest point that 32 bits can hold.
constexpr POINTL Saturated(Point point) {
    return {static_cast<LONG>(std::clamp<Coord>(point.x, INT32_MIN, INT32_MAX)),
            static_cast<LONG>(std::clamp<Coord>(point.y, INT32_MIN, INT32_MAX))};
}

/// `value` times a FIXED number, rounded with halves away from zero.
constexpr Coord Scaled(Coord value, FIXED factor) {
    const Coord product = value * factor;
    return (product + (product < 0 ? -FIXED_ONE : FIXED_ONE) / 2) / FIXED_ONE;
}

} // namespace platform
