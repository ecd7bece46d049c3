#pragma once

#include <cstdint>

#include "kernel/windows/message_codes.h"

/// A parameter of a message: a number, two 16-bit halves or an address.
using mMsgParam = std::intptr_t;

/// An event on its way to a window. A handler must not keep a pointer to it.
class mMessage {
public:
    constexpr mMessage() = default;
    constexpr mMessage(int code, mMsgParam mp1, mMsgParam mp2) : code(code), mp1(mp1), mp2(mp2) {}
    virtual ~mMessage() = default;

    void Set(int newCode, mMsgParam newMp1, mMsgParam newMp2) { *this = {newCode, newMp1, newMp2}; }

    /// Replace one half of a parameter with the low 16 bits of v. The parameter is an int after.
    void SetMp1Low(int v) { mp1 = mJoinHalves(mHighHalf(mp1), v); }
    void SetMp1High(int v) { mp1 = mJoinHalves(v, mLowHalf(mp1)); }
    void SetMp2Low(int v) { mp2 = mJoinHalves(mHighHalf(mp2), v); }
    void SetMp2High(int v) { mp2 = mJoinHalves(v, mLowHalf(mp2)); }

    constexpr int Class() const { return mClassOf(code); }
    constexpr int Ordinal() const { return mOrdinalOf(code); }

    int code = 0; ///< One of the mWMG codes.
    mMsgParam mp1 = 0;
    mMsgParam mp2 = 0;
};
