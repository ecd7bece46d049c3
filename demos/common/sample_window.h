#pragma once

// The window of the four samples.

#include "kernel/windows/std_window.h"

namespace demo {

/// Draws a sample over the background of its client.
using SamplePainter = void (*)(const mRect& client);

/// A hidden main window in the middle of the screen, which quits on Esc and on Return. A program
/// has only one.
mStdWindow* NewSampleWindow(const mString& title, SamplePainter paint);

} // namespace demo
