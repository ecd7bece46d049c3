#pragma once

#include "kernel/attributes/draw_attrs.h"
#include "kernel/geometry/rect.h"

class mWindow;

/// What a window paints itself with, copied for the length of one paint.
class mDrawContext : public mDrawAttrs {
public:
    /// The attributes that the window's look gives for its state. While the window is pressed, the
    /// colours change places as its mCTLSWAP bits ask.
    explicit mDrawContext(const mWindow& window);

    void Set(const mRect& rect, const mPen& pen, const mBrush& brush, const mTextStyle& textStyle,
             const mFontSpec& fontSpec);

    mRect bounds; ///< The window's rectangle in its own coordinates.
};
