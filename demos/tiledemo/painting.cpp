/*
 * Lays out and paints the texture sample: the sheet of textures on the left, and on the right a
 * panel with the explanation and a cowl. Paint derives both rects from the sheet's size and hands
 * them to DrawSheet and DrawTextPanel. Nothing is kept between calls, and a missing bitmap costs
 * only its own picture.
 */
#include "demos/tiledemo/painting.h"

#include "demos/common/sample_panel.h"
#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/palette.h"

namespace tiledemo {
namespace {

constexpr mSize kUsualSheetSize(322, 346);

mTextLines ExplanationText("The illustration at left shows a few\n"
                           "of the predefined textures.  They\n"
                           "come in two sizes: 320 x 200 x 8\n"
                           "bits for tiling backgrounds, and\n"
                           "strips of 320 x 32 x 8 bits for filling\n"
                           "buttons, borders and the like.  You\n"
                           "can load bitmaps of your own, too.\n"
                           "Here is a cowl that a single call\n"
                           "has filled with one of the strips:\n");

void DrawSheet(const mRect& rect, const mBitmap* sheet) {
    if (sheet)
        mBmpDraw(*sheet, mPoint(rect.x1, rect.y1));
    // One unit outside the picture, so that the frame does not cover its edge. Paint inflates the
    // text panel likewise.
    demo::FramePanel(rect.Inflated(1));
}

/// In the lower part of the panel.
void DrawCowl(const mRect& panel, const mBitmap* strip) {
    constexpr int kRoom = 180;
    constexpr int kMargin = 12;
    constexpr int kThickness = 12;
    constexpr int kSill = 40;
    const mRect outer = mRect(panel.x1, panel.y1, panel.x2, panel.y1 + kRoom).Deflated(kMargin);
    mRect inner = outer.Deflated(kThickness);
    // The opening now starts 12 + 40 = 52 above the outer bottom edge, but only 12 in from the
    // other three.
    inner.y1 += kSill;

    const mCowl cowl(outer, inner);
    if (strip)
        mGpiBFill(cowl, *strip, /*stagger=*/true);
    mGpiFrame(cowl, mClrPen(mCLRBLACK, mCLRWHITE));
}

void DrawTextPanel(const mRect& panel, const mBitmap* strip) {
    constexpr int kTextDrop = 30;
    demo::FramePanel(panel);
    demo::DrawPanelText(panel, kTextDrop, ExplanationText);
    DrawCowl(panel, strip);
}

} // namespace

void Paint(const mRect& client, const mBitmap* sheet, const mBitmap* strip) {
    const mSize size = sheet ? mSize(sheet->format.width, sheet->format.height) : kUsualSheetSize;
    // The space left above and below the sheet also sets the gaps at the sides: a client 386 high
    // and a sheet of 346 give 20.
    const int Margin = (client.Height() - size.h) / 2;
    const mRect inside = client.Deflated(Margin);
    const mRect TextureRect(mPoint(inside.x1, inside.y1), size);
    const mRect TextRect(TextureRect.x2 + Margin, inside.y1, inside.x2, inside.y2);

    DrawSheet(TextureRect, sheet);
    DrawTextPanel(TextRect.Inflated(1), strip);
}

} // namespace tiledemo
