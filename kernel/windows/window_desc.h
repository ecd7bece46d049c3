#pragma once

#include "kernel/foundation/string.h"
#include "kernel/geometry/rect.h"
#include "kernel/windows/styles.h"

class mLook;

/// What a window is built from.
class mWindowDesc {
public:
    mWindowDesc() = default;
    mWindowDesc(const mString& title, const mRect& rect, mLook* look = nullptr, int style = 0)
        : title(title), rect(rect), look(look), style(style) {}
    virtual ~mWindowDesc() = default;

    mString title;
    mRect rect;            ///< In the parent's coordinates; for a top-level window, its frame.
    mLook* look = nullptr; ///< Null for the class's default. It must outlive the window.
    int style = 0;         ///< Only the low 16 bits count.
};
