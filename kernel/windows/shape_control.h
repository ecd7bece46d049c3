#pragma once

#include "kernel/windows/control.h"

/// A panel: a rectangle or an ellipse in the pen and brush of its look. The mCTL and mSHP bits of
/// its style choose the shape.
class mShapeControl : public mControl {
public:
    mShapeControl();
    mShapeControl(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler);
    ~mShapeControl() override;

    mRect GetInnerRect() const override;
    void Paint() override;
};
