#include "demos/common/sample_panel.h"

#include "host/graphics/graphics.h"
#include "host/presentation/palette.h"

namespace demo {

void FramePanel(const mRect& panel) {
    mGpiFrame(panel, mClrPen(mCLRWHITE, mCLRGRAY3));
}

void DrawPanelText(const mRect& panel, int drop, mTextLines& text, int fontSlot) {
    constexpr int kIndent = 16;
    mFntSelect(mFntByIndex(fontSlot));
    mGpiTextLines(text, mPoint(panel.x1 + kIndent, panel.y2 - drop),
                  mClrTextStyle(mCLRBLUE1, mCLRBLUE1, mALIGNLEFT, mALIGNBASELINE));
}

} // namespace demo
