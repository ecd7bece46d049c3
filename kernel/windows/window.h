#pragma once

#include <cstdint>

#include "kernel/foundation/list.h"
#include "kernel/foundation/string.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/vector.h"
#include "kernel/windows/layout_record.h"
#include "kernel/windows/msg_handler.h"
#include "kernel/windows/win_state.h"
#include "kernel/windows/window_desc.h"

/// What all windows share. A window owns neither its handlers, nor its look, nor the windows that
/// name it as their owner.
///
/// Windows may be deleted in any order, or never. A handler may delete its own window, except in
/// answer to a message that the window's constructor or destructor causes.
///
/// An exception from a handler, a look or an item leaves the operation that called it,
/// mDesktop::Run included. The rest of that message's handling is skipped, a drawing bracket that
/// was begun for it is ended, and the program may go on. A window whose constructor is left that
/// way is gone without mWMGDESWIN. A destructor cannot be left: it drops the exception and
/// finishes.
///
/// Operations that return an int give 0, or -1 when the host refuses. They record their state bits
/// whatever the host says, and before they call it: the handlers that it runs meanwhile see the new
/// state, and may delete the window.
class mWindow : public mListNode, public mWinState {
public:
    mWindow();
    mWindow(const mWindow&) = delete;
    mWindow& operator=(const mWindow&) = delete;
    ~mWindow() override;

    virtual bool HasText() const;
    virtual mString GetText() const;
    /// Null for an empty text.
    virtual const char* GetTextChars() const;
    /// Returns the previous text.
    virtual mString SetText(const mString& newText);

    /// All windows of a class share one timer identifier, 0 for none, which their class handler
    /// keeps: when one of them stops its timer, HasTimer is false for all. Ticks arrive as mWMGTMR.
    virtual int GetTimerId() const;
    virtual bool HasTimer() const;
    virtual int StartTimer(int milliseconds);
    /// -1 when there is no timer to stop.
    virtual int StopTimer();

    /// Bracket drawing into the window outside a paint message. Brackets do not nest.
    virtual void BeginDraw();
    virtual void EndDraw();

    /// In the parent's coordinates. A top-level window answers for its client, within the frame.
    virtual mPoint GetPosition() const = 0;
    virtual mSize GetSize() const = 0;
    virtual mRect GetRect() const = 0;

    /// Shows and activates; unless update is 0, also paints as Update does.
    virtual int Show(int update) = 0;
    /// Hides and deactivates.
    virtual int Hide() = 0;
    /// Posts the message that ends the message loop.
    virtual int Quit() = 0;
    virtual int Activate() = 0;
    virtual int Deactivate() = 0;
#ifndef TESSEL_RESTACK_WINDOWS
    virtual int SetFocus() = 0;
    virtual int ReleaseFocus() = 0;
#endif
    virtual int ShowNoActivate() = 0;
    virtual int HideNoDeactivate() = 0;
    virtual int Minimize() = 0;
    virtual int Maximize() = 0;
    virtual int Restore() = 0;
    /// Paints the invalid parts at once; inside a drawing bracket it leaves them to the loop.
    virtual int Update() = 0;

    /// A top-level window moves and sizes its frame.
    virtual int MoveTo(const mPoint& position) = 0;
    virtual int MoveBy(const mVector& offset) = 0;
    virtual int SizeTo(const mSize& size) = 0;
    virtual int SizeBy(const mVector& growth) = 0;
    /// mZTOP or mZBOTTOM.
    virtual int SetZOrder(int where) = 0;
    /// The other window must be a sibling.
    virtual int PlaceBehind(const mWindow& other) = 0;

    /// Offers the message to the application handler, then to the class handler, and returns 0.
    /// Messages from the host's queue reach the two in the opposite order.
    virtual int Dispatch(mMessage& message) = 0;
    /// Sends the message through the host's queue.
    virtual int Post(const mMessage& message) = 0;

    /// Take and give back the mouse, and keep the captured bit. A window also loses both when
    /// another takes the mouse, and when it is not on the screen.
    void CaptureMouse();
    void ReleaseMouse();

    int id = 0; ///< The class code in the high half, a serial number in the low.
    /// The host's window, for a top-level window its client; 0 while there is none.
    std::uint32_t handle = 0;
    int userValue = 0; ///< For the application.
    mString text;
    mLook* look = nullptr;
    mWindow* owner = nullptr; ///< Null for none, and once the owner is deleted.
    mMsgHandler* appHandler = nullptr;
    mMsgHandler* classHandler = nullptr;
    detail::LayoutRecord layoutRecord; ///< Kept by the window that lays it out.

protected:
    /// Takes the text, the style and, if it names one, the look of a description.
    void Describe(const mWindowDesc& desc);
    /// Installs the handler and has the host window made. For a constructor that has delegated to
    /// another, so that the destructor cleans up if a handler throws.
    template <typename HostCall>
    void Create(mMsgHandler* handler, HostCall createHostWindow) {
        // Not a try block, which a program that is compiled without exceptions could not include.
        struct Attempt {
            mMsgHandler*& installed;
            bool finished = false;
            ~Attempt() {
                if (!finished)
                    installed = nullptr; // With mWMGDESWIN it would expect a whole object.
            }
        } attempt{appHandler};
        appHandler = handler;
        createHostWindow();
        attempt.finished = true;
    }
    /// The Dispatch of every window class.
    int OfferToHandlers(mMessage& message);
    /// Enter and leave the children of an owner that is a top-level window.
    void JoinOwner();
    void LeaveOwner();

private:
    mWindow* older_; ///< The next in the chain of all windows.
};
