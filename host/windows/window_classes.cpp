#include "host/windows/window_classes.h"

#include <utility>

#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/drawing_bracket.h"
#include "host/presentation/drawing_surface.h"
#include "host/windows/code_tables.h"
#include "host/windows/session.h"
#include "kernel/attributes/look.h"
#include "kernel/windows/selector.h"
#include "kernel/windows/std_window.h"
#include "kernel/windows/window_watch.h"
#include "platform/win.h"

namespace {

constinit int mWinHostOptions = 0;

// One flag serves all top-level windows, since a client's paint message follows straight on its
// erase message.
constinit bool mEraseNeeded = false;

// Anyone can post WM_DESTROY. It means the end of a window only while this is not 0.
constinit int destructionsUnderWay = 0;

/// One message on its way to one window.
class Delivery {
public:
    Delivery(mWindow& window, const mMessage& message) : watch_(window), message_(message) {}

    int Ordinal() const { return message_.Ordinal(); }
    bool WindowLives() const { return watch_.IsAlive(); }

    void OfferToClass() { watch_.Offer(&mWindow::classHandler, message_); }
    void Offer() {
        OfferToClass();
        watch_.Offer(&mWindow::appHandler, message_);
    }

private:
    detail::BracketGuard guard_;
    mWindowWatch watch_;
    mMessage message_;
};

/// Whether PM's default processing follows.
enum class Outcome { Done, PassOn };

Outcome DeliverToControl(mWindow& window, Delivery& delivery) {
    switch (delivery.Ordinal()) {
    case mOrdinalOf(mWMGCLS):
        delivery.Offer();
        if (delivery.WindowLives())
            window.Hide();
        return Outcome::Done;
    case mOrdinalOf(mWMGERABKG):
        return Outcome::Done;
    case mOrdinalOf(mWMGVISUPD):
        mPsBeginDrawing(window.handle, NULLHANDLE, mPSPAINT);
        delivery.Offer();
        mPsEndDrawing();
        return Outcome::PassOn;
    default:
        delivery.Offer();
        return Outcome::PassOn;
    }
}

void CloseClient(mWindow& window, Delivery& delivery) {
    delivery.Offer();
    if (!delivery.WindowLives())
        return;
    if (window.HasStyle(mSTDQUITONCLOSE))
        window.Quit();
    else
        window.Hide();
}

void PaintClient(mStdWindow& window, Delivery& delivery) {
    mPsBeginDrawing(window.handle, NULLHANDLE, mPSPAINT);
    if (std::exchange(mEraseNeeded, false) || window.HasStyle(mSTDALWAYSERASE))
        mWinPaintBackground(&window);
    delivery.Offer();
    mPsEndDrawing();
}

/// The user and the desktop change the size state too. Whether the window is shown is not in
/// question here.
void FollowSizeState(mStdWindow& window) {
    SWP place{};
    WinQueryWindowPos(window.frame, &place);
    mSetBits(window.visual, mVISMINIMIZED & ~mVISSHOWN, (place.fl & SWP_MINIMIZE) != 0);
    mSetBits(window.visual, mVISMAXIMIZED & ~mVISSHOWN, (place.fl & SWP_MAXIMIZE) != 0);
}

Outcome DeliverToClient(mWindow& window, Delivery& delivery) {
    if (delivery.Ordinal() == mOrdinalOf(mWMGMINMAXFRM))
        FollowSizeState(static_cast<mStdWindow&>(window));
    if ((window.input & mINPCLASSONLY) != 0 && window.classHandler != nullptr) {
        delivery.OfferToClass();
        return Outcome::PassOn;
    }
    switch (delivery.Ordinal()) {
    case mOrdinalOf(mWMGCLS):
        CloseClient(window, delivery);
        return Outcome::Done;
    case mOrdinalOf(mWMGERABKG):
        mEraseNeeded = !window.HasStyle(mSTDAPPERASES);
        if (!mEraseNeeded)
            delivery.Offer();
        return Outcome::Done;
    case mOrdinalOf(mWMGVISUPD):
        PaintClient(static_cast<mStdWindow&>(window), delivery);
        return Outcome::PassOn;
    default:
        delivery.Offer();
        return Outcome::PassOn;
    }
}

/// A window that has let go of the mouse itself knows what it is doing.
void LoseCapture(mWindow& window) {
    if (!window.IsCaptured())
        return;
    window.MarkCaptured(false);
    if (auto* selector = dynamic_cast<mSelector*>(&window); selector && selector->AbandonPress())
        WinInvalidateWindow(window.handle);
}

/// A PM window also ends with its parent, and then its object lives on without one.
void ForgetPmWindow(mWindow& window) {
    window.handle = NULLHANDLE;
    window.MarkCaptured(false);
    mSetBits(window.hostFlags, mHOSTCONTROL, false);
    if (auto* topLevel = dynamic_cast<mStdWindow*>(&window))
        topLevel->frame = NULLHANDLE;
}

/// Windows end in their destructors, which no exception may leave.
template <typename Action>
void DroppingExceptions(Action action) {
    try {
        action();
    } catch (...) {
    }
}

MRESULT Receive(Outcome (*deliver)(mWindow&, Delivery&), HWND hwnd, ULONG msg, MPARAM mp1,
                MPARAM mp2) {
    auto* window = static_cast<mWindow*>(WinQueryWindowPtr(hwnd, mOBJECTWORD));
    if (window == nullptr)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    if (msg == WM_CAPTURELOST) {
        LoseCapture(*window);
        return 0;
    }

    const auto offer = [&] {
        Delivery delivery(*window, {mWinCodeFromPm(static_cast<int>(msg)), mp1, mp2});
        return deliver(*window, delivery);
    };
    if (msg != WM_DESTROY || destructionsUnderWay == 0)
        return offer() == Outcome::Done ? 0 : WinDefWindowProc(hwnd, msg, mp1, mp2);

    const mWindowWatch watch(*window);
    WinSetWindowPtr(hwnd, mOBJECTWORD, nullptr);
    DroppingExceptions(offer);
    if (watch.IsAlive())
        ForgetPmWindow(*window);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

int Register(const char* name, PFNWP procedure) {
    return WinRegisterClass(mAnchorBlock, name, procedure, CS_SIZEREDRAW, sizeof(void*)) ? 0 : -1;
}

} // namespace

int mWinInitHost(int options) {
    mWinHostOptions = options;
    const bool started = mWinRegisterStdClass() == 0 && mWinRegisterCtlClass() == 0 &&
                         mWinBuildMsgIndex() == 0 && mWinBuildKeyIndex() == 0;
    return started ? 0 : -1;
}

void mWinTermHost() {
    mWinFreeMsgIndex();
    mWinFreeKeyIndex();
}

int mWinRegisterStdClass() {
    return Register(mSTDCLASSNAME, mWinStdWindowProc);
}

int mWinRegisterCtlClass() {
    return Register(mCTLCLASSNAME, mWinCtlWindowProc);
}

MRESULT mWinStdWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return Receive(DeliverToClient, hwnd, msg, mp1, mp2);
}

MRESULT mWinCtlWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return Receive(DeliverToControl, hwnd, msg, mp1, mp2);
}

bool detail::DestroyPmWindow(HWND hwnd) {
    bool destroyed = true; // What can still throw are the windows that hear of it afterwards.
    ++destructionsUnderWay;
    DroppingExceptions([&] { destroyed = WinDestroyWindow(hwnd); });
    --destructionsUnderWay;
    return destroyed;
}

void mWinPaintBackground(mStdWindow* window) {
    const mRect area = mPsWindowRect(mPSCURRENT);
    mBitmap* bitmap = window->background;
    if (bitmap != nullptr && window->HasStyle(mSTDTILE))
        mGpiBFill(area, *bitmap, 0);
    else if (bitmap != nullptr && window->HasStyle(mSTDSTRETCH))
        mBmpDraw(*bitmap, mRect(mSize(bitmap->format.width, bitmap->format.height)), area);
    else
        mGpiPaint(area, window->look->Brush(window->StateIndex()));
}
