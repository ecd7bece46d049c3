#include "kernel/windows/grid_selector.h"

#include "host/graphics/graphics.h"
#include "host/presentation/font_manager.h"
#include "host/windows/window_creation.h"
#include "kernel/attributes/draw_context.h"
#include "kernel/attributes/font_desc.h"
#include "kernel/attributes/look.h"

namespace {

constexpr mVector kPressedShift(1, -1);

/// Only an outline font can follow the rest of an mFontSpec.
void ChooseFont(const mFontSpec& spec) {
    if (spec.font != nullptr && (spec.font->attrs.kind & mFONTOUTLINE) != 0)
        mFntApplySpec(spec);
    else
        mFntSelect(spec.font);
}

mDrawAttrs AttrsOf(const mLook& look, int state) {
    return {look.Pen(state), look.Brush(state), look.TextStyle(state), look.FontSpec(state)};
}

void FrameSunken(const mRect& rect, mPen pen) {
    pen.SwapColors();
    mGpiFrame(rect, pen);
}

} // namespace

mGridSelector::mGridSelector() {
    id = mWinNextWindowId(mIDGRIDSELECTOR);
}

mGridSelector::mGridSelector(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler,
                             mTextTable& table)
    : mSelector(ownerWindow, desc, handler, table) {
    id = mWinNextWindowId(mIDGRIDSELECTOR);
}

mGridSelector::~mGridSelector() {
    DestroyControl();
}

void mGridSelector::DrawItem(int cell) {
    if (cell == mALLITEMS)
        PaintAll();
    else
        PaintItem(cell);
}

void mGridSelector::PaintAll() {
    const mDrawAttrs plain = AttrsOf(*look, StateIndex());
    const mDrawAttrs highlighted = AttrsOf(*look, mLOOKHIGHLIGHTED);
    ChooseFont(plain);

    FrameSunken(GetRect().AtOrigin(), look->Pen(mLOOKHIGHLIGHTED));
    if (hasTitle != 0)
        PaintCell(count, highlighted, mZeroVector);
    for (int cell = 0; cell < count; ++cell) {
        if (cell == PressedCell())
            PaintCell(cell, mDrawContext(*this), LabelShift());
        else
            PaintCell(cell, plain, mZeroVector);
    }
}

void mGridSelector::PaintItem(int cell) {
    if (cell < 0 || cell >= count + hasTitle)
        return;
    const mDrawContext context(*this);
    if (!HasStyle(mCTLNOFILL))
        mGpiPaint(cells[cell], context);
    if (!HasStyle(mCTLNOOUTLINE))
        mGpiFrame(cells[cell], context);
    ChooseFont(context);
    mGpiText(labels[cell], cells[cell] + LabelShift(), context);
}

void mGridSelector::PaintCell(int cell, const mDrawAttrs& attrs, const mVector& shift) const {
    mGpiPaint(cells[cell], attrs);
    mGpiText(labels[cell], cells[cell] + shift, attrs);
    mGpiFrame(cells[cell], attrs);
}

mVector mGridSelector::LabelShift() const {
    return IsPressed() && HasStyle(mSELSHIFTLABEL) ? kPressedShift : mZeroVector;
}
