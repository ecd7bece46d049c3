#pragma once

#include <cstdint>

#include "kernel/windows/window.h"
#include "kernel/windows/window_item.h"

class mBitmap;

/// A list of mWindow nodes.
class mChildList : public mList {};

/// A list of mWindowItem nodes.
class mItemList : public mList {};

/// A top-level window: a frame round a client, which holds controls and items.
///
/// With TESSEL_RESTACK_WINDOWS, Show always raises the window and Hide lowers it, and
/// mSTDCLIPSIBLINGS has no effect.
class mStdWindow : public mWindow {
public:
    /// An object without a host window.
    mStdWindow();
    /// A hidden window whose frame has the parts that the mFRM flags name. The owner and the
    /// handler may be null. If the host refuses, the handles stay 0 and the operations fail.
    mStdWindow(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler, int frameFlags);
    /// The host windows of its controls end with it; the objects stay the application's.
    ~mStdWindow() override;

    /// The look and the class handler that all top-level windows share.
    static mLook* DefaultLook();
    static mMsgHandler* DefaultHandler();
    /// Keeps the state bits, captures the mouse from a press of button 1 (not a double click) to
    /// its release, lays out on a resize and draws the items.
    static int ClassHandler(mWindow* window, mMessage* message);

    mString SetText(const mString& newText) override;
    mPoint GetPosition() const override;
    mSize GetSize() const override;
    mRect GetRect() const override;
    int Show(int update) override;
    int Hide() override;
    int Quit() override;
    int Activate() override;
    int Deactivate() override;
#ifndef TESSEL_RESTACK_WINDOWS
    int SetFocus() override;
    int ReleaseFocus() override;
#endif
    int ShowNoActivate() override;
    int HideNoDeactivate() override;
    int Minimize() override;
    int Maximize() override;
    int Restore() override;
    int Update() override;
    int MoveTo(const mPoint& position) override;
    int MoveBy(const mVector& offset) override;
    int SizeTo(const mSize& size) override;
    int SizeBy(const mVector& growth) override;
    int SetZOrder(int where) override;
    int PlaceBehind(const mWindow& other) override;
    int Dispatch(mMessage& message) override;
    int Post(const mMessage& message) override;

    virtual mPoint GetFramePosition() const;
    virtual mSize GetFrameSize() const;
    virtual mRect GetFrameRect() const;

    /// Move the anchored edges after the client's size has changed. Edges that have crossed
    /// meanwhile come back with the size. What the application moves or sizes goes on from there.
    /// A child that is a top-level window is laid out by its frame.
    virtual void LayoutChildren(const mSize& oldSize, const mSize& newSize);
    virtual void LayoutItems(const mSize& oldSize, const mSize& newSize);

    /// Controls add and remove themselves. Adding what is in the list already changes nothing.
    void AddChild(mWindow* child);
    void RemoveChild(mWindow* child);
    void AddItem(mWindowItem* item);
    void RemoveItem(mWindowItem* item);

    std::uint32_t frame = 0; ///< The host's frame window; 0 while there is none.
    /// Shown with mSTDTILE or mSTDSTRETCH, in place of the look's brush. Not owned.
    mBitmap* background = nullptr;
    mChildList children;
    mItemList items;
};
