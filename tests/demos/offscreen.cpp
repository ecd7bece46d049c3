/*
 * Runs drawing code against a canvas in memory and returns the pixels that differ from the paper.
 * The constructor loads the pictures; Draw makes a fresh canvas for each call, so no drawing sees
 * another's pixels, and Inside and Outside cut the result down to a part.
 */
#include "tests/demos/offscreen.h"

#include <cstdlib>

#include "host/presentation/bitmap_manager.h"

namespace {

// Stops the whole run at a picture that did not load, so no test goes on with a null one.
const mBitmap* Required(const mBitmap* bitmap) {
    if (!bitmap)
        std::abort();
    return bitmap;
}

const mBitmap* LoadPicture(const char* name) {
    mBmpLoadFile(mString(BUILD_FOLDER "/artwork/") + name, name);
    return Required(mBmpFind(name));
}

const mBitmap* LoadIcons() {
    mBmpLoadIconStrip(BUILD_FOLDER "/artwork/SYS32.BMP", "icons", Offscreen::kPaper);
    return Required(mBmpFindIconStrip("icons"));
}

Ink InkOf(const MemoryCanvas& canvas) {
    Ink ink;
    // Dots come out row by row in rising y, then x, which lets two inks be compared with ==.
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.At(x, y) != Offscreen::kPaper)
                ink.push_back({{x, y}, canvas.At(x, y)});
        }
    }
    return ink;
}

} // namespace

Offscreen::Offscreen() {
    logo = LoadPicture("showcase_logo.bmp");
    sheet = LoadPicture("tiledemo_txtr.bmp");
    strip = LoadPicture("tiledemo_cowl.bmp");
    icons = LoadIcons();
}

Ink Offscreen::Draw(const std::function<void()>& drawing) const {
    MemoryCanvas canvas(kClient.Width(), kClient.Height());
    canvas.Clear(kPaper);
    mPsBeginDrawing(HWND_DESKTOP, canvas.Space(), mPSCALLER);
    drawing();
    mPsEndDrawing();
    return InkOf(canvas);
}

Ink Inside(Ink ink, const mRect& rect) {
    std::erase_if(ink, [&](const Dot& dot) { return mRelate(dot.at, rect) == mOUTSIDE; });
    return ink;
}

Ink Outside(Ink ink, const mRect& rect) {
    std::erase_if(ink, [&](const Dot& dot) { return mRelate(dot.at, rect) == mINSIDE; });
    return ink;
}
