#pragma once

#include "kernel/windows/message.h"

class mWindow;

/// Reacts to a message. The framework ignores the result.
using mMsgFunc = int (*)(mWindow* window, mMessage* message);

/// A callback, and the classes of message that it wants. It must outlive the windows that use it.
class mMsgHandler {
public:
    constexpr mMsgHandler() = default;
    constexpr mMsgHandler(mMsgFunc func, void* data, int value, int mask)
        : func(func), data(data), value(value), mask(mask) {}
    virtual ~mMsgHandler() = default;

    /// A shared handler that passes nothing.
    static mMsgHandler* Default();

    void Set(mMsgFunc newFunc, void* newData, int newValue, int newMask);

    /// The callback's result if the message's class shares a bit with the mask or is 0. Otherwise,
    /// and without a callback, 0.
    int Dispatch(mWindow* window, mMessage* message) const;

    mMsgFunc func = nullptr;
    void* data = nullptr; ///< For the application.
    int value = 0; ///< For the application; in a class handler, the class's timer identifier.
    int mask = 0;  ///< A set of mMSG classes.
};
