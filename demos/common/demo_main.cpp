/*
 * Starts the desktop, runs one program in it and turns the desktop's errors into an exit status.
 * The desktop is a local of DemoMain, so it outlives the builder, the message loop and the
 * deletion of a sample's window.
 */
#include "demos/common/demo_main.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "host/presentation/bitmap_manager.h"
#include "kernel/windows/desktop.h"
#include "platform/types.h"

namespace demo {
namespace {

void ReportFailedStart(unsigned error) {
    if (error == ERR_NO_DISPLAY)
        std::fputs("Cannot start: no display. Set DISPLAY to a running X server.\n", stderr);
    else if (error == ERR_UNSUPPORTED_DISPLAY)
        std::fputs("Cannot start: this kind of display is not supported.\n", stderr);
    else
        std::fprintf(stderr, "Cannot start: the desktop failed with error %X.\n", error);
}

void RunDemo(mDesktop& desktop, Builder build) {
    // Seeded before the builder runs, so that numbers drawn there vary between starts too.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    build()->Show(true);
    desktop.Run();
}

void RunSample(mDesktop& desktop, Builder build) {
    mStdWindow* window = build();
    window->Show(false);
    desktop.Run();
    delete window;
}

} // namespace

int DemoMain(Kind kind, Builder build) {
    mDesktop desktop(kind == Kind::kDemo ? "ZdDemo" : "ZdSample1", 0, 0, 0);
    if (desktop.Status() != mSTARTED) {
        ReportFailedStart(desktop.LastError());
        return EXIT_FAILURE;
    }

    if (kind == Kind::kDemo)
        RunDemo(desktop, build);
    else
        RunSample(desktop, build);

    // Asked once the loop has ended, so an error does not stop a running program but still makes
    // it exit with 1.
    if (const unsigned error = desktop.LastError()) {
        std::printf("Desktop runtime error = %X\n", error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

mBitmap* LoadResource(int number, const mString& name) {
    mBmpLoadResource(number, name);
    return mBmpFind(name);
}

} // namespace demo
