// Making and destroying devices, spaces and clip regions.

#include <span>

#include "platform/gpi/space.h"

using namespace platform;

namespace {

HPS OpenSpace(std::shared_ptr<Viewport> viewport) {
    // When memory runs out, the nothrow form hands Add a null pointer instead of throwing.
    return Spaces().Add(std::unique_ptr<Space>(new (std::nothrow) Space(std::move(viewport))));
}

bool CloseSpace(HPS hps, bool inMemory) {
    const Space* space = FindSpace(hps);
    // Each kind of space has its own closing call. Fail gives false, so a space of the other kind
    // ends the chain before Remove and stays open.
    return space && (space->IsInMemory() == inMemory || Fail(ERR_BAD_HANDLE)) &&
           Spaces().Remove(hps);
}

} // namespace

HPS platform::OpenViewportSpace(std::shared_ptr<Viewport> viewport) {
    // Without this check a null viewport would make a memory space, since that is how the
    // constructor tells the two apart.
    return viewport || Fail(ERR_BAD_ARGUMENT) ? OpenSpace(std::move(viewport)) : NULLHANDLE;
}

bool platform::CloseViewportSpace(HPS hps) {
    return CloseSpace(hps, false);
}

HDC DevOpenDC(HAB /*hab*/, LONG type, const char* /*token*/, LONG /*count*/,
              const DEVOPENSTRUC* /*data*/, HDC /*compatible*/) {
    return type == OD_MEMORY || Fail(ERR_BAD_ARGUMENT) ? Devices().Add(TryMake<Device>())
                                                       : NULLHANDLE;
}

BOOL DevCloseDC(HDC hdc) {
    return DestroyIfFree(Devices(), hdc);
}

HPS GpiCreatePS(HAB /*hab*/, HDC hdc, const SIZEL* size, ULONG options) {
    if (!size || size->cx < 0 || size->cy < 0) {
        Fail(ERR_BAD_ARGUMENT);
        return NULLHANDLE;
    }
    const bool associate = (options & GPIA_ASSOC) != 0;
    // The device is checked before the space is made, so a refusal leaves nothing to undo.
    if (associate && !IsFree(Devices(), hdc))
        return NULLHANDLE;
    const HPS hps = OpenSpace(nullptr);
    if (associate && hps != NULLHANDLE)
        GpiAssociate(hps, hdc);
    return hps;
}

BOOL GpiAssociate(HPS hps, HDC hdc) {
    Space* space = FindSpace(hps);
    return space && space->SetDevice(hdc);
}

BOOL GpiDestroyPS(HPS hps) {
    return CloseSpace(hps, true);
}

HRGN GpiCreateRegion(HPS hps, LONG count, const RECTL* rects) {
    // A null `rects` is fine when the count is 0. The loop below then has nothing to do, and the
    // result is an empty region.
    if (!FindSpace(hps, count == 0 || (count > 0 && rects)))
        return NULLHANDLE;
    const HRGN handle = ClipRegions().Add(TryMake<ClipRegion>());
    if (ClipRegion* clip = ClipRegions().Peek(handle)) {
        for (const RECTL& rect : std::span(rects, count)) {
            // Between puts each pair of edges in order, so a caller may give opposite corners
            // either way round. The extent is then cut to kReach before it becomes a region.
            const Extent extent{Between(rect.xLeft, rect.xRight), Between(rect.yBottom, rect.yTop)};
            clip->region.Add(Region(extent.Within(Target::kReach)));
        }
    }
    return handle;
}

BOOL GpiDestroyRegion(HPS hps, HRGN region) {
    return FindSpace(hps) && DestroyIfFree(ClipRegions(), region);
}

BOOL GpiSetClipRegion(HPS hps, HRGN region, HRGN* previous) {
    Space* space = FindSpace(hps);
    // Read before SetClip, which overwrites the handle.
    const HRGN before = space ? space->CurrentClip() : NULLHANDLE;
    const bool done = space && space->SetClip(region);
    // `previous` is written on failure too, with the null handle, so the caller never reads a
    // stale value there.
    if (previous)
        *previous = done ? before : NULLHANDLE;
    return done;
}

HRGN GpiQueryClipRegion(HPS hps) {
    const Space* space = FindSpace(hps);
    return space ? space->CurrentClip() : NULLHANDLE;
}
