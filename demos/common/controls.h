#pragma once

// The controls of shapedemo and showcase: a large panel, and a column of buttons at its right. The
// controls and their looks last as long as the program.

#include "kernel/attributes/look.h"
#include "kernel/foundation/text_table.h"
#include "kernel/windows/std_window.h"

namespace demo {

/// The room round the controls, and from the edge of one to the edge of the next.
inline constexpr int kControlMargin = 16;

/// The two parts of the main window's client.
mRect PanelRect(const mStdWindow& window);
mRect ColumnRect(const mStdWindow& window);

/// Light grey. Like every look, it needs a started desktop.
mLook* PanelLook();

/// Show a new control in the window. A panel looks sunk; for a null look it has the default one.
void AddPanel(mStdWindow& window, const mRect& rect, mLook* look, mMsgHandler* handler);
void AddButtonBar(mStdWindow& window, const mRect& rect, mTextTable& labels, mMsgHandler* handler);

/// The inside of the panel that is being drawn.
mRect DrawingRect();

/// The road of a button's command: a bar passes one kind, such as mCMDPRESSED, to the main window,
/// and that passes every kind to the control that was added first. Other messages stay behind.
void PassCommandToOwner(mWindow& bar, mMessage& message, int command);
void PassCommandToPanel(mWindow& mainWindow, mMessage& message);

} // namespace demo
