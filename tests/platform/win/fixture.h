#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/gpi.h"
#include "platform/shell.h"
#include "tests/support/test_desktop.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A session on the desktop in memory, whose windows have names and write down their messages.
/// A test fails if it leaves an error code.
class WinTest : public testing::Test {
protected:
    struct FrameAndClient {
        HWND frame;
        HWND client;
    };

    static constexpr const char* kClass = "Probe";
    static constexpr ULONG kDialog = FCF_DLGBORDER | FCF_TITLEBAR | FCF_SYSMENU;

    WinTest();
    ~WinTest() override;

    /// Both are shown. `place` is x, y, width and height.
    FrameAndClient MakeFrame(const std::string& name,
                             std::array<int, 4> place = {100, 100, 208, 131},
                             HWND parent = HWND_DESKTOP, ULONG flags = kDialog);
    HWND MakeControl(const std::string& name, HWND parent, std::array<int, 4> place,
                     ULONG style = 0);

    static BOOL Apply(HWND hwnd, ULONG flags, HWND behind = NULLHANDLE);
    static BOOL Move(HWND hwnd, int x, int y);
    static BOOL Resize(HWND hwnd, int width, int height);
    static std::array<int, 4> PlaceOf(HWND hwnd);
    static void Fill(HPS hps, LONG color);

    /// Runs the loop, then from now on writes down these messages alone.
    void Watch(std::set<ULONG> messages);

    /// Runs the loop and gives what was written down since the last call, as "name message data".
    std::vector<std::string> Log();

    TestDesktop desktop;
    HAB hab;
    std::map<HWND, std::string> names;
    std::map<HWND, LONG> colors; ///< what a window fills itself with when it paints

    /// Called for every message, after it is written down.
    std::function<void(HWND, ULONG)> hook;

private:
    static MRESULT Procedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    void Handle(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

    std::set<ULONG> watched_;
    std::vector<std::string> log_;
};
