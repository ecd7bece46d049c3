#pragma once

#include "kernel/windows/window.h"

/// A local variable that notices when a window is deleted. Any handler may delete any window, so
/// code that goes on using one after a handler has run asks a watch first.
class mWindowWatch {
public:
    explicit mWindowWatch(mWindow& window);
    mWindowWatch(const mWindowWatch&) = delete;
    mWindowWatch& operator=(const mWindowWatch&) = delete;
    ~mWindowWatch();

    bool IsAlive() const { return window_ != nullptr; }

    /// Offers the message to one of the window's two handlers, if it is alive and has that one.
    void Offer(mMsgHandler* mWindow::*handler, mMessage& message) const;

private:
    friend class mWindow;
    static void Forget(const mWindow& window);

    // Mutable because a const watch, too, must learn of the deletion.
    mutable mWindow* window_;
    const mWindowWatch* outer_;
};
