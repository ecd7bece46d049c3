#pragma once

// The type of the pages that shapedemo and showcase draw into their panels.

#include "host/presentation/font_manager.h"
#include "kernel/foundation/text_lines.h"
#include "kernel/geometry/rect.h"

namespace demo {

/// From the edge of a panel to the area that is drawn in.
inline constexpr int kPanelInset = 2;

inline mFontDesc* HeadingFont() {
    return mFntByIndex(mFNTSERIFLARGE);
}

inline mFontDesc* SignatureFont() {
    return mFntByIndex(mFNTSANS);
}

inline mFontDesc* TextFont() {
    return mFntByIndex(mFNTSERIF);
}

/// The title at the top of the area and, unless it is empty, the signature under it.
void DrawPageHeading(const mRect& area, const mString& title, const mString& signature);

/// A title over left-aligned text.
void DrawTextPage(const mRect& area, const mString& title, mTextLines& text);

} // namespace demo
