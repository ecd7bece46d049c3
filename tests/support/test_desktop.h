#pragma once

#include "platform/display/memory_display.h"
#include "platform/win.h"

/// A desktop in memory, with a user and a clock that the test controls. It needs no GoogleTest.
///
/// Make it before the session starts; it ends a session that is left. The user's actions only queue
/// events: the message loop acts on them. On this desktop the loop ends, with no error code, when
/// nothing is left to do, so any loop serves: RunUntilIdle or the framework's own.
///
/// A window may be any window, points are in its coordinates, and any int is safe.
class TestDesktop {
public:
    explicit TestDesktop(int width = 1024, int height = 768);
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;
    ~TestDesktop();

    /// For the beeps, the loss of the display and any event that has no helper here.
    platform::MemoryDisplay& Display() { return display_; }

    /// Runs the message loop. False if it ended for another reason: WM_QUIT or an error.
    bool RunUntilIdle();

    /// The same, but the loop also waits for the end of every program that was started.
    bool RunUntilProgramsEnd();

    /// Time stands still otherwise, so two clicks in one place make a double click.
    void Advance(platform::Milliseconds time) { display_.Advance(time); }

    void MovePointer(HWND window, POINTL point);
    void Press(USHORT button = VK_BUTTON1) { display_.SetButton(button, true); }
    void Release(USHORT button = VK_BUTTON1) { display_.SetButton(button, false); }
    void Click(HWND window, POINTL point, USHORT button = VK_BUTTON1);

    /// Keys go to the window that has the focus. A plain character has the key VK_NULL.
    void KeyDown(USHORT key, char32_t character = 0) { SetKey(true, key, character); }
    void KeyUp(USHORT key, char32_t character = 0) { SetKey(false, key, character); }
    void Type(USHORT key, char32_t character = 0);

    /// These act on the window of the desktop that is or holds `window`.
    void PressClose(HWND window);
    void SetFocused(HWND window, bool focused);
    void ResizeClient(HWND window, int width, int height);
    void Drag(HWND window, int dx, int dy);

    /// What the display knows of that window: its title, its area, whether it is shown...
    const platform::TopLevel& State(HWND window) const;

    /// What has been presented there, or kNoPixel.
    platform::Pixel PixelAt(HWND window, POINTL point) const;
    static constexpr platform::Pixel kNoPixel = 0xFFFFFFFF;

private:
    void SetKey(bool down, USHORT key, char32_t character);

    platform::MemoryDisplay display_;
};
