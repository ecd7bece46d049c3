// What the programs do that a real display cannot show: beeps, stops, and a key that only comes up.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include "demos/common/sample_window.h"
#include "demos/showcase/programs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_application.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Starts and stops a program through the launcher's functions, and sends Esc to a sample window.
// ForgetEnded is the panel's handler: when word comes that a program has ended, it passes the
// number in mp1 to ForgetProgram and adds one to the panel's userValue, which the launcher test
// reads as its count of ended programs.
int ForgetEnded(mWindow* window, mMessage* message) {
    if (message->code == mWMGAPPTRMNFY) {
        showcase::ForgetProgram(static_cast<std::uint32_t>(message->mp1));
        ++window->userValue;
    }
    return 0;
}

TEST(Launcher, BeepsForAProgramThatRunsAndCanStopIt) {
    constexpr int kFontsButton = 3;
    const TempFolder folder;
    // The script sleeps in typedemo's place and so still runs when kFontsButton comes a second
    // time; exec puts sleep in the shell's own process, so stopping that process stops the sleep.
    std::filesystem::permissions(folder.Write("typedemo", "#!/bin/sh\nexec sleep 100\n"),
                                 std::filesystem::perms::owner_all);
    setenv("PATH", (folder.Path() + ":/usr/bin:/bin").c_str(), 1);
    TestApplication app;
    app.user.Display().SetWaitsForPrograms(true);
    mMsgHandler handler(ForgetEnded, nullptr, 0, mMSGWINDOW);
    const mStdWindow panel(nullptr, mWindowDesc(), &handler, 0);

    for (const int button : {-1, 5, kFontsButton, kFontsButton})
        showcase::StartProgram(button, panel);
    showcase::StopPrograms();
    app.Settle();
    EXPECT_EQ(panel.userValue, 1);
    EXPECT_THAT(app.user.Display().Beeps(), ElementsAre(FieldsAre(440, 120)));
    EXPECT_EQ(app.desktop.LastError(), 0);
}

TEST(Sample, QuitsWhenEscGoesDownAndNotWhenItComesUp) {
    TestApplication app;
    const std::unique_ptr<mStdWindow> window(demo::NewSampleWindow("Sample", [](const mRect&) {}));
    window->Show(false);
    EXPECT_TRUE(app.KeyUp(VK_ESC));
    EXPECT_FALSE(app.KeyDown(VK_ESC));
}

} // namespace
