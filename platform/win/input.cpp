/*
 * Turns pointer and key events into messages and keeps the state that they leave: keys, pointer
 * place, capture and the first press of a double click. Key state is updated before it is decided
 * whether a message results, so events without one still count. Clicks and keys may also activate
 * a frame, which can run window procedures; the target is therefore looked up again or read afresh
 * from the session afterwards.
 */
#include "platform/win/input.h"

#include <cstdlib>
#include <utility>

#include "platform/win/characters.h"
#include "platform/win/focus.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"
#include "platform/win/stacking.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

constexpr ULONG kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 4;
constexpr ULONG kMessagesPerButton = WM_BUTTON2DOWN - WM_BUTTON1DOWN;

bool IsButton(USHORT key) {
    return key >= VK_BUTTON1 && key <= VK_BUTTON3;
}

// The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32
// milliseconds. Both limits are inclusive.
bool IsDoubleClick(const PointerEvent& first, const PointerEvent& second) {
    return first.window == second.window && first.button == second.button &&
           second.time - first.time <= kDoubleClickTime &&
           std::abs(second.point.x - first.point.x) <= kDoubleClickDistance &&
           std::abs(second.point.y - first.point.y) <= kDoubleClickDistance;
}

void ActivateByClick(Window& window) {
    Window& frame = FrameAround(window);
    if (!frame.IsTopLevel())
        Restack(frame, HWND_TOP);
    Activate(frame);
    Settle();
}

} // namespace

std::optional<QMSG> Input::Translate(const PointerEvent& event) {
    Window* topLevel = Windows().Peek(event.window);
    if (event.action != PointerAction::Move && !IsButton(event.button))
        return std::nullopt;
    // Comes before the window is checked, so a release is recorded even if its window has gone.
    if (event.action != PointerAction::Move)
        SetKey(event.button, event.action == PointerAction::Press);
    if (!topLevel || !topLevel->IsTopLevel())
        return std::nullopt;
    const POINTL corner = DesktopOrigin(*topLevel);
    const POINTL origin = SurfaceOrigin(*topLevel);
    // The event counts from the surface's corner, which need not be the window's. With the window
    // at (100, 50) on the desktop and at (4, 4) in its surface, the point (10, 20) becomes (106,
    // 66).
    pointer_ = {corner.x - origin.x + event.point.x, corner.y - origin.y + event.point.y};

    Window* captor = Windows().Peek(capture_);
    const bool inside = topLevel->backing->surface.Bounds().Contains(event.point.x, event.point.y);
    // A captor receives events from anywhere; without one, the pointer must be over a visible
    // window.
    if (!captor && !(inside && IsOnScreen(*topLevel)))
        return std::nullopt;
    Window& target = captor ? *captor : WindowAt(*topLevel, event.point);
    const POINTL at = DesktopOrigin(target);
    const MPARAM point = MakeParam(pointer_.x - at.x, pointer_.y - at.y);
    // Built before the activation below, which may move or destroy the target. After that only the
    // handle in the message is used.
    const QMSG message{target.handle, MessageFor(event, target.handle), point, 0, event.time,
                       pointer_};
    if (!captor && event.action == PointerAction::Press)
        ActivateByClick(target);
    // Its procedure may have answered the activation by hiding it.
    Window* recipient = Windows().Peek(message.hwnd);
    return recipient && IsOnScreen(*recipient) ? std::optional(message) : std::nullopt;
}

std::optional<QMSG> Input::Translate(const KeyEvent& event) {
    SetKey(event.key, event.down);
    // A key proves where the focus is, whatever the desktop has said or has yet to say.
    Window* typedInto = Windows().Peek(event.window);
    if (typedInto && event.down && IsOnScreen(*typedInto) && !HoldsFocus(*typedInto)) {
        Activate(*typedInto);
        Settle();
    }
    const BYTE character = FromUnicode(event.character);
    // A character that the code page lacks counts as 0, so such an event still passes if it has a
    // virtual key.
    if (!TheSession().focus || (!character && !event.key))
        return std::nullopt;
    // A release has KC_KEYUP and not KC_CHAR, though the second parameter still carries its
    // character.
    const int flags = (event.key ? KC_VIRTUALKEY : 0) | (event.down && character ? KC_CHAR : 0) |
                      (event.down ? 0 : KC_KEYUP);
    return QMSG{TheSession().focus, WM_CHAR, flags, MakeParam(character, event.key),
                event.time,         pointer_};
}

