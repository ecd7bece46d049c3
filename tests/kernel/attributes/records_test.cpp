/*
 * Checks the value records of fonts and bitmaps: what their equality notices, how they print,
 * which box and baseline a font spec works out, and what passes to a copy or an assignment. Two
 * tables of member pointers drive the record tests, so one loop can alter or fill the members one
 * by one in a fixed order. The last test lets allocations fail and counts which members came out
 * empty.
 */
#include <climits>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "kernel/attributes/bitmap.h"
#include "kernel/attributes/font_desc.h"
#include "kernel/attributes/font_spec.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/printers.h"

namespace {

// The order matters twice: compared members must come first for ComparedMembers, and the print
// test numbers them in the order of output.
constexpr std::uint8_t mFontAttrs::*kCodes[] = {
    &mFontAttrs::kind,   &mFontAttrs::pitch,      &mFontAttrs::weight,
    &mFontAttrs::italic, &mFontAttrs::widthClass, &mFontAttrs::family,
    &mFontAttrs::kind2,  &mFontAttrs::always1,    &mFontAttrs::dbcs};

constexpr int mFontMetrics::*kMeasures[] = {
    &mFontMetrics::maxCharInc,   &mFontMetrics::maxBaselineExt, &mFontMetrics::maxAscender,
    &mFontMetrics::maxDescender, &mFontMetrics::aveCharWidth,   &mFontMetrics::xHeight,
    &mFontMetrics::ascent,       &mFontMetrics::emHeight,       &mFontMetrics::charsPer720,
    &mFontMetrics::firstChar,    &mFontMetrics::lastChar,       &mFontMetrics::breakChar,
    &mFontMetrics::defaultChar};

/// The number of members, from the first on, that the equality notices. No later one may count.
template <typename Record, typename Member, int Count>
int ComparedMembers(Member Record::*const (&members)[Count]) {
    int compared = 0;
    for (int i = 0; i < Count; ++i) {
        // A fresh record keeps the changes apart. The 1 must differ from the member's default, or
        // a compared member would pass for an ignored one.
        Record changed;
        changed.*members[i] = 1;
        if (changed != Record()) {
            // Fails at a gap: if index 2 were ignored and 3 noticed, this would compare 2 with 3.
            EXPECT_EQ(compared++, i);
        }
    }
    return compared;
}

TEST(FontSpec, TakesTheGivenBoxOnlyForAnOutlineFont) {
    const mSize cell(9, 16);
    const mSize box(20, 30);
    mFontDesc font;
    font.metrics.maxCharInc = cell.w;
    font.metrics.maxBaselineExt = cell.h;

    font.attrs.kind = mFONTRASTER;
    EXPECT_EQ(mFontSpec(&font, box, mRIGHT, 0, 0).charBox, cell);
    font.attrs.kind = mFONTOUTLINE;
    EXPECT_EQ(mFontSpec(&font, box, mRIGHT, 0, 0).charBox, box);
    EXPECT_EQ(mFontSpec(&font, mRIGHT, 0, 0).charBox, cell);
}

TEST(FontSpec, TakesNullAsTheDefaultFont) {
    EXPECT_EQ(mFontSpec(nullptr, mRIGHT, 0, 0).charBox, mSize(0, 0));
    mFontSpec spec;
    // Null sets the box to zero despite the one given, but direction, angle and extra are still
    // taken.
    spec.Set(nullptr, mSize(20, 30), mDOWN, 450, 2);
    EXPECT_EQ(spec.charBox, mSize(0, 0));
    EXPECT_EQ(std::tuple(spec.direction, spec.angle, spec.charExtra), std::tuple(mDOWN, 450, 2));
}

TEST(FontSpec, TurnsItsBaselineByDirectionAndAngle) {
    // Angles are tenths of a degree added to the direction, with y pointing up. Left plus 300 is
    // 210 degrees, so a length of 100 gives -86.6 and -50, rounded to -87 and -50. INT_MAX leaves
    // 847 after whole turns, and 270 + 84.7 degrees gives 100 and -9.
    const struct {
        int direction, angle;
        mVector baseline;
    } cases[] = {{mUP, 0, {0, 100}}, {mLEFT, 300, {-87, -50}}, {mDOWN, -300, {-50, -87}},
                 {7, 0, {100, 0}},   {-1, 0, {100, 0}},        {mDOWN, INT_MAX, {100, -9}}};
    for (const auto& c : cases)
        EXPECT_EQ(mFontSpec(nullptr, c.direction, c.angle, 0).BaselineVector(100), c.baseline);
}

TEST(FontRecords, CompareTheirLeadingMembersOnly) {
    EXPECT_EQ(ComparedMembers(kCodes), 6);
    EXPECT_EQ(ComparedMembers(kMeasures), 11);
}

TEST(FontRecords, PrintTheirMembersInOrder) {
    mFontAttrs attrs;
    int next = 8;
    for (const auto code : kCodes)
        attrs.*code = next++;
    mFontMetrics metrics;
    // Puts -2 in firstChar and -1 in lastChar, which print as unsigned, while the measures before
    // them keep their sign.
    next = -11;
    for (const auto measure : kMeasures)
        metrics.*measure = next++;

    std::ostringstream out;
    // Octal is set to show that the records do not depend on the stream's base.
    out << std::oct << attrs << metrics;
    EXPECT_EQ(out.str(), "{08h,09h,0Ah,0Bh,0Ch,0Dh,0Eh,0Fh,10h}"
                         "{-11,-10,-9,-8,-7,-6,-5,-4,-3,4294967294,4294967295,0,1}");
    EXPECT_EQ(out.fill(), ' ');
}

TEST(FontDesc, PassesItsHostSlotsToAnAssignmentButNotToACopy) {
    mFontDesc bound("Helv");
    bound.hostSlots.Exchange(mFONTSLOTINDEX, 7);
    mFontDesc copy(bound);
    EXPECT_STREQ(copy.faceName.text, "Helv");
    EXPECT_EQ(copy.hostSlots.data[mFONTSLOTINDEX], 0);
    // Unlike the copy constructor, assignment takes the slots over too.
    copy = bound;
    EXPECT_EQ(copy.hostSlots.data[mFONTSLOTINDEX], 7);
}

TEST(Bitmap, SharesHandlesAndPixelsWithItsCopyButNotItsLinks) {
    char pixels[4];
    mListNode neighbour;
    mBitmap bitmap("logo", mBitmapFormat(2, 2, 8), pixels);
    bitmap.handles.Exchange(mBMPSLOTBITMAP, 7);
    bitmap.LinkAfter(&neighbour);

    const mBitmap copy(bitmap);
    EXPECT_EQ(copy.handles.data[mBMPSLOTBITMAP], 7);
    EXPECT_EQ(copy.bits, pixels);
    EXPECT_EQ(copy.next, nullptr);
}

TEST(Descriptors, LoseOnlyTheMemberThatFoundNoMemory) {
    const mBitmap bitmap("logo", mBitmapFormat());
    const mFontDesc font("Helv");
    FailEachAllocation([&](AllocationFailure& failure) {
        failure.During([&] {
            const mBitmap b(bitmap.name, bitmap.format);
            const mFontDesc f(font.faceName);
            // Each empty member adds 1. One failed allocation must cost one member and leave the
            // other three filled.
            const int empty = (b.name.length == 0) + (b.handles.count == 0) +
                              (f.faceName.length == 0) + (f.hostSlots.count == 0);
            EXPECT_EQ(empty, failure.Happened() ? 1 : 0);
        });
    });
}

} // namespace
