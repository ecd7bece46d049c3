#include "kernel/attributes/draw_context.h"

#include "kernel/attributes/look.h"
#include "kernel/windows/window.h"

mDrawContext::mDrawContext(const mWindow& window) : bounds(window.GetRect().AtOrigin()) {
    const int state = window.StateIndex();
    mPen::operator=(window.look->Pen(state));
    mBrush::operator=(window.look->Brush(state));
    mTextStyle::operator=(window.look->TextStyle(state));
    mFontSpec::operator=(window.look->FontSpec(state));

    if (!window.IsPressed())
        return;
    if (window.HasStyle(mCTLSWAPPEN))
        mPen::SwapColors();
    if (window.HasStyle(mCTLSWAPBRUSH))
        mBrush::SwapColors();
    if (window.HasStyle(mCTLSWAPTEXT))
        mTextStyle::SwapColors();
}

void mDrawContext::Set(const mRect& rect, const mPen& pen, const mBrush& brush,
                       const mTextStyle& textStyle, const mFontSpec& fontSpec) {
    bounds = rect;
    mDrawAttrs::Set(pen, brush, textStyle, fontSpec);
}
