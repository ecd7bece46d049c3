#pragma once

#include <vector>

#include "kernel/windows/desktop.h"
#include "kernel/windows/std_window.h"
#include "tests/support/test_desktop.h"

/// A small window to draw on, in a session that lasts as long as the object.
class Stage {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr mRect kBounds{0, 0, kWidth - 1, kHeight - 1};
    static constexpr platform::Pixel kBackground = 0x6B7D5A;

    Stage();

    /// Opens a bracket on a cleared window, with the default mixes and font attributes.
    void Begin();
    /// Closes it and gives the pixels, the bottom row first.
    std::vector<platform::Pixel> End();

private:
    TestDesktop screen_{2 * kWidth, 2 * kHeight};
    mDesktop desktop_{"fuzz", 0, 0, 0};
    mStdWindow window_{nullptr, {"", kBounds}, nullptr, 0};
};
