#pragma once

// Changing where a window is. The caller settles.

#include "platform/win/window.h"

namespace platform {

/// The place nearest to the one asked for that a window can have.
Box MakePlace(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

/// Moves and sizes the window, and with it a frame's client and the frames that it owns.
void SetPlace(Window& window, const Box& place);

/// Puts a window without a parent in front of the children of `parent`, and takes it out again.
void Link(Window& window, Window& parent);
void Unlink(Window& window);

/// Notes that a frame is minimised, maximised or neither, but leaves it where it is.
void RecordSizeState(Window& frame, SizeState state);

} // namespace platform
