// shapedemo: a page for each vector primitive, chosen from a bar of buttons.

#include "demos/common/controls.h"
#include "demos/common/demo_main.h"
#include "demos/common/main_window.h"
#include "demos/shapedemo/pages.h"
#include "host/graphics/graphics.h"
#include "kernel/windows/selector.h"

namespace {

constexpr int kBackgroundResource = 201;

// The cells are numbered as the pages are.
mTextTable ButtonLabels("About...\n"
                        "Arc\tBar\n"
                        "Base\tBezier\n"
                        "Border\tCap\n"
                        "Cowl\tDiamond\n"
                        "Ellipse\tFan\n"
                        "Fence\tFillet\n"
                        "Line\tOblong\n"
                        "Point\tPolygon\n"
                        "Polyline\tRay\n"
                        "Rect\tRhomb\n"
                        "Round\tTab\n"
                        "Triangle\tWedge\n");

/// Draws at once, without waiting for a paint message. The panel keeps the page as its user value.
void TurnToPage(mWindow& panel, int page) {
    panel.userValue = page;
    panel.BeginDraw();
    const mRect area = demo::DrawingRect();
    mGpiPaint(area, panel.look->Brush(mLOOKACTIVE));
    shapedemo::DrawPage(area, page);
    panel.EndDraw();
}

int OnDrawPanelEvent(mWindow* panel, mMessage* message) {
    switch (message->Ordinal()) {
    case mOrdinalOf(mWMGCMD):
        TurnToPage(*panel, static_cast<int>(message->mp2));
        break;
    case mOrdinalOf(mWMGVISUPD):
        shapedemo::DrawPage(demo::DrawingRect(), panel->userValue);
        break;
    }
    return 0;
}

int OnButtonBarEvent(mWindow* bar, mMessage* message) {
    demo::PassCommandToOwner(*bar, *message, mCMDPRESSED);
    return 0;
}

int OnMainWindowEvent(mWindow* window, mMessage* message) {
    demo::PassCommandToPanel(*window, *message);
    return 0;
}

constinit mMsgHandler DrawPanelBinding(OnDrawPanelEvent, nullptr, 0, demo::kHandlerMask);
constinit mMsgHandler ButtonBarBinding(OnButtonBarEvent, nullptr, 0, demo::kHandlerMask);
constinit mMsgHandler MainWindowBinding(OnMainWindowEvent, nullptr, 0, demo::kHandlerMask);

mStdWindow* BuildShapesWindows(mBitmap* background) {
    mStdWindow* window = demo::NewMainWindow("Tessel/ZD GPI Vector Primitives",
                                             demo::ScreenCenter(), &MainWindowBinding);
    demo::TileBackground(*window, background);
    demo::AddPanel(*window, demo::PanelRect(*window), demo::PanelLook(), &DrawPanelBinding);
    demo::AddButtonBar(*window, demo::ColumnRect(*window), ButtonLabels, &ButtonBarBinding);
    return window;
}

} // namespace

int main() {
    return demo::DemoMain(demo::Kind::kDemo, [] {
        return BuildShapesWindows(demo::LoadResource(kBackgroundResource, "bkgnd"));
    });
}
