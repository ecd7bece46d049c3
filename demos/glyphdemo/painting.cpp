#include "demos/glyphdemo/painting.h"

#include "demos/common/sample_panel.h"
#include "host/presentation/bitmap_manager.h"

namespace glyphdemo {
namespace {

constexpr mSize kUsualIconSize(32, 32);
constexpr int kColumns = 15;
constexpr int kRows = 4;
constexpr int kIconGap = 6;
constexpr int kMargin = 14;
constexpr int kTextDrop = 40;

mTextLines ExplanationText(
    "The Tessel/ZD Kernel provides a complete set of predefined color icons in various sizes.\n"
    "The grid above shows the 60 system icons in the 32 x 32 size.  The same set exists in\n"
    "16 x 16, and a program can load either or both as it needs them.\n"
    " \n"
    "Icons are stored side by side in standard BMP images, which the Bitmap Manager loads\n"
    "and keeps.  You can add strips of your own: there is no limit on the size of an icon, nor\n"
    "on the number of its colors.\n");

/// The first icon is at the origin, and the rows go upward.
void DrawGrid(const mBitmap& strip, const mPoint& origin, const mSize& pitch) {
    for (int icon = 0; icon < kRows * kColumns; ++icon) {
        const mPoint offset(icon % kColumns * pitch.w, icon / kColumns * pitch.h);
        mBmpDrawIcon(strip, icon, origin + offset);
    }
}

} // namespace

void Paint(const mRect& client, const mBitmap* strip) {
    const mSize IconSize = strip ? mBmpIconSize(*strip) : kUsualIconSize;
    const mSize pitch = IconSize + mSize(kIconGap, kIconGap);
    const mPoint origin(client.x1 + kMargin, client.y2 - kMargin - kRows * pitch.h + kIconGap);
    if (strip)
        DrawGrid(*strip, origin, pitch);

    const mRect panel = mRect(client.x1, client.y1, client.x2, origin.y).Deflated(kMargin);
    demo::FramePanel(panel);
    demo::DrawPanelText(panel, kTextDrop, ExplanationText);
}

} // namespace glyphdemo
