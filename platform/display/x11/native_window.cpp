#include "platform/display/x11/native_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/display/x11/hints.h"
#include "platform/display/x11/requests.h"

namespace platform::x11 {
namespace {

constexpr std::uint32_t kEventMask =
    XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
    XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_EXPOSURE |
    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE;

// The rows of a box, the top one first, without gaps. They are copied only if they have any.
const Pixel* Packed(const Surface& surface, const Box& box, std::vector<Pixel>& buffer) {
    if (box.Width() == surface.Stride())
        return surface.Row(box.top - 1);
    buffer.clear();
    for (int y = box.top - 1; y >= box.bottom; --y)
        buffer.insert(buffer.end(), surface.Row(y) + box.left, surface.Row(y) + box.right);
    return buffer.data();
}

} // namespace

// A program paints its first frame before the window manager has put the window up. Those pixels
// would only keep the server busy, and the expose that follows asks for them again.
bool NativeWindow::CanShow() {
    if (id_ == XCB_NONE || mapped_)
        return mapped_;
    xcb_connection_t* xcb = connection_.Xcb();
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, id_), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void NativeWindow::Present(const Surface& surface, const Box& box) {
    if (!CanShow())
        return;
    const std::size_t rowBytes = box.Width() * sizeof(Pixel);
    const int rows = std::max(1, static_cast<int>(connection_.MaxImageBytes() / rowBytes));
    std::vector<Pixel> buffer;
    for (int top = box.top; top > box.bottom; top -= rows) {
        const Box strip{box.left, std::max(box.bottom, top - rows), box.right, top};
        xcb_put_image(connection_.Xcb(), XCB_IMAGE_FORMAT_Z_PIXMAP, id_, gc_, strip.Width(),
                      strip.Height(), Coordinate(strip.left), Coordinate(surface.Height() - top), 0,
                      kDepth, rowBytes * strip.Height(),
                      reinterpret_cast<const std::uint8_t*>(Packed(surface, strip, buffer)));
    }
}

bool NativeWindow::Update(const TopLevel& wanted, xcb_window_t owner) {
    const TopLevel before = std::exchange(believed_, wanted);
    if (!wanted.shown || wanted.area.IsEmpty()) {
        Destroy();
        return false;
    }
    if (id_ == XCB_NONE) {
        owner_ = owner;
        Create();
        return true;
    }
    if (wanted.title != before.title || wanted.taskbarTitle != before.taskbarTitle)
        SetTitles(connection_, id_, wanted);
    if (wanted.taskbarTitle.has_value() != before.taskbarTitle.has_value())
        RequestTaskbar(connection_, id_, wanted.taskbarTitle.has_value());
    if (wanted.state != before.state) {
        ChangeState(before.IsMinimized());
        return true;
    }
    if (wanted.area != before.area)
        ChangeArea();
    return false;
}

bool NativeWindow::SetOwner(xcb_window_t owner) {
    if (std::exchange(owner_, owner) == owner || id_ == XCB_NONE)
        return false;
    SetTransience(connection_, id_, owner);
    return true;
}

bool NativeWindow::HasArrived() {
    return id_ == XCB_NONE || Seen().arrived;
}

bool NativeWindow::HasItsState() {
    return !changingState_ || !Seen().managed || SeenState() == believed_.state;
}

void NativeWindow::RepeatState() {
    if (!HasItsState())
        ChangeState(Seen().minimized);
}

// The window manager knows nothing of moves made meanwhile, and may have lost the rectangle to
// return to. Without one, maximising is ours to do.
void NativeWindow::FinishState() {
    if (!std::exchange(changingState_, false))
        return;
    if (believed_.state == SizeState::Normal ? SeenState() == SizeState::Normal : !Seen().managed)
        ChangeArea();
}

bool NativeWindow::IsCoveredByLateOwner() {
    return HasLateOwner() && Seen().onScreen && IsAbove(connection_, owner_, id_);
}

void NativeWindow::Remake() {
    Destroy();
    Create();
    remade_ = true;
}

const Sighting& NativeWindow::Seen() {
    if (!seen_)
        seen_ = Look(connection_, id_, frame_);
    return *seen_;
}

void NativeWindow::LookAgain(std::uint32_t sequence) {
    if (seen_ && static_cast<std::int32_t>(sequence - seen_->sequence) >= 0)
        seen_.reset();
}

// Not every window manager says so when it moves its frame.
void NativeWindow::SetFrame(xcb_window_t frame) {
    constexpr std::uint32_t kFrameEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    if (frame != connection_.Root())
        xcb_change_window_attributes(connection_.Xcb(), frame, XCB_CW_EVENT_MASK, &kFrameEvents);
    frame_ = frame;
    seen_.reset();
}

std::optional<Event> NativeWindow::NextChange(bool inputRead) {
    if (id_ == XCB_NONE || !fence_.HasPassed(asked_) || !HasArrived())
        return std::nullopt;
    const Sighting& seen = Seen();
    if (!seen.onScreen && !inputRead)
        return std::nullopt;
    if (const SizeState state = SeenState(); std::exchange(believed_.state, state) != state)
        return SizeStateEvent{handle_, state};
    if (seen.area && std::exchange(believed_.area, *seen.area) != seen.area)
        return PlaceEvent{handle_, *seen.area};
    if (std::exchange(remade_, false) || (std::exchange(onScreen_, seen.onScreen) && !onScreen_))
        return OffScreenEvent{handle_};
    return std::nullopt;
}

// A maximised window is made at its restored size, which the window manager is to remember.
void NativeWindow::Create() {
    xcb_connection_t* xcb = connection_.Xcb();
    const bool restorable = believed_.restored && !believed_.restored->IsEmpty();
    const xcb_rectangle_t at =
        connection_.ToRoot(restorable ? *believed_.restored : believed_.area);
    // With no background, the server never clears what we are about to cover.
    const std::uint32_t values[] = {XCB_GRAVITY_NORTH_WEST, kEventMask};
    id_ = xcb_generate_id(xcb);
    frame_ = connection_.Root();
    xcb_create_window(xcb, XCB_COPY_FROM_PARENT, id_, frame_, at.x, at.y, at.width, at.height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK, values);
    gc_ = xcb_generate_id(xcb);
    xcb_create_gc(xcb, gc_, id_, 0, nullptr);
    changingState_ = believed_.state != SizeState::Normal;
    firstOwner_ = owner_;

    SetIdentity(connection_, id_);
    SetInitialState(connection_, id_, believed_);
    SetTitles(connection_, id_, believed_);
    SetTransience(connection_, id_, owner_);
    SetLimits();
    xcb_map_window(xcb, id_);
    // Some window managers honour the initial state, and then take the mapping to undo it.
    if (believed_.IsMinimized())
        RequestMinimized(connection_, id_, true);
    asked_ = fence_.Post();
}

void NativeWindow::Destroy() {
    if (id_ == XCB_NONE)
        return;
    xcb_free_gc(connection_.Xcb(), gc_);
    xcb_destroy_window(connection_.Xcb(), std::exchange(id_, XCB_NONE));
    frame_ = XCB_NONE;
    changingState_ = mapped_ = onScreen_ = remade_ = false;
    seen_.reset();
}

void NativeWindow::ChangeState(bool wasMinimized) {
    changingState_ = true;
    SetLimits();
    if (believed_.IsMinimized() || wasMinimized)
        RequestMinimized(connection_, id_, believed_.IsMinimized());
    if (!believed_.IsMinimized())
        RequestMaximized(connection_, id_, believed_.state == SizeState::Maximized);
    asked_ = fence_.Post();
}

void NativeWindow::ChangeArea() {
    SetLimits();
    RequestArea(connection_, id_, believed_.area);
    asked_ = fence_.Post();
}

// The program may do what it offers the user no button for. The window manager reads the limits
// when it likes, so they stay lifted until it has restored the window.
void NativeWindow::SetLimits() {
    const bool lifted = changingState_ || believed_.state != SizeState::Normal;
    SetSizeHints(connection_, id_, believed_, lifted);
    SetDecorations(connection_, id_, believed_.decorations, lifted);
}

SizeState NativeWindow::SeenState() {
    const Sighting& seen = Seen();
    if (seen.minimized)
        return SizeState::Minimized;
    const bool maximized = seen.managed ? seen.maximized : believed_.restored.has_value();
    return maximized ? SizeState::Maximized : SizeState::Normal;
}

xcb_window_t IdOf(const NativeWindows& windows, HWND handle) {
    const auto found = windows.find(handle);
    return found == windows.end() ? XCB_NONE : found->second.Id();
}

NativeWindow* FindById(NativeWindows& windows, xcb_window_t id) {
    for (auto& [handle, window] : windows) {
        if (id != XCB_NONE && window.Id() == id)
            return &window;
    }
    return nullptr;
}

} // namespace platform::x11
