#pragma once

#include <bitset>
#include <optional>

#include "platform/display/event.h"
#include "platform/win.h"

namespace platform {

struct Window;

/// Turns the events of the mouse and the keyboard into messages, and keeps their state.
class Input {
public:
    /// None if no window is to hear of it. Either may activate a window, and so send messages.
    std::optional<QMSG> Translate(const PointerEvent& event);
    std::optional<QMSG> Translate(const KeyEvent& event);

    void SetModifiers(const ModifierEvent& event);

    /// For when the keyboard goes to another program, which is the one to see the keys come up.
    void ReleaseKeys();

    /// The KEYSTATE_ bits; 0 for what is no virtual key.
    LONG KeyState(LONG key) const;

    /// On the desktop, as of the last event.
    POINTL Pointer() const { return pointer_; }

    /// Each sends WM_CAPTURELOST to a window that has the capture no longer. CheckCapture takes it
    /// from one that is not on the screen.
    void SetCapture(HWND window);
    void CheckCapture();
    void ReleaseCaptureWithin(const Window& window);

private:
    static constexpr int kKeyCount = VK_ENDDRAG + 1;

    void SetKey(USHORT key, bool down);
    ULONG MessageFor(const PointerEvent& event, HWND target);

    std::bitset<kKeyCount> down_;
    std::bitset<kKeyCount> toggled_;
    POINTL pointer_{};
    HWND capture_ = NULLHANDLE;
    std::optional<PointerEvent> firstPress_; // which a second one could make a double click
};

} // namespace platform
