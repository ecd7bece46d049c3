#pragma once

#include "kernel/attributes/draw_attrs.h"
#include "kernel/windows/selector.h"

/// A selector whose cells look like buttons, in a sunken outline.
class mGridSelector : public mSelector {
public:
    mGridSelector();
    mGridSelector(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler,
                  mTextTable& table);
    ~mGridSelector() override;

    void DrawItem(int cell) override;
    /// Fills and frames every cell, whatever mCTLNOFILL and mCTLNOOUTLINE say.
    virtual void PaintAll();
    /// Draws the cell pressed if the pressed bit is set. A cell that does not exist draws nothing.
    virtual void PaintItem(int cell);

private:
    void PaintCell(int cell, const mDrawAttrs& attrs, const mVector& shift) const;
    mVector LabelShift() const;
};
