// tiledemo: textures, and a shape that is filled with one.

#include "demos/common/demo_main.h"
#include "demos/common/sample_window.h"
#include "demos/tiledemo/painting.h"

namespace {

constexpr int kTextureResource = 201;
constexpr int kCowlResource = 202;

// Loaded once by DemoMain's callback. Paint accepts null for either.
mBitmap* TextureBitmap = nullptr;
mBitmap* CowlBitmap = nullptr;

mStdWindow* BuildSampleWindow() {
    // The lambda captures nothing and reads both globals whenever it paints, so they only have to
    // be loaded before the first repaint.
    return demo::NewSampleWindow("About Textures...", [](const mRect& client) {
        tiledemo::Paint(client, TextureBitmap, CowlBitmap);
    });
}

} // namespace

int main() {
    return demo::DemoMain(demo::Kind::kSample, [] {
        TextureBitmap = demo::LoadResource(kTextureResource, "txtr");
        CowlBitmap = demo::LoadResource(kCowlResource, "cowl");
        return BuildSampleWindow();
    });
}
