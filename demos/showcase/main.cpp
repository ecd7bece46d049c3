// showcase: introduces the Graphics API and starts the other five programs.

#include "demos/common/controls.h"
#include "demos/common/demo_main.h"
#include "demos/common/main_window.h"
#include "demos/common/page.h"
#include "demos/showcase/painting.h"
#include "demos/showcase/programs.h"
#include "host/presentation/drawing_surface.h"
#include "kernel/windows/selector.h"

namespace {

constexpr int kBackgroundResource = 201;
constexpr int kLogoResource = 202;

// Both are null until DemoMain's callback loads them. LogoHeight and DrawLogo accept a null logo.
mBitmap* BackgroundBitmap = nullptr;
mBitmap* LogoBitmap = nullptr;

// The order must match ProgramNames in programs.cpp, because the button's number is the index
// there: the third label, Texture Fills, belongs to tiledemo.exe.
mTextTable ButtonLabels("Vector Primitives\n"
                        "Gradient Fills\n"
                        "Texture Fills\n"
                        "Fonts\n"
                        "Icons\n");

// A released button gets here in two hops: the bar hands the command to its owner, and the main
// window hands it on to this panel. StartProgram also names this panel as the window to notify, so
// the end of a program is reported here, with its handle in mp1.
int OnLauncherPanelEvent(mWindow* panel, mMessage* message) {
    switch (message->Ordinal()) {
    case mOrdinalOf(mWMGCMD):
        showcase::StartProgram(static_cast<int>(message->mp2), *panel);
        break;
    case mOrdinalOf(mWMGAPPTRMNFY):
        showcase::ForgetProgram(static_cast<std::uint32_t>(message->mp1));
        break;
    case mOrdinalOf(mWMGCLS):
        showcase::StopPrograms();
        break;
    case mOrdinalOf(mWMGVISUPD):
        showcase::DrawIntroduction(demo::DrawingRect());
        break;
    }
    return 0;
}

int OnLogoPanelEvent(mWindow* /*panel*/, mMessage* message) {
    if (message->Ordinal() == mOrdinalOf(mWMGVISUPD))
        showcase::DrawLogo(demo::DrawingRect(), LogoBitmap);
    return 0;
}

int OnButtonBarEvent(mWindow* bar, mMessage* message) {
    demo::PassCommandToOwner(*bar, *message, mCMDRELEASED);
    return 0;
}

int OnMainWindowEvent(mWindow* window, mMessage* message) {
    if (message->Ordinal() == mOrdinalOf(mWMGVISUPD))
        showcase::DrawOutline(mPsWindowRect(mPSCURRENT));
    else
        demo::PassCommandToPanel(*window, *message);
    return 0;
}

// The windows are given the addresses of these bindings, so they need static storage. constinit
// has them ready before any code runs.
constinit mMsgHandler LauncherPanelBinding(OnLauncherPanelEvent, nullptr, 0, demo::kHandlerMask);
constinit mMsgHandler LogoPanelBinding(OnLogoPanelEvent, nullptr, 0, demo::kHandlerMask);
constinit mMsgHandler ButtonBarBinding(OnButtonBarEvent, nullptr, 0, demo::kHandlerMask);
constinit mMsgHandler MainWindowBinding(OnMainWindowEvent, nullptr, 0, demo::kHandlerMask);

/// At the top of the screen, where the programs that it starts do not hide it all.
mPoint LauncherCenter() {
    constexpr int kTopMargin = 10;
    const mRect screen = mPsScreenRect(mPSCURRENT);
    // y grows upward. With y2 at 767 and half a frame of 200, the centre lies at 557 and the top
    // edge at 757, 10 below the screen's.
    return {screen.Center().x, screen.y2 - kTopMargin - demo::kHalfFrame.y};
}

mStdWindow* BuildLauncherWindows(mBitmap* background) {
    mStdWindow* window =
        demo::NewMainWindow("Tessel/ZD Graphics API Demo", LauncherCenter(), &MainWindowBinding);
    demo::TileBackground(*window, background);

    const mRect column = demo::ColumnRect(*window);
    const int logoHeight = showcase::LogoHeight(LogoBitmap) + 2 * demo::kPanelInset;
    // Both end rows count, hence the + 1: with y2 at 400 and a height of 160, the logo takes 241
    // to 400.
    const mRect logo(column.x1, column.y2 - logoHeight + 1, column.x2, column.y2);
    const mRect bar(column.x1, column.y1, column.x2, logo.y1 - demo::kControlMargin);

    demo::AddPanel(*window, demo::PanelRect(*window), demo::PanelLook(), &LauncherPanelBinding);
    demo::AddPanel(*window, logo, nullptr, &LogoPanelBinding);
    demo::AddButtonBar(*window, bar, ButtonLabels, &ButtonBarBinding);
    return window;
}

} // namespace

int main() {
    return demo::DemoMain(demo::Kind::kDemo, [] {
        // The bitmaps must come before the windows, because the layout asks for the logo's height.
        BackgroundBitmap = demo::LoadResource(kBackgroundResource, "bkgnd");
        LogoBitmap = demo::LoadResource(kLogoResource, "logo");
        return BuildLauncherWindows(BackgroundBitmap);
    });
}
