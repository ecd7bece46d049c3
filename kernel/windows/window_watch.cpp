/*
 * Chains the live watches, innermost first, so that a window's destructor can empty those that
 * point to it.
 */
#include "kernel/windows/window_watch.h"

#include <utility>

namespace {

constinit const mWindowWatch* innermostWatch = nullptr;

} // namespace

mWindowWatch::mWindowWatch(mWindow& window)
    : window_(&window), outer_(std::exchange(innermostWatch, this)) {}

mWindowWatch::~mWindowWatch() {
    // Holds only if watches end in reverse order of construction, as local variables do.
    innermostWatch = outer_;
}

void mWindowWatch::Offer(mMsgHandler* mWindow::*handler, mMessage& message) const {
    if (IsAlive() && window_->*handler != nullptr)
        (window_->*handler)->Dispatch(window_, &message);
}

void mWindowWatch::Forget(const mWindow& window) {
    // Nested dispatches may watch the same window, so a match does not end the walk.
    for (const mWindowWatch* watch = innermostWatch; watch != nullptr; watch = watch->outer_) {
        if (watch->window_ == &window)
            watch->window_ = nullptr;
    }
}
