#pragma once

// A program of the framework in the test's own process, on a real desktop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/windows/desktop.h"
#include "kernel/windows/std_window.h"
#include "tests/support/x_server.h"

inline constexpr int kFixedFrame = mFRMDLGBORDER | mFRMTITLEBAR | mFRMSYSMENU;
inline constexpr int kSizingFrame =
    mFRMSIZEBORDER | mFRMTITLEBAR | mFRMSYSMENU | mFRMMINBUTTON | mFRMMAXBUTTON;

void PrintTo(XServer::Desktop desktop, std::ostream* out);

/// A handler that keeps what it gets.
class Log : public mMsgHandler {
public:
    Log();

    std::vector<mMessage> Of(int code) const;

    std::vector<mMessage> messages;
    std::function<void(const mMessage&)> hook;
};

/// A hidden top-level window with a title of its own, which paints itself in one colour.
class Probe : public Log, public mStdWindow {
public:
    static constexpr int kColor = 0x2060A0;

    explicit Probe(const mRect& place, int frameFlags = kSizingFrame,
                   mWindow* ownerWindow = nullptr, int styleBits = mSTDWINDOWLIST);

    bool IsActive() const { return (activity & mACTACTIVE) != 0; }
    int SizeState() const { return visual & mVISSIZEMASK; }
};

class OnDesktop : public testing::TestWithParam<XServer::Desktop> {
protected:
    using Condition = std::function<bool()>;

    explicit OnDesktop(const std::vector<std::string>& serverOptions = {});
    void TearDown() override;

    /// Starts the framework, if that has not been done. `primary` is where its screen is expected.
    void Start(std::optional<XServer::Area> primary = std::nullopt);

    /// Runs the message loop until it has nothing to do.
    void RunLoop();

    /// Lets the program and the window manager answer each other until neither has more to say,
    /// and then waits for the condition.
    bool Reaches(const Condition& condition);

    /// Waits until all that the program believes of these windows is true, and they are painted.
    /// That must hold whatever a desktop refuses.
    testing::AssertionResult IsTold(const std::vector<Probe*>& probes);

    /// Shows the window, and waits for that.
    void Show(Probe& probe);

    /// 0 while it is hidden.
    XServer::Window Native(const Probe& probe) const;

    /// As mWinState::visual would have it.
    int RealSizeState(const Probe& probe) const;
    bool IsInFront(const Probe& front, const Probe& back) const;

    /// Real input. The point is in the window's coordinates.
    void MovePointer(const mWindow& window, const mPoint& point);
    void Xdotool(const std::string& command, const Probe& probe, const std::string& rest = "");

    XServer server;
    std::optional<mDesktop> desktop;

private:
    mPoint ToRoot(const mWindow& window, const mPoint& point) const;
    std::string Untruth(const Probe& probe) const;

    XServer::Area primary_{};
    std::optional<Probe> ticker_;
};
