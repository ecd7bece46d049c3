// shadedemo: gradient fills.

#include "demos/common/demo_main.h"
#include "demos/common/main_window.h"
#include "demos/common/sample_window.h"
#include "demos/shadedemo/painting.h"

namespace {

constexpr int kBackgroundResource = 201;

mStdWindow* BuildSampleWindow() {
    mBitmap* background = demo::LoadResource(kBackgroundResource, "bkgnd");
    mStdWindow* window = demo::NewSampleWindow("About Gradient Fills...", shadedemo::Paint);
    demo::TileBackground(*window, background);
    return window;
}

} // namespace

int main() {
    return demo::DemoMain(demo::Kind::kSample, BuildSampleWindow);
}
