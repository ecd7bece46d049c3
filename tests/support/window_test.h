#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/attributes/look.h"
#include "kernel/windows/std_window.h"
#include "tests/support/printers.h"
#include "tests/support/test_application.h"

#ifdef TESSEL_RESTACK_WINDOWS
inline constexpr bool kRestackVariant = true;
#else
inline constexpr bool kRestackVariant = false;
#endif

/// An application handler that keeps what it gets.
class Recorder : public mMsgHandler {
public:
    static constexpr int kEveryClass = 0xffff;

    explicit Recorder(int classes = kEveryClass) : mMsgHandler(Record, nullptr, 0, classes) {}

    /// Has the action run for every message of that code from now on.
    void On(int code, std::function<void(mWindow&)> action) {
        trigger_ = code;
        action_ = std::move(action);
    }

    int Count(int code) const {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [=](const mMessage& m) { return m.code == code; }));
    }

    std::vector<mMessage> messages;

private:
    static int Record(mWindow* window, mMessage* message) {
        auto& self = static_cast<Recorder&>(*window->appHandler);
        self.messages.push_back(*message);
        if (self.action_ && message->code == self.trigger_)
            self.action_(*window);
        return 0;
    }

    int trigger_ = 0;
    std::function<void(mWindow&)> action_;
};

/// A desktop with a shown main window, whose 200 x 100 client has no frame round it. Unless a test
/// asks for the last error itself, it must leave none.
class WindowTest : public testing::Test, public TestApplication {
protected:
    /// The colours of `look`, no two alike.
    static constexpr int kDark = 0x000001;
    static constexpr int kLight = 0x000002;
    static constexpr int kFace = 0x000003;
    static constexpr int kSwappedFace = 0x000004;
    static constexpr int kInk = 0xff0000;
    static constexpr int kSwappedInk = 0x00ff00;
    /// The main window's background.
    static constexpr int kPaper = 0xe0e0e0;

    WindowTest() {
        main.Show(0);
        Settle();
        mainLog.messages.clear();
    }

    void TearDown() override { EXPECT_EQ(desktop.LastError(), 0); }

    mAttrHolder look{mDrawAttrs(mPen(kDark, kLight, 0, 1), mBrush(kFace, kSwappedFace, 0),
                                mTextStyle(kInk, kSwappedInk, mALIGNCENTER, mALIGNMIDDLE),
                                mFontSpec())};
    Recorder mainLog;
    mStdWindow main{nullptr, mWindowDesc("Main", {50, 60, 249, 159}), &mainLog, 0};
};