// Writes the states directly, since SetKey would flip the toggles on a change that is only being
// caught up with.
void Input::SetModifiers(const ModifierEvent& event) {
    down_[VK_SHIFT] = event.shift;
    down_[VK_CTRL] = event.control;
    down_[VK_ALT] = event.alt;
    down_[VK_BUTTON1] = event.button1;
    down_[VK_BUTTON2] = event.button2;
    down_[VK_BUTTON3] = event.button3;
    toggled_[VK_CAPSLOCK] = event.capsLock;
    toggled_[VK_NUMLOCK] = event.numLock;
}

void Input::ReleaseKeys() {
    // Buttons keep their state, and so do the toggles.
    for (USHORT key = 0; key < kKeyCount; ++key)
        down_[key] = down_[key] && IsButton(key);
}

LONG Input::KeyState(LONG key) const {
    if (key < 0 || key >= kKeyCount)
        return 0;
    return (down_[key] ? KEYSTATE_DOWN : 0) | (toggled_[key] ? KEYSTATE_TOGGLED : 0);
}

void Input::SetCapture(HWND window) {
    // The new capture is in place before the loser hears of it, so its procedure may set another
    // without having that overwritten. Setting the same window again sends nothing.
    if (const HWND loser = std::exchange(capture_, window); loser != window)
        Send(loser, WM_CAPTURELOST);
}

void Input::CheckCapture() {
    if (Window* captor = Windows().Peek(capture_); captor && !IsOnScreen(*captor))
        SetCapture(NULLHANDLE);
}

void Input::ReleaseCaptureWithin(const Window& window) {
    if (IsWithin(Windows().Peek(capture_), window))
        SetCapture(NULLHANDLE);
}

void Input::SetKey(USHORT key, bool down) {
    if (key == VK_NULL || key >= kKeyCount)
        return;
    // Only the change from up to down flips the toggle, so the repeats of a held key do not: down,
    // down, up flips it once.
    if (down && !down_[key])
        toggled_.flip(key);
    down_[key] = down;
}

ULONG Input::MessageFor(const PointerEvent& event, HWND target) {
    if (event.action == PointerAction::Move)
        return WM_MOUSEMOVE;
    // Relies on the button codes and the groups of messages following the same order; the first
    // button adds 0.
    const ULONG offset = (event.button - VK_BUTTON1) * kMessagesPerButton;
    if (event.action == PointerAction::Release)
        return WM_BUTTON1UP + offset;
    // Remembers the target and the desktop point instead of the event's own, so two presses pair
    // only within the same target window.
    const PointerEvent press{target, event.action, event.button, pointer_, event.time};
    const bool second = firstPress_ && IsDoubleClick(*firstPress_, press);
    // A double click uses up the first press, so three quick presses give down, double click,
    // down.
    firstPress_ = second ? std::nullopt : std::optional(press);
    return (second ? WM_BUTTON1DBLCLK : WM_BUTTON1DOWN) + offset;
}

} // namespace platform

using namespace platform;

BOOL WinSetCapture(HWND desktop, HWND hwnd) {
    // A null window is allowed and ends the capture.
    if (!CheckDesktop(desktop) || (hwnd && !Windows().Find(hwnd)))
        return false;
    TheSession().input.SetCapture(hwnd);
    // A window that is not on the screen loses the capture at once, yet the call succeeds.
    TheSession().input.CheckCapture();
    return true;
}

LONG WinGetKeyState(HWND desktop, LONG key) {
    return CheckDesktop(desktop) ? TheSession().input.KeyState(key) : 0;
}

BOOL WinQueryPointerPos(HWND desktop, POINTL* point) {
    if (!point)
        return Fail(ERR_BAD_ARGUMENT);
    const bool known = CheckDesktop(desktop);
    *point = known ? TheSession().display->PointerPosition() : POINTL{};
    // The point is written even on failure, as (0, 0). The place comes from the display itself,
    // not from the last event.
    return known;
}
