#include "demos/shapedemo/pages.h"

#include <iterator>

#include "demos/common/page.h"
#include "host/graphics/graphics.h"

namespace shapedemo {
namespace {

using PagePainter = void (*)(const mRect& area);

constexpr PagePainter PagePainters[] = {
    DrawAboutPage,  DrawArcPage,     DrawBarPage,      DrawBasePage,     DrawBezierPage,
    DrawBorderPage, DrawCapPage,     DrawCowlPage,     DrawDiamondPage,  DrawEllipsePage,
    DrawFanPage,    DrawFencePage,   DrawFilletPage,   DrawLinePage,     DrawOblongPage,
    DrawPointPage,  DrawPolygonPage, DrawPolylinePage, DrawRayPage,      DrawRectPage,
    DrawRhombPage,  DrawRoundPage,   DrawTabPage,      DrawTrianglePage, DrawWedgePage,
};
static_assert(std::size(PagePainters) == kPageCount);

constexpr mTextStyle ExplanationStyle(mRGBBLACK, mRGBBLACK, mALIGNCENTER, mALIGNTOP);

} // namespace

void DrawPage(const mRect& area, int page) {
    if (0 <= page && page < kPageCount)
        PagePainters[page](area);
}

void DrawAboutPage(const mRect& area) {
    demo::DrawTextPage(area, "About the Primitives", PageTexts[kAboutPage]);
}

void DrawPageText(const mRect& area, mTextLines& text) {
    constexpr int kBottomMargin = 16;
    mFntSelect(demo::TextFont());
    const int top = area.y1 + kBottomMargin + mFntCharWidth() * text.lineCount;
    mGpiTextLines(text, mPoint(area.Center().x, top), ExplanationStyle);
}

void DescribeShape(const mRect& area, Page page, const mString& heading, const mString& signature) {
    demo::DrawPageHeading(area, heading, signature);
    DrawPageText(area, PageTexts[page]);
}

} // namespace shapedemo
