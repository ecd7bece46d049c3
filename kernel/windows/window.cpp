/*
 * Keeps the state that window classes share and offers messages to a window's two handlers.
 * Construction links a window into a chain; destruction takes it out, and clears it from watches
 * and from windows that name it as owner. The timer calls keep their identifier in the class
 * handler, so they fail without one.
 */
#include "kernel/windows/window.h"

#include <utility>

#include "host/presentation/drawing_bracket.h"
#include "host/windows/input.h"
#include "host/windows/messaging.h"
#include "host/windows/session.h"
#include "kernel/windows/std_window.h"
#include "kernel/windows/window_watch.h"

namespace {

// Heads the chain of all windows. An owner's children are not enough to find those it owns: owned
// top-level windows are not among them, and the application may take a control out.
constinit mWindow* newestWindow = nullptr;

} // namespace

mWindow::mWindow() : older_(std::exchange(newestWindow, this)) {}

mWindow::~mWindow() {
    mWindowWatch::Forget(*this);

    // Following the address of each link lets the newest window be unlinked like any other: from
    // C, B, A, deleting B makes C's older_ point to A. The loop ends only because the constructor
    // has linked this window.
    mWindow** link = &newestWindow;
    while (*link != this)
        link = &(*link)->older_;
    *link = older_;

    for (mWindow* window = newestWindow; window != nullptr; window = window->older_) {
        if (window->owner == this)
            window->owner = nullptr;
    }
}

bool mWindow::HasText() const {
    return text.length > 0;
}

mString mWindow::GetText() const {
    return text;
}

const char* mWindow::GetTextChars() const {
    return text.text;
}

mString mWindow::SetText(const mString& newText) {
    mString previous = text;
    text = newText;
    return previous;
}

int mWindow::GetTimerId() const {
    return classHandler != nullptr ? classHandler->value : 0;
}

bool mWindow::HasTimer() const {
    return classHandler != nullptr && classHandler->value != 0;
}

int mWindow::StartTimer(int milliseconds) {
    if (classHandler == nullptr)
        return -1;
    // A running timer is started again under its own identifier. A new identifier is stored only
    // after the host accepts it, so a refused first start leaves 0.
    const int timerId = classHandler->value != 0 ? classHandler->value : mWinNextTimerId();
    if (!mWinStartTimer(handle, timerId, milliseconds))
        return -1;
    classHandler->value = timerId;
    return 0;
}

int mWindow::StopTimer() {
    if (classHandler == nullptr || classHandler->value == 0)
        return -1;
    mWinStopTimer(handle, std::exchange(classHandler->value, 0));
    return 0;
}

void mWindow::BeginDraw() {
    mPsBeginDrawing(handle, 0, mPSWINDOW);
}

void mWindow::EndDraw() {
    mPsEndDrawing();
}

void mWindow::CaptureMouse() {
    MarkCaptured(true);
    mWinSetCapture(handle);
}

void mWindow::ReleaseMouse() {
    MarkCaptured(false);
    mWinReleaseCapture();
}

void mWindow::Describe(const mWindowDesc& desc) {
    text = desc.title;
    style = static_cast<std::uint16_t>(desc.style);
    if (desc.look != nullptr)
        look = desc.look;
}

int mWindow::OfferToHandlers(mMessage& message) {
    const detail::BracketGuard guard;
    // If the application handler deletes this window, the destructor empties the watch and the
    // second offer does nothing. No member may be touched directly after the first offer.
    const mWindowWatch watch(*this);
    watch.Offer(&mWindow::appHandler, message);
    watch.Offer(&mWindow::classHandler, message);
    return 0;
}

void mWindow::JoinOwner() {
    if (auto* topLevel = dynamic_cast<mStdWindow*>(owner))
        topLevel->AddChild(this);
}

void mWindow::LeaveOwner() {
    if (auto* topLevel = dynamic_cast<mStdWindow*>(owner))
        topLevel->RemoveChild(this);
}
