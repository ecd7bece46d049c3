#include <map>
#include <string>

#include <gtest/gtest.h>

#include "host/windows/code_tables.h"
#include "platform/win.h"

namespace {

class CodeTables : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mWinBuildMsgIndex(), 0);
        ASSERT_EQ(mWinBuildKeyIndex(), 0);
    }

    void TearDown() override {
        mWinFreeMsgIndex();
        mWinFreeKeyIndex();
    }
};

TEST_F(CodeTables, EveryMessageTranslatesBothWaysAndIsNumberedByItsName) {
    std::map<std::string, int> ordinals;
    std::map<int, int> classSizes;
    for (int row = 0; mWinMsgRowPm(row) != mNOCODE; ++row) {
        const int code = mWinMsgRowCode(row);
        EXPECT_GT(mWinMsgRowPm(row), mWinMsgRowPm(row - 1));
        EXPECT_EQ(mWinCodeFromPm(mWinMsgRowPm(row)), code);
        EXPECT_EQ(mWinPmFromCode(code), mWinMsgRowPm(row));
        ordinals[mWinCodeName(code, true)] = mOrdinalOf(code);
        ++classSizes[mClassOf(code)];
    }

    int place = 0;
    for (const auto& entry : ordinals)
        EXPECT_EQ(entry.second, ++place) << entry.first;
    EXPECT_EQ(place, 122);
    const std::map<int, int> expected = {{0x0001, 6}, {0x0002, 6},  {0x0004, 6}, {0x000f, 4},
                                         {0x00f0, 2}, {0x0100, 1},  {0x0200, 4}, {0x0400, 1},
                                         {0x2000, 2}, {0x1000, 72}, {0x4000, 1}, {0x8000, 17}};
    EXPECT_EQ(classSizes, expected);
}

TEST_F(CodeTables, EveryKeyHasThePmCode) {
    for (int key = VK_NULL; key <= VK_ENDDRAG; ++key) {
        EXPECT_EQ(mWinKeyFromVk(key), key);
        EXPECT_EQ(mWinVkFromKey(key), key);
    }
    EXPECT_EQ(mWinKeyFromVk(VK_ENDDRAG + 1), mNOCODE);
    EXPECT_EQ(mWinVkFromKey(-1), mNOCODE);
}

TEST_F(CodeTables, NameWhatTheyHoldAndWhatTheyLack) {
    EXPECT_STREQ(mWinPmName(0x0029, false), "WM_CLOSE");
    EXPECT_STREQ(mWinCodeName(0x0029, false), "mWMGCLS");
    EXPECT_STREQ(mWinPmName(0x2000000a, true), "WM_COMMAND");
    EXPECT_STREQ(mWinVkName(mVKYESC, true), "VK_ESC");
    EXPECT_STREQ(mWinKeyName(VK_NEWLINE, false), "mVKYNEWLIN");

    EXPECT_STREQ(mWinCodeName(0x12345, true), "?ZD=00012345");
    EXPECT_STREQ(mWinPmName(0x0e01, false), "?PM=0E01");
    EXPECT_STREQ(mWinKeyName(0x99, false), "?PM=0099");
    EXPECT_EQ(mWinCodeFromPm(WM_USER + 1), mNOCODE);
    EXPECT_EQ(mWinPmFromCode(mOrdinalOf(mWMGCMD)), mNOCODE);
}

TEST_F(CodeTables, TranslateNothingWithoutTheirIndexes) {
    mWinFreeMsgIndex();
    mWinFreeKeyIndex();
    EXPECT_EQ(mWinCodeFromPm(WM_PAINT), mNOCODE);
    EXPECT_EQ(mWinPmFromCode(mWMGVISUPD), mNOCODE);
    EXPECT_EQ(mWinKeyFromVk(VK_ESC), mNOCODE);
    EXPECT_STREQ(mWinPmName(WM_PAINT, false), "?PM=0023");
}

} // namespace
