// typedemo: outline fonts, stretched and turned.

#include "demos/common/demo_main.h"
#include "demos/common/sample_window.h"
#include "demos/typedemo/painting.h"

namespace {

mStdWindow* BuildSampleWindow() {
    return demo::NewSampleWindow("About Fonts...", typedemo::Paint);
}

} // namespace

int main() {
    return demo::DemoMain(demo::Kind::kSample, BuildSampleWindow);
}
