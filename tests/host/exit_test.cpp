// A program whose static objects outlast all of the framework's. This test says most under the
// sanitizers, which also look for leaks at its end.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/font_manager.h"
#include "host/presentation/palette.h"
#include "host/windows/code_tables.h"
#include "host/windows/session.h"
#include "kernel/attributes/font_desc.h"
#include "kernel/windows/grid_selector.h"
#include "kernel/windows/shape_control.h"
#include "kernel/windows/std_window.h"
#include "tests/support/test_application.h"

namespace {

// Aborts instead of using a gtest assertion, because the checks also run from a destructor while
// the process exits. An abort ends the child by a signal, so it cannot pass for exit code 0.
void Require(bool holds) {
    if (!holds)
        std::abort();
}

// The private base is constructed before the members and destroyed after them, so the application
// support spans the life of the windows.
class Program : TestApplication {
public:
    Program() {
        for (const char* name : {"kept", "unloaded", "deleted"})
            mBmpLoadImage(mBitmap(name, {1, 1, 8}, &pixel_), {});
        kept_ = mBmpFind("kept");
        unloaded_.reset(mBmpFind("unloaded"));
        mBmpUnload(*unloaded_);
        // The temporary owner lives to the end of the statement, so the bitmap is unloaded first
        // and deleted after.
        mBmpUnload(*std::unique_ptr<mBitmap>(mBmpFind("deleted")));
        Work();
    }

    // Runs while the members still exist, but during exit, after static objects constructed later
    // have gone.
    ~Program() { Work(); }

private:
    void Work() {
        Require(mBmpFind("kept") == kept_ && kept_->name == "kept");
        Require(unloaded_->name == "unloaded");
        Require(mFntByIndex(mFNTDEFAULT)->faceName == "Default");
        Require(mFntFind("Helvetica", 0, mFONTOUTLINE) != nullptr);
        Require(mWinAppName() == "Test" && mEmptyString().length == 0);
        Require(mWinUnknownCodeName(1) != nullptr);

        for (mWindow* window : std::initializer_list<mWindow*>{&panel_, &bar_, &frame_})
            window->Show(1);
        // The click has to hit the one label, whose item 0 is checked below.
        Click(bar_, {5, 5});
        frame_.BeginDraw();
        mGpiFrame(mOblong(desc_.rect, 5), mPen::Default());
        mGpiPaint(mTab(desc_.rect, mUP, 5), mClrBrush(mCLRRED1));
        mBmpDraw(*kept_, mPoint());
        frame_.EndDraw();
        Require(bar_.lastItem == 0 && desktop.LastError() == 0);
    }

    std::uint8_t pixel_ = 0;
    const mBitmap* kept_ = nullptr;
    std::unique_ptr<mBitmap> unloaded_;
    const mWindowDesc desc_{"", {0, 0, 49, 49}};
    mTextTable labels_{"A"};
    // Declared before the two windows that take it as parent, and so destroyed after them; labels_
    // likewise outlives bar_.
    mStdWindow frame_{nullptr, desc_, nullptr, 0};
    mShapeControl panel_{&frame_, desc_, nullptr};
    mGridSelector bar_{&frame_, desc_, nullptr, labels_};
};

// The first to be constructed, and so the last to be destroyed.
[[gnu::init_priority(101)]] std::unique_ptr<Program> program;

TEST(ExitDeathTest, TheFrameworkServesTheLastStaticObject) {
    EXPECT_EXIT(
        {
            program = std::make_unique<Program>();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
