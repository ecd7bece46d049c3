/*
 * Keeps the handles that a space has selected and the target that its drawing goes through. A
 * memory space repoints its own viewport as bitmaps come and go, while any other space follows a
 * shared one. A change of bitmap or clip region only forgets the target, and CurrentTarget makes
 * it anew when next asked.
 */
#include "platform/gpi/space.h"

namespace platform {

Space::Space(std::shared_ptr<Viewport> viewport)
    : sharedView_(std::move(viewport)), view_(sharedView_ ? sharedView_.get() : &bitmapView_) {}

Space::~Space() {
    Borrow(Bitmaps(), bitmap_, NULLHANDLE);
    Borrow(Devices(), device_, NULLHANDLE);
    if (clip_ != NULLHANDLE)
        ClipRegions().Remove(clip_);
}

bool Space::SetDevice(HDC device) {
    if (!IsInMemory() || (device != NULLHANDLE && device_ != NULLHANDLE))
        return Fail(ERR_BAD_STATE);
    // The bitmap goes first, because a memory space may hold one only while it has a device.
    return SetBitmap(NULLHANDLE) && Borrow(Devices(), device_, device);
}

bool Space::SetBitmap(HBITMAP bitmap) {
    if (!IsInMemory() || (bitmap != NULLHANDLE && device_ == NULLHANDLE))
        return Fail(ERR_BAD_STATE);
    if (!Borrow(Bitmaps(), bitmap_, bitmap))
        return false;
    Bitmap* object = Bitmaps().Peek(bitmap);
    view_->surface = object ? &object->surface : nullptr;
    view_->visible = Region(object ? object->surface.Bounds() : Box{});
    // The revision of bitmapView_ stays as it was, so CurrentTarget would keep the old surface
    // without this.
    aimedAt_.reset();
    return true;
}

bool Space::SetClip(HRGN clip) {
    aimedAt_.reset();
    return Borrow(ClipRegions(), clip_, clip);
}

void Space::Aim() {
    const ClipRegion* clip = ClipRegions().Peek(clip_);
    target_.Aim(view_->surface, PointOf(view_->origin), view_->visible,
                clip ? &clip->region : nullptr, view_->damage);
    aimedAt_ = view_->revision;
}

} // namespace platform
