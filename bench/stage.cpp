/*
 * Supplies the grey bitmap that the benchmarks draw on. The first OnStage creates it, and each one
 * holds a drawing bracket open on it until its destructor runs.
 */
#include "bench/stage.h"

#include <cstdlib>
#include <vector>

#include "host/presentation/bitmap_manager.h"
#include "host/presentation/drawing_bracket.h"
#include "platform/win.h"

namespace bench {

const mBitmap& NewBitmap(const mString& name, const mSize& size) {
    constexpr int kDepth = 24;
    constexpr std::uint8_t kGrey = 0x80;
    // The stage takes 1024 * 768 * 24 / 8 = 2359296 bytes.
    std::vector<std::uint8_t> bits(mWide(size.w) * size.h * kDepth / 8, kGrey);
    if (mBmpLoadImage(mBitmap(name, {size.w, size.h, kDepth}, bits.data()), {}) != mBMPOK)
        std::abort();
    return *mBmpFind(name);
}

OnStage::OnStage() {
    static const mBitmap& stage = NewBitmap("stage", kStageSize);
    mPsBeginDrawing(HWND_DESKTOP, stage.handles.data[mBMPSLOTPS], mPSCALLER);
}

OnStage::~OnStage() {
    mPsEndDrawing();
}

} // namespace bench
