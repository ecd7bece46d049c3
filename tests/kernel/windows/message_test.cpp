/*
 * Checks how a message is packed, filtered and delivered. A handler's mask decides by the class
 * bits of the code; the queue and a direct Dispatch call the class handler and the application's
 * in opposite orders; and a window under construction gets its create message as a bare ordinal,
 * which no mask holds back.
 */
#include <string>

#include "host/windows/window_creation.h"
#include "kernel/windows/shape_control.h"
#include "tests/support/window_test.h"

namespace {

TEST(Message, ReplacesOneHalfOfAParameter) {
    mMessage message(0, -1, 0x11112222);
    // The low half was set by the -1 and must stay 0xffff.
    message.SetMp1High(0x1234);
    // Only the lower 16 bits count, so 0xabcde becomes 0xbcde and the a doesn't spill into the
    // high half.
    message.SetMp2Low(0xabcde);
    EXPECT_EQ(message.mp1, 0x1234ffff);
    EXPECT_EQ(message.mp2, 0x1111bcde);

    // As 16 bits, -2 is 0xfffe; its sign must not reach the high half.
    message.SetMp1Low(-2);
    message.SetMp2High(0xffff);
    EXPECT_EQ(message.mp1, 0x1234fffe);
    EXPECT_EQ(message.mp2, static_cast<int>(0xffffbcde));
}

TEST(MsgHandler, PassesTheClassesOfItsMask) {
    const struct {
        int mask;
        int code;
        bool passes;
    } cases[] = {
        {mMSGBUTTON1, mWMGMSEBUT1PRS, true},
        {mMSGBUTTON1, mWMGMSEMOV, true},
        {mMSGBUTTON1, mWMGMSEBUT2PRS, false},
        {mMSGMOTION, mWMGMSEMOV, true},
        {mMSGMOTION, mWMGMSEBUT1PRS, false},
        {mMSGEXCHANGE, mWMGNULMSG, true},
        {~0xffff, mWMGNULMSG, false},
        {mMSGCOMMAND, mNOCODE, true},
        {0, mNOCODE, false},
        {0, mWMGCRTWIN, false},
        {0, mOrdinalOf(mWMGCRTWIN), true},
    };
    // A move passes with the button class as well as with the motion class. The create message is
    // refused by a mask of 0 under its full code but passes as a bare ordinal.
    for (const auto& c : cases) {
        mMessage message(c.code, 0, 0);
        // Returns 7, because a refused message yields 0.
        const mMsgHandler handler([](mWindow*, mMessage*) { return 7; }, nullptr, 0, c.mask);
        EXPECT_EQ(handler.Dispatch(nullptr, &message), c.passes ? 7 : 0)
            << std::hex << c.mask << ' ' << c.code;
        EXPECT_EQ(mMsgHandler::Default()->Dispatch(nullptr, &message), 0);
    }
}

using Delivery = WindowTest;

TEST_F(Delivery, TheQueueServesTheClassFirstAndDispatchTheApplication) {
    // Static, so that the handlers can reach it without a capture and still convert to plain
    // functions.
    static std::string order;
    mMsgHandler classHandler([](mWindow*, mMessage*) { return order += 'c', 0; }, nullptr, 0,
                             mMSGCOMMAND);
    mMsgHandler appHandler([](mWindow*, mMessage*) { return order += 'a', 0; }, nullptr, 0,
                           mMSGCOMMAND);
    mStdWindow topLevel(nullptr, {}, &appHandler, 0);
    mShapeControl control(&topLevel, {}, &appHandler);

    for (mWindow* window : std::initializer_list<mWindow*>{&topLevel, &control}) {
        window->classHandler = &classHandler;
        mMessage message(mWMGCMD, 0, 0);
        order.clear();
        EXPECT_EQ(window->Post(message), 0);
        EXPECT_EQ(order, "");
        Settle();
        EXPECT_EQ(window->Dispatch(message), 0);
        // The queue adds "ca" and the Dispatch that follows adds "ac".
        EXPECT_EQ(order, "caac");
    }
}

TEST_F(Delivery, APostedMessageKeepsWholeAddresses) {
    const auto address = reinterpret_cast<mMsgParam>(this);
    // The address and its negation between them fill the upper bits too, so a parameter cut to
    // half its width would show.
    main.Post({mWMGUSRCMD, address, -address});
    // A posted code without its class bits isn't delivered as such: it arrives as mNOCODE.
    main.Post({mOrdinalOf(mWMGCMD), 0, 0});
    Settle();

    ASSERT_EQ(mainLog.messages.size(), 2U);
    EXPECT_EQ(mainLog.messages[0].code, mWMGUSRCMD);
    EXPECT_EQ(mainLog.messages[0].mp1, address);
    EXPECT_EQ(mainLog.messages[0].mp2, -address);
    EXPECT_EQ(mainLog.messages[1].code, mNOCODE);
}

TEST_F(Delivery, TheCreateMessagePassesEveryMaskWhileTheControlIsUnfinished) {
    // A mask of 0 keeps out the other messages, hence the single one recorded below.
    Recorder log(0);
    log.On(mOrdinalOf(mWMGCRTWIN), [&](mWindow& window) {
        // At this point the rectangle is set, but the control has no number yet and its owner
        // doesn't list it.
        EXPECT_EQ(window.id, 0);
        EXPECT_EQ(window.GetRect(), mRect(1, 2, 30, 40));
        EXPECT_EQ(main.children.count, 0);
    });
    const mShapeControl control(&main, {"", {1, 2, 30, 40}}, &log);

    EXPECT_EQ(log.messages.size(), 1U);
    EXPECT_EQ(log.Count(mOrdinalOf(mWMGCRTWIN)), 1);
    // The high half names the kind and the low half follows the owner's: an owner ending in 3
    // gives its first control 4.
    EXPECT_EQ(control.id, mJoinHalves(mIDSHAPECONTROL, mLowHalf(main.id) + 1));
    EXPECT_EQ(main.children.head, &control);
}

TEST_F(Delivery, ATopLevelWindowGetsOneCreateMessage) {
    Recorder log;
    const mStdWindow owned(&main, {}, &log, 0);
    EXPECT_EQ(log.Count(mOrdinalOf(mWMGCRTWIN)), 1);
    EXPECT_EQ(log.Count(mWMGCRTWIN), 0);
    EXPECT_EQ(mHighHalf(owned.id), mIDOWNEDWINDOW);
    EXPECT_EQ(mHighHalf(main.id), mIDMAINWINDOW);
    EXPECT_EQ(owned.hostFlags, mHOSTOWNEDFRAME);
    EXPECT_EQ(main.hostFlags, mHOSTMAINFRAME);
}

} // namespace
