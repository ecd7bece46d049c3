#pragma once

// The main routine that all six programs share.

#include "kernel/attributes/bitmap.h"
#include "kernel/windows/std_window.h"

namespace demo {

enum class Kind {
    kDemo,   ///< A window of controls, painted as it is shown, which lasts as long as the session.
    kSample, ///< A single window, which is deleted when the message loop has ended.
};

/// Registers a program's bitmaps, builds its windows and gives the main one.
using Builder = mStdWindow* (*)();

/// Starts the desktop, shows the builder's window and runs until it quits. Gives the exit status:
/// 1, after a line that says why, if the desktop did not start or a call to the host has failed.
int DemoMain(Kind kind, Builder build);

/// Registers a bitmap that is compiled into the program. Null if that fails.
mBitmap* LoadResource(int number, const mString& name);

} // namespace demo
