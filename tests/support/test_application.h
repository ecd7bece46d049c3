#pragma once

// For tests and fuzzers that run windows. It needs no test framework, and serves both variants of
// the window layer. Link test_desktop.

#include <vector>

#include "kernel/windows/desktop.h"
#include "kernel/windows/window.h"
#include "tests/support/test_desktop.h"

/// A started mDesktop on a 1024 x 768 display in memory. Each action runs the framework's message
/// loop and answers as Settle does. Points are in the given window's coordinates.
class TestApplication {
public:
    /// Runs the loop. True if it ran out of work, false if a quit message ended it.
    bool Settle() {
        const int idleCount = user.Display().IdleCount();
        desktop.Run();
        return user.Display().IdleCount() != idleCount;
    }

    bool MoveMouse(const mWindow& window, const mPoint& point) {
        user.MovePointer(window.handle, {point.x, point.y});
        return Settle();
    }

    /// Without a Wait between them, two presses in one place make a double click.
    bool Press(USHORT button = VK_BUTTON1) {
        user.Press(button);
        return Settle();
    }

    bool Release(USHORT button = VK_BUTTON1) {
        user.Release(button);
        return Settle();
    }

    bool Click(const mWindow& window, const mPoint& point) {
        return MoveMouse(window, point) && Press() && Release();
    }

    bool KeyDown(USHORT key) {
        user.KeyDown(key);
        return Settle();
    }

    bool KeyUp(USHORT key) {
        user.KeyUp(key);
        return Settle();
    }

    /// Presses the close button of the frame on the desktop that holds the window.
    bool Close(const mWindow& window) {
        user.PressClose(window.handle);
        return Settle();
    }

    bool Wait(int milliseconds) {
        user.Advance(milliseconds);
        return Settle();
    }

    /// What the display knows of the frame on the desktop that holds the window.
    const platform::TopLevel& Shown(const mWindow& window) const {
        return user.State(window.handle);
    }

    /// The 0x00RRGGBB colour that the display shows there; -1 for none.
    int PixelAt(const mWindow& window, const mPoint& point) const {
        return static_cast<int>(user.PixelAt(window.handle, {point.x, point.y}));
    }

    /// The colours of an area, or of the whole window, row by row from the top.
    std::vector<int> Pixels(const mWindow& window, const mRect& area) const {
        std::vector<int> pixels;
        for (int y = area.y2; y >= area.y1; --y) {
            for (int x = area.x1; x <= area.x2; ++x)
                pixels.push_back(PixelAt(window, {x, y}));
        }
        return pixels;
    }

    std::vector<int> Pixels(const mWindow& window) const {
        return Pixels(window, mRect(window.GetSize()));
    }

    TestDesktop user; ///< For other actions, and for those that are not to run the loop.
    mDesktop desktop{"Test", 0, 0, 0};
};
