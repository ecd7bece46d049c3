#pragma once

// The panels that the four samples draw.

#include "host/presentation/font_manager.h"
#include "kernel/foundation/text_lines.h"
#include "kernel/geometry/rect.h"

namespace demo {

/// A thin, sunk outline.
void FramePanel(const mRect& panel);

/// Left-aligned text in the font of a standard slot, its first baseline `drop` below the top.
void DrawPanelText(const mRect& panel, int drop, mTextLines& text, int fontSlot = mFNTSANS);

} // namespace demo
