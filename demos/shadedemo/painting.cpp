#include "demos/shadedemo/painting.h"

#include <algorithm>
#include <cstddef>

#include "demos/common/sample_panel.h"
#include "host/graphics/gfill.h"
#include "host/graphics/graphics.h"
#include "host/presentation/drawing_surface.h"
#include "host/presentation/palette.h"

namespace shadedemo {
namespace {

/// The margin round and between the panels, and the inset of the figures.
constexpr int FrameWidth = 14;

namespace GradientColors {
constexpr int kSteel[] = {mCLRBLACK, mCLRGRAY1, mCLRGRAY2, mCLRGRAY3, mCLRGRAY4,
                          mCLRGRAY5, mCLRGRAY6, mCLRWHITE, mCLRGRAY6, mCLRGRAY5,
                          mCLRGRAY3, mCLRGRAY2, mCLRWHITE};
constexpr int kSea[] = {mCLRBLACK, mCLRCYAN3, mCLRCYAN2, mCLRCYAN1, mCLRWHITE};
constexpr int kEmber[] = {mCLRBLACK,   mCLRBROWN1, mCLRORANGE1, mCLRORANGE2,
                          mCLRORANGE3, mCLRTAN3,   mCLRWHITE};
} // namespace GradientColors

mTextLines ExplanationText("Tessel/ZD has one of the few graphics\n"
                           "APIs with gradient fills for curved\n"
                           "shapes as well as straight ones.  They\n"
                           "are simple to use, yet flexible: you give\n"
                           "an array of colors, a direction, a\n"
                           "fineness specifier and the shape to fill.\n"
                           "The figure at the left shows a bar of\n"
                           "steel, a fan and a glowing ellipse, each\n"
                           "filled with a different gradient.\n"
                           "Here's a sample call:\n");

mTextLines SampleCallText("long colors[] = { ... };\n"
                          "int  ncolors;\n"
                          "mRect r(0,0,100,100);\n"
                          "  :\n"
                          "mGpiGFill( r, ncolors,\n"
                          "    colors, mRIGHT,\n"
                          "    mFINEGRAD );\n");

/// Fills the shape with a gradient through colours of the palette, and frames it.
template <class Shape, std::size_t count>
void Shade(const Shape& shape, const int (&indexes)[count], int direction) {
    long colors[count];
    std::transform(indexes, indexes + count, colors, mClrRgb);
    mGpiGFill(shape, count, colors, direction, mFINEGRAD);
    mGpiFrame(shape, mClrPen(mCLRBLACK, mCLRWHITE));
}

void DrawPanel(const mRect& panel) {
    mGpiPaint(panel, mClrBrush(mCLRGRAY5));
    mGpiFrame(panel, mClrPen(mCLRWHITE, mCLRGRAY2, mLINESOLID, 2));
}

void DrawTextPanel(const mRect& panel) {
    constexpr int kTextDrop = 40;
    const mRect lowerHalf(panel.x1, panel.y1, panel.x2, panel.Center().y);
    DrawPanel(panel);
    demo::DrawPanelText(panel, kTextDrop, ExplanationText);
    demo::DrawPanelText(lowerHalf, kTextDrop, SampleCallText, mFNTMONO);
}

void DrawFigurePanel(const mRect& panel) {
    DrawPanel(panel);
    const mRect area = panel.Deflated(FrameWidth);

    const mBar bar(mLine(-40, -110, 40, -30) + area.TopEdge().MidPoint(), 20);
    Shade(bar, GradientColors::kSteel, mRIGHT);

    const mFan fan(area.Center() - mPoint(0, 120), 100, 140, 450, 1350);
    Shade(fan, GradientColors::kSea, mUP);

    mRect bounds = area.Deflated(mPoint(FrameWidth + 18, FrameWidth));
    bounds.y2 = bounds.y1 + 90;
    Shade(mEllipse(bounds), GradientColors::kEmber, mRIGHT);
}

bool NeedsPainting(const mRect& panel) {
    return mRelate(panel, mPsClipRect(mPSCURRENT)) != mOUTSIDE;
}

} // namespace

void Paint(const mRect& client) {
    const mRect inside = client.Deflated(FrameWidth);
    const mRect FigureRect(inside.x1, inside.y1, client.Center().x - FrameWidth / 2, inside.y2);
    const mRect TextRect(FigureRect.x2 + FrameWidth, inside.y1, inside.x2, inside.y2);
    if (NeedsPainting(TextRect))
        DrawTextPanel(TextRect);
    if (NeedsPainting(FigureRect))
        DrawFigurePanel(FigureRect);
}

} // namespace shadedemo
