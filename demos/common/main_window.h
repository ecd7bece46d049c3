#pragma once

// The main window, which has the same size and frame in every program.

#include "kernel/windows/std_window.h"

namespace demo {

/// From the centre of a main window's frame to its upper right corner.
inline constexpr mPoint kHalfFrame(300, 200);

/// The message classes that the programs' handlers listen to.
inline constexpr int kHandlerMask = mMSGCOMMAND | mMSGWINDOW | mMSGMOTION | mMSGBUTTON1;

mPoint ScreenCenter();

/// A hidden window of a fixed size, whose closing ends the program.
mStdWindow* NewMainWindow(const mString& title, const mPoint& center, mMsgHandler* handler);

/// Tiles the bitmap over the client. With null, the plain background stays.
void TileBackground(mStdWindow& window, mBitmap* background);

} // namespace demo
