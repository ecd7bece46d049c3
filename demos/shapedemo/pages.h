#pragma once

// The pages of shapedemo. Each draws into the open drawing bracket, over the panel's background.

#include "kernel/foundation/text_lines.h"
#include "kernel/geometry/rect.h"

namespace shapedemo {

enum Page : int {
    kAboutPage,
    kArcPage,
    kBarPage,
    kBasePage,
    kBezierPage,
    kBorderPage,
    kCapPage,
    kCowlPage,
    kDiamondPage,
    kEllipsePage,
    kFanPage,
    kFencePage,
    kFilletPage,
    kLinePage,
    kOblongPage,
    kPointPage,
    kPolygonPage,
    kPolylinePage,
    kRayPage,
    kRectPage,
    kRhombPage,
    kRoundPage,
    kTabPage,
    kTrianglePage,
    kWedgePage,
    kPageCount
};

/// A number that is no page draws nothing.
void DrawPage(const mRect& area, int page);

void DrawAboutPage(const mRect& area);
void DrawArcPage(const mRect& area);
void DrawBarPage(const mRect& area);
void DrawBasePage(const mRect& area);
void DrawBezierPage(const mRect& area);
void DrawBorderPage(const mRect& area);
void DrawCapPage(const mRect& area);
void DrawCowlPage(const mRect& area);
void DrawDiamondPage(const mRect& area);
void DrawEllipsePage(const mRect& area);
void DrawFanPage(const mRect& area);
void DrawFencePage(const mRect& area);
void DrawFilletPage(const mRect& area);
void DrawLinePage(const mRect& area);
void DrawOblongPage(const mRect& area);
void DrawPointPage(const mRect& area);
void DrawPolygonPage(const mRect& area);
void DrawPolylinePage(const mRect& area);
void DrawRayPage(const mRect& area);
void DrawRectPage(const mRect& area);
void DrawRhombPage(const mRect& area);
void DrawRoundPage(const mRect& area);
void DrawTabPage(const mRect& area);
void DrawTrianglePage(const mRect& area);
void DrawWedgePage(const mRect& area);

/// The explanation of each page.
extern mTextLines PageTexts[kPageCount];

/// Centres the text at the bottom of the area.
void DrawPageText(const mRect& area, mTextLines& text);

/// All the words of a shape's page: the heading, the constructor's signature and the explanation.
void DescribeShape(const mRect& area, Page page, const mString& heading, const mString& signature);

} // namespace shapedemo
