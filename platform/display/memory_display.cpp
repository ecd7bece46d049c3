/*
 * Simulates a desktop with a front-to-back list of windows, a pointer and a queue of events.
 * Pointer calls are turned into window events and queued for NextEvent, while Update, Restack and
 * Present change the list and the stored pixels. A window must have been through Update before it
 * is restacked or presented, since those look it up unchecked.
 */
#include "platform/display/memory_display.h"

#include <algorithm>

#include "platform/display/poll.h"
#include "platform/win.h"

namespace platform {
namespace {

bool IsOnScreen(const TopLevel& window) {
    return window.shown && !window.IsMinimized();
}

} // namespace

void MemoryDisplay::MovePointer(POINTL onScreen) {
    // The right and top edges lie outside the screen: at a width of 1024, an x of 2000 becomes
    // 1023.
    pointer_ = {std::clamp(onScreen.x, screen_.left, screen_.right - 1),
                std::clamp(onScreen.y, screen_.bottom, screen_.top - 1)};
    ReportPointer(PointerAction::Move, VK_NULL);
}

void MemoryDisplay::SetButton(USHORT button, bool down) {
    // Reported before the list changes, so a first press picks the window under the pointer, and a
    // release still goes to the window where the drag began.
    ReportPointer(down ? PointerAction::Press : PointerAction::Release, button);
    std::erase(heldButtons_, button);
    if (down)
        heldButtons_.push_back(button);
}

const MemoryDisplay::Window* MemoryDisplay::Find(HWND window) const {
    const auto found = std::ranges::find(windows_, window, &Window::handle);
    return found == windows_.end() ? nullptr : &*found;
}

int MemoryDisplay::LargestSide() const {
    return 2 * std::max(screen_.Width(), screen_.Height());
}

void MemoryDisplay::Update(HWND window, const TopLevel& wanted) {
    auto found = Locate(window);
    if (found == windows_.end())
        found = windows_.insert(windows_.begin(), {window, {}, {}});
    const Box& area = wanted.area;
    // Only a change of size replaces the surface; a mere move keeps the presented pixels.
    if (found->pixels.Bounds() != Box{0, 0, area.Width(), area.Height()})
        found->pixels = Surface(area.Width(), area.Height());
    found->state = wanted;
}

void MemoryDisplay::Remove(HWND window) {
    std::erase_if(windows_, [=](const Window& each) { return each.handle == window; });
}

void MemoryDisplay::Restack(HWND window, HWND behind) {
    Window moved = std::move(*Locate(window));
    Remove(window);
    // Looked up after the removal, which invalidates iterators. From A, B, C, putting A behind B
    // gives B, A, C; a handle that is neither HWND_TOP nor in the list means the back.
    auto place = behind == HWND_TOP ? windows_.begin() : windows_.end();
    if (Find(behind))
        place = Locate(behind) + 1;
    windows_.insert(place, std::move(moved));
}

void MemoryDisplay::Present(HWND window, const Surface& surface, const Box& box) {
    Surface& pixels = Locate(window)->pixels;
    for (int y = box.bottom; y < box.top; ++y)
        std::copy_n(surface.Row(y) + box.left, box.Width(), pixels.Row(y) + box.left);
    ++presentCount_;
}

std::optional<Event> MemoryDisplay::NextEvent() {
    if (events_.empty())
        return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

bool MemoryDisplay::Wait(std::span<const int> files, std::optional<Milliseconds> /*timeout*/) {
    // With files to watch this returns true even if no event is queued, so the loop goes on and
    // the idle count stays as it is.
    if (waitsForPrograms_ && !files.empty()) {
        // The kernel may have had no descriptor to give for a program, so look again now and then.
        constexpr Milliseconds kPatience = 100;
        AwaitReadable(files, kPatience);
        return true;
    }
    if (!events_.empty())
        return true;
    ++idleCount_;
    return false;
}

std::vector<MemoryDisplay::Window>::iterator MemoryDisplay::Locate(HWND window) {
    return std::ranges::find(windows_, window, &Window::handle);
}

HWND MemoryDisplay::WindowUnderPointer() const {
    for (const Window& window : windows_) {
        const TopLevel& state = window.state;
        if (IsOnScreen(state) && state.area.Contains(pointer_.x, pointer_.y))
            return window.handle;
    }
    return NULLHANDLE;
}

void MemoryDisplay::ReportPointer(PointerAction action, USHORT button) {
    const Window* dragged = heldButtons_.empty() ? nullptr : Find(pointerWindow_);
    // A drag keeps its target until that window is hidden or minimised. If it was removed, the
    // target also stays, and the lookup below then drops the event.
    if (heldButtons_.empty() || (dragged && !IsOnScreen(dragged->state)))
        pointerWindow_ = WindowUnderPointer();
    if (const Window* window = Find(pointerWindow_)) {
        const Box& area = window->state.area;
        // From screen to surface coordinates: a pointer at 300, 200 over an area with left 100 and
        // bottom 50 gives 200, 150.
        const POINTL point{pointer_.x - area.left, pointer_.y - area.bottom};
        Inject(PointerEvent{pointerWindow_, action, button, point, static_cast<ULONG>(now_)});
    }
}

} // namespace platform
