#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/attributes/color_array.h"
#include "kernel/attributes/pen.h"
#include "kernel/attributes/text_style.h"
#include "tests/support/failing_allocator.h"

namespace {

using Ints = std::vector<int>;

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kGrey = 0x808080;

mColorArray Colors(const Ints& packed) {
    return {static_cast<int>(packed.size()), packed.data()};
}

Ints Packed(const mColorArray& colors) {
    EXPECT_EQ(colors.items == nullptr, colors.count == 0);
    Ints packed(colors.count);
    std::transform(colors.items, colors.items + colors.count, packed.begin(),
                   std::mem_fn(&mColor::Rgb));
    return packed;
}

/// The entries of a new table, which is released; none for null.
Ints Entries(int* table, int count) {
    const std::unique_ptr<int[]> owner(table);
    return table ? Ints(table, table + count) : Ints();
}

/// A map made of runs, each given as its last level and its index.
Ints Runs(std::initializer_list<std::pair<int, int>> runs) {
    Ints map;
    for (const auto& [last, index] : runs)
        map.resize(last + 1, index);
    return map;
}

Ints Members(const mTextStyle& s) {
    return {s.fgColor, s.bgColor, s.hAlign, s.vAlign, s.underline};
}

TEST(Color, KeepsEightBitsOfEachChannel) {
    const mColor c(0x7F123456);
    EXPECT_EQ((Ints{c.red, c.green, c.blue}), (Ints{0x12, 0x34, 0x56}));
    EXPECT_EQ(mColor(-1).Rgb(), mRGBWHITE);
    EXPECT_EQ(mColor(300, -1, 0).Rgb(), 0x2CFF00);
}

TEST(Color, MeasuresLuminanceAndDistance) {
    // The last lies exactly between 7 and 8.
    const mColorArray colors = Colors({mRGBWHITE, 0x010101, kRed, 0x00FF00, kBlue, 0x000C04});
    EXPECT_EQ(Entries(colors.Luminances(), 6), (Ints{255, 1, 76, 150, 29, 7}));
    EXPECT_EQ(mColor().Distance(mColor(mRGBWHITE)), 442);
    EXPECT_EQ(mColor(1, 20, 9).Distance(mColor(3, 17, 3)), 7);
    EXPECT_EQ(mColor(kBlue).LuminanceDistance(mColor(kRed)), 47);
}

TEST(ColorArray, ComparesCountsAndColours) {
    EXPECT_TRUE(mColorArray(-3) == mColorArray());
    EXPECT_TRUE(mColorArray(2) == Colors({0, 0}));
    EXPECT_TRUE(mColorArray(2) != mColorArray(3));
    EXPECT_TRUE(mColorArray(2) != Colors({0, 1}));
}

TEST(ColorArray, TakesItsOwnColours) {
    mColorArray a = Colors({1, 2, 3});
    const mColorArray& same = a;
    EXPECT_EQ(Packed(a = same), (Ints{1, 2, 3}));
    a.Set(2, a.items + 1);
    EXPECT_EQ(Packed(a), (Ints{2, 3}));
}

TEST(ColorArray, BreaksTiesInAFixedOrder) {
    EXPECT_EQ(Colors({kRed, kBlue, kRed}).Nearest(mColor(kRed)), 0);
    EXPECT_EQ(Colors({kBlue, kRed, kRed, kGrey}).Nearest(mColor(kRed)), 2);
    EXPECT_EQ(Colors({mRGBWHITE, 0x0A0A0A, 0x141414}).NearestLuminance(15), 1);
}

TEST(ColorArray, SearchesForAnyInts) {
    const mColorArray colors = Colors({kGrey, mRGBBLACK, kRed, mRGBWHITE});
    EXPECT_EQ(colors.Nearest(256, 0, 0), 2);
    EXPECT_EQ(colors.Nearest(INT_MIN, INT_MIN, INT_MIN), 1);
    EXPECT_EQ(colors.NearestLuminance(INT_MIN), 1);
    EXPECT_EQ(mColorArray().Nearest(1, 2, 3), 0);
    EXPECT_EQ(mColorArray().NearestLuminance(1), 0);
}

TEST(ColorArray, MapsLevelsToGreys) {
    const struct {
        Ints colors;
        int tolerance;
        Ints map;
    } cases[] = {
        {{mRGBBLACK, kGrey, mRGBWHITE}, 0, Runs({{64, 0}, {191, 1}, {255, 2}})},
        {{kRed, mRGBBLACK, mRGBWHITE}, 0, Runs({{37, 1}, {165, 0}, {255, 2}})},
        {{mRGBBLACK, 0x807E82}, 3, Runs({{255, 0}})},
        {{mRGBBLACK, 0x807E82}, 4, Runs({{63, 0}, {255, 1}})},
        {{mRGBBLACK, kGrey}, -1, Runs({{255, 0}})},
        {{}, 0, Runs({{255, 0}})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Entries(Colors(c.colors).GreyMap(c.tolerance), mGREYLEVELS), c.map) << &c - cases;
}

TEST(ColorArray, MapsItsIndexesToAnotherPalette) {
    const mColorArray from = Colors({0x0000C0, 0xE01010, 0x1010FF});
    EXPECT_EQ(Entries(from.IndexMap(Colors({kRed, kBlue})), 3), (Ints{1, 0, 1}));
    EXPECT_EQ(from.IndexMap(mColorArray()), nullptr);
    EXPECT_EQ(mColorArray().IndexMap(from), nullptr);
    EXPECT_EQ(mColorArray().Luminances(), nullptr);
}

TEST(ColorArray, IsLeftEmptyWithoutMemory) {
    const int packed[] = {0, 0};
    const mColorArray source(2);
    const std::function<void(mColorArray&)> changes[] = {
        [&](mColorArray& a) { a.Set(2); },
        [&](mColorArray& a) { a.Set(2, packed); },
        [&](mColorArray& a) { a = mColorArray(source); },
    };
    for (const auto& change : changes) {
        FailEachAllocation([&](AllocationFailure& failure) {
            mColorArray a = Colors({kRed});
            const bool failed = failure.During([&] { change(a); });
            EXPECT_EQ(Packed(a), failed ? Ints() : Packed(source));
        });
    }
}

TEST(ColorArray, GivesNoTableOrABlankOneWithoutMemory) {
    const mColorArray colors = Colors({mRGBBLACK, mRGBWHITE});
    std::vector<Ints> maps;
    FailEachAllocation([&](AllocationFailure& failure) {
        failure.During([&] { maps.push_back(Entries(colors.GreyMap(0), mGREYLEVELS)); });
    });
    FailEachAllocation([&](AllocationFailure& failure) {
        failure.During([&] { maps.push_back(Entries(colors.IndexMap(colors), 2)); });
    });
    EXPECT_EQ(maps, (std::vector{Ints(), Runs({{255, 0}}), Runs({{127, 0}, {255, 1}}), Ints(),
                                 Ints{0, 1}}));
}

TEST(Attributes, ComplementASingleColour) {
    EXPECT_EQ(mPen(kRed), mPen(kRed, 0x00FFFF, mLINESOLID, 1));
    EXPECT_EQ(mBrush(-1), mBrush(-1, mRGBBLACK, mPATSOLID));
    EXPECT_EQ(Members(mTextStyle(kBlue)), (Ints{kBlue, 0xFFFF00, mALIGNLEFT, mALIGNBASELINE, 0}));
}

TEST(Attributes, ShareTheirDefaults) {
    EXPECT_EQ(mPen::Default(), mPen(mRGBBLACK));
    EXPECT_EQ(mBrush::Default(), mBrush(mRGBWHITE));
    EXPECT_EQ(Members(mTextStyle::Default()), (Ints{0, mRGBWHITE, mALIGNCENTER, mALIGNMIDDLE, 0}));
}

TEST(TextStyle, LosesItsUnderlineOnlyWhenSetAsAWhole) {
    mTextStyle style;
    style.underline = mUNDERLINEBG;
    style.SetColors(kRed, kBlue);
    style.SetAlignment(mALIGNRIGHT, mALIGNTOP);
    style.SwapColors();
    EXPECT_EQ(Members(style), (Ints{kBlue, kRed, mALIGNRIGHT, mALIGNTOP, mUNDERLINEBG}));
    style = mBrush(kGrey, kRed, mPATHATCH);
    EXPECT_EQ(Members(style), (Ints{kGrey, kRed, mALIGNLEFT, mALIGNBASELINE, mUNDERLINENONE}));
}

TEST(TextStyle, IsCopiedFromWhatIsABrushAsWell) {
    struct Both : mBrush, mTextStyle {};
    Both both;
    both.underline = mUNDERLINEFG;
    EXPECT_EQ(Members(mTextStyle(kRed) = both), Members(both));
}

} // namespace
