// glyphdemo: the system's icons.

#include <cstdio>
#include <filesystem>

#include "demos/common/demo_main.h"
#include "demos/common/sample_window.h"
#include "demos/glyphdemo/painting.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/palette.h"

namespace {

constexpr const char* kStripFile = "SYS32.BMP";
constexpr const char* kStripName = "sys32";

mBitmap* IconStrip = nullptr;

void ReportMissingIcons() {
    std::error_code ignored;
    std::fprintf(stderr, "No icons: cannot load %s from the current folder, %s\n", kStripFile,
                 std::filesystem::current_path(ignored).c_str());
}

/// The transparent pixels take the colour of the window's background.
void LoadIcons() {
    mBmpLoadIconStrip(kStripFile, kStripName, mClrRgb(mCLRGRAY5));
    IconStrip = mBmpFindIconStrip(kStripName);
    if (!IconStrip)
        ReportMissingIcons();
}

mStdWindow* BuildSampleWindow() {
    return demo::NewSampleWindow("About Icons...",
                                 [](const mRect& client) { glyphdemo::Paint(client, IconStrip); });
}

} // namespace

int main() {
    return demo::DemoMain(demo::Kind::kSample, [] {
        LoadIcons();
        return BuildSampleWindow();
    });
}
