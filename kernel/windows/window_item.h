#pragma once

#include <cstdint>

#include "kernel/foundation/list.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/vector.h"
#include "kernel/windows/layout_record.h"

/// A figure without a window of its own, which a top-level window draws and lays out. It must be
/// removed from the window before it is deleted.
class mWindowItem : public mListNode {
public:
    /// Called inside the window's paint bracket.
    virtual void Draw() = 0;
    /// In the coordinates of the window's client.
    virtual mRect GetRect() const = 0;
    virtual void MoveTo(const mPoint& position) = 0;
    /// The layout never asks for less than one pixel each way.
    virtual void SizeBy(const mVector& growth) = 0;

    std::uint16_t anchors = 0;         ///< mMOVELEFT, mSCALELEFT and their like.
    detail::LayoutRecord layoutRecord; ///< Kept by the window that lays it out.
};
