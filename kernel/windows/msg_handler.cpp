/*
 * Filters messages by class before they reach a callback.
 */
#include "kernel/windows/msg_handler.h"

#include "kernel/foundation/lasting.h"

mMsgHandler* mMsgHandler::Default() {
    static detail::Lasting<mMsgHandler> handler;
    return &*handler;
}

void mMsgHandler::Set(mMsgFunc newFunc, void* newData, int newValue, int newMask) {
    *this = {newFunc, newData, newValue, newMask};
}

int mMsgHandler::Dispatch(mWindow* window, mMessage* message) const {
    if (func == nullptr)
        return 0;
    const int messageClass = message->Class();
    // Class 0 passes whatever the mask, even a mask of 0, so the callback cannot opt out of such
    // messages.
    return messageClass == 0 || (messageClass & mask) != 0 ? func(window, message) : 0;
}
