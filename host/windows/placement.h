#pragma once

// Where a PM window lies and whether it shows. Functions that return an int give 0, or -1 when PM
// refuses. Positions are in the parent, and pass through the origin of the current window area.

#include <cstdint>

#include "kernel/geometry/rect.h"
#include "kernel/geometry/vector.h"

/// Unless update is 0, mWinUpdate follows. With TESSEL_RESTACK_WINDOWS, showing also raises the
/// window and hiding lowers it.
int mWinShowActivate(std::uint32_t window, int update);
int mWinHideDeactivate(std::uint32_t window);

int mWinActivate(std::uint32_t window);
int mWinDeactivate(std::uint32_t window);
#ifndef TESSEL_RESTACK_WINDOWS
int mWinSetFocus(std::uint32_t window);
int mWinReleaseFocus(std::uint32_t window);
#endif
int mWinShow(std::uint32_t window);
int mWinHide(std::uint32_t window);
int mWinMinimize(std::uint32_t window);
int mWinMaximize(std::uint32_t window);
int mWinRestore(std::uint32_t window);
/// Paints the invalid parts at once. Inside a drawing bracket it only checks the handle.
int mWinUpdate(std::uint32_t window);

int mWinMoveTo(std::uint32_t window, const mPoint& position);
int mWinMoveBy(std::uint32_t window, const mVector& offset);
int mWinSizeTo(std::uint32_t window, const mSize& size);
int mWinSizeBy(std::uint32_t window, const mVector& growth);
/// mZTOP or mZBOTTOM.
int mWinSetZOrder(std::uint32_t window, int where);
int mWinPlaceBehind(std::uint32_t window, std::uint32_t other);

/// A window that does not exist answers as one of no size at the origin.
mPoint mWinQueryPosition(std::uint32_t window);
mSize mWinQuerySize(std::uint32_t window);
mRect mWinQueryRect(std::uint32_t window);

/// From one window's coordinates to another's; 0 stands for the desktop.
mPoint mWinMapPoint(std::uint32_t from, std::uint32_t to, const mPoint& point);
mRect mWinMapRect(std::uint32_t from, std::uint32_t to, const mRect& rect);

/// Give the window a new parent, which also becomes its owner. False when PM refuses.
bool mWinSetParent(std::uint32_t parent, std::uint32_t window);
bool mWinSetParentDesktop(std::uint32_t window);
