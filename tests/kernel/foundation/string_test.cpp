/*
 * Checks the string class, its stream-like output and the two classes that walk a text by lines
 * and by tab-separated fields. A string's length is the room in its buffer, not the length of its
 * text, and the tests make spare room visible as underscores. A walk begins with FirstLine, and
 * with FirstField within a line; the changes of text tried here must end it. Failing allocations
 * show what each operation keeps or loses.
 */
#include <climits>
#include <functional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "kernel/foundation/ratio.h"
#include "kernel/foundation/string.h"
#include "kernel/foundation/text_table.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"
#include "tests/support/failing_allocator.h"

namespace {

/// The text with an underscore for each character of spare room; "null" for no buffer.
std::string Shown(const mString& s) {
    if (!s.text)
        return s.length == 0 ? "null" : "room without a buffer";
    std::string shown = s.text;
    // Checked before the resize, which would cut a longer text down and hide the error.
    EXPECT_LE(std::ssize(shown), s.length);
    shown.resize(s.length, '_');
    return shown;
}

/// What a loop over the lines sees.
std::string Walk(mTextLines& lines) {
    std::string seen;
    for (const char* line = lines.FirstLine(); line; line = lines.NextLine())
        seen.append(line).append("|");
    return seen;
}

TEST(String, OwnsNoBufferWhenEmpty) {
    for (const mString& s : {mString(), mString(nullptr), mString(""), mString(0), mString(-1),
                             mString(INT_MAX), mString("") + "", mEmptyString()})
        EXPECT_EQ(Shown(s), "null");
    mString s("abc");
    // Assignment takes the text and not the room, so five unused places leave nothing.
    EXPECT_EQ(Shown(s = mString(5)), "null");
}

TEST(String, KeepsSpareRoomInAppendsButNotInCopies) {
    mString roomy(4);
    roomy << "ab";
    EXPECT_EQ(Shown(roomy), "ab__");
    EXPECT_EQ(Shown(mString(roomy)), "ab");
    EXPECT_EQ(Shown(roomy + roomy), "abab");
    // Lengths are added, spare room included: 1 + 4 = 5 places for three characters.
    EXPECT_EQ(Shown(mString("x") += roomy), "xab__");
    // The room grows by the operand even though it would have fitted: 4 + 1 = 5.
    EXPECT_EQ(Shown(roomy += "c"), "abc__");

    const char* const buffer = roomy.text;
    roomy += mString(3);
    EXPECT_EQ(roomy.text, buffer);
}

TEST(String, TakesItsOwnText) {
    mString s("ab");
    const mString& same = s;
    EXPECT_EQ(Shown(s = same), "ab");
    EXPECT_EQ(Shown(s += same), "abab");
    // The source lies inside the buffer being replaced, so it must be copied before that buffer
    // goes.
    EXPECT_EQ(Shown(s = s.text + 1), "bab");
    EXPECT_EQ(Shown(s << s.text), "babbab");

    mString roomy(8);
    roomy << "abc";
    // Appended in place, the first character copied overwrites the source's own terminator, so the
    // length must be settled beforehand.
    EXPECT_EQ(Shown(roomy << roomy.text), "abcabc__");
}

TEST(String, ComparesUnsignedBytes) {
    // The empty string comes first although it has room, and E9 last, which holds only if bytes
    // compare as unsigned.
    const mString ascending[] = {mString(3), "a", "ab", "b", "\xE9"};
    for (const mString& a : ascending) {
        for (const mString& b : ascending) {
            // The array is ascending, so the order of the addresses is the order expected of the
            // strings.
            EXPECT_EQ(std::tuple(a == b, a != b, (a < b), a <= b, (a > b), a >= b),
                      std::tuple(&a == &b, &a != &b, (&a < &b), &a <= &b, (&a > &b), &a >= &b))
                << a.text << " and " << b.text;
        }
    }
    EXPECT_TRUE(mString() == mString(3));
}

TEST(String, IndexesSignedBytes) {
    const mString s("a\xE9");
    // E9 is 233, or -23 as a signed byte; positions outside the text give 0.
    EXPECT_EQ(s[1], -23);
    EXPECT_EQ(s[-1], 0);
    EXPECT_EQ(mString()[0], 0);
}

TEST(String, SurvivesALackOfMemory) {
    // A failed assignment loses the old text, while a failed append keeps it. The point must be
    // written whole or not at all.
    const struct {
        std::function<void(mString&)> change;
        const char *done, *failed;
    } cases[] = {
        {[](mString& s) { s = "new"; }, "new", "null"},
        {[](mString& s) { s = s + "er"; }, "older", "null"},
        {[](mString& s) { s += "er"; }, "older", "old"},
        {[](mString& s) { s << 7; }, "old7", "old"},
        {[](mString& s) { s << mPoint(1, 2); }, "old(1,2)", "old"},
    };
    for (const auto& c : cases) {
        FailEachAllocation([&](AllocationFailure& failure) {
            mString s("old");
            const bool failed = failure.During([&] { c.change(s); });
            EXPECT_EQ(Shown(s), failed ? c.failed : c.done);
        });
    }
    FailEachAllocation([](AllocationFailure& failure) {
        failure.During([&] {
            const mString s(2);
            EXPECT_EQ(Shown(s), failure.Happened() ? "null" : "__");
        });
    });
}

TEST(StringOutput, AppendsInPlaceWhileRoomIsLeftOver) {
    mString s(10);
    const char* const buffer = s.text;
    EXPECT_EQ(Shown(s << "abc" << 123 << static_cast<const char*>(nullptr)), "abc123____");
    EXPECT_EQ(s.text, buffer);
    // Four characters for the last four places do not go in as they are: the room grows by their
    // length to 14.
    EXPECT_EQ(Shown(s << "wxyz"), "abc123wxyz____");
    // A string object is appended as by +=, so the room grows to 15 although four places were
    // free.
    EXPECT_EQ(Shown(s << mString("!")), "abc123wxyz!____");
}

TEST(StringOutput, ObeysManipulators) {
    // Truncating shortens the text but keeps the room. A limit beyond the text or below zero
    // changes nothing, and neither does an unknown code.
    const struct {
        mStrManip manip;
        const char* shown;
    } cases[] = {
        {{mMANIPHEX, 255}, "abc00FF"},
        {{mMANIPBINARY, 5}, "abc0000000000000101"},
        {{mMANIPTRUNCATE, 0}, "___"},
        {{mMANIPTRUNCATE, 2}, "ab_"},
        {{mMANIPTRUNCATE, 4}, "abc"},
        {{mMANIPTRUNCATE, -1}, "abc"},
        {{'X', 1}, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(mString("abc") << c.manip), c.shown);
}

TEST(StringOutput, WritesGeometricValues) {
    EXPECT_EQ(Shown(mString() << mPoint(3, -4) << mRatio(3, 4)), "(3,-4)(3/4)");
    EXPECT_EQ(Shown(mString() << mLine(mPoint(1, 2), mPoint(3, 4))), "((1,2),(3,4))");
    EXPECT_EQ(Shown(mString() << mRect(INT_MIN, INT_MIN + 1, -2, INT_MAX)),
              "(-2147483648,-2147483647,-2,2147483647)");
}

TEST(TextLines, WalksUpToTheFirstEmptyLine) {
    // A line with just a space is not empty and does not stop the walk. A final newline adds
    // nothing to the count, though the index ends at 4. An empty line ends the loop with null, but
    // a further NextLine reaches the "c" behind it.
    const struct {
        const char *text, *seen;
        int lineCount, lineIndex;
        const char* afterwards;
    } cases[] = {
        {nullptr, "", 0, 0, nullptr},
        {"a\n \nccc", "a| |ccc|", 3, 3, nullptr},
        {"a\nb\nc\n", "a|b|c|", 3, 4, nullptr},
        {"a\n\nc", "a|", 3, 2, "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        mTextLines lines(c.text);
        lines.FirstLine();
        EXPECT_EQ(Walk(lines), c.seen);
        EXPECT_EQ(lines.lineCount, c.lineCount);
        EXPECT_EQ(lines.lineIndex, c.lineIndex);
        EXPECT_STREQ(lines.NextLine(), c.afterwards);
    }
}

TEST(TextTable, WalksTheFieldsOfEachLine) {
    mTextTable table("one\ttwo\t\na\t\tb\n\nunreached");
    // Counted over the whole text by its tabs: four of them make five fields, whatever the
    // newlines.
    EXPECT_EQ(table.FieldCount(), 5);
    EXPECT_EQ(table.FirstField(), nullptr);

    // Lines are chosen through the base class, and the table must still recount its fields.
    mTextLines& lines = table;
    lines.FirstLine();
    EXPECT_EQ(table.fieldCount, 2);
    EXPECT_STREQ(table.FirstField(), "one");
    EXPECT_STREQ(table.NextField(), "two");

    lines.NextLine();
    EXPECT_EQ(table.fieldCount, 3);
    EXPECT_EQ(table.NextField(), nullptr);
    EXPECT_STREQ(table.FirstField(), "a");
    // An empty field gives null as well, so null alone does not mean the end of the line.
    EXPECT_EQ(table.NextField(), nullptr);
    EXPECT_STREQ(table.NextField(), "b");
    EXPECT_EQ(table.fieldIndex, 3);
}

TEST(TextTable, StartsAfreshAfterAnAssignmentOrACopy) {
    const mTextTable other("x\ny\nz");
    // Some sources come from the table itself, such as its current line or field, so their text
    // must be taken before the old walk is dropped.
    const struct {
        std::function<void(mTextTable&)> assign;
        int lineCount;
        const char* seen;
    } cases[] = {
        {[&](mTextTable& t) { t = other; }, 3, "x|y|z|"},
        {[&](mTextTable& t) { static_cast<mTextLines&>(t) = other; }, 3, "x|y|z|"},
        {[](mTextTable& t) { t = mTextTable(t); }, 2, "a\tb|c|"},
        {[](mTextTable& t) { t = t.FirstLine(); }, 1, "a\tb|"},
        {[](mTextTable& t) { t = t.FirstField(); }, 1, "a|"},
        {[](mTextTable& t) { t.Set(t.FirstField()); }, 1, "a|"},
        {[](mTextTable& t) { t.Set(t.text); }, 2, "a\tb|c|"},
        {[](mTextTable& t) { static_cast<mTextLines&>(t).Set(t.FirstLine()); }, 1, "a\tb|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seen);
        mTextTable table("a\tb\nc");
        // Leaves the table in the middle of a line, where a walk left over from the old text would
        // show.
        table.FirstLine();
        table.FirstField();
        c.assign(table);
        EXPECT_EQ(std::tuple(table.lineCount, table.lineIndex), std::tuple(c.lineCount, 0));
        EXPECT_EQ(table.NextField(), nullptr);
        EXPECT_EQ(table.fieldCount, 0);
        // Asked before Walk, which starts again and would hide a leftover position.
        EXPECT_EQ(table.NextLine(), nullptr);
        EXPECT_EQ(Walk(table), c.seen);
    }
}

TEST(TextTable, EndsItsWalkAtAnyChangeOfTheText) {
    const struct {
        std::function<void(mString&)> change;
        int lineCount;
        const char* seen;
    } cases[] = {
        {[](mString& s) { s.Set("x"); }, 1, "x|"},
        {[](mString& s) { s = nullptr; }, 0, ""},
        {[](mString& s) { s += s; }, 3, "a\tb|ca\tb|c|"},
        {[](mString& s) { s << "\n"
                            << 7; }, 3, "a\tb|c|7|"},
        {[](mString& s) { s << "\nbeyond the room"; }, 3, "a\tb|c|beyond the room|"},
        {[](mString& s) { s << mStrManip(mMANIPTRUNCATE, 1); }, 1, "a|"},
    };
    const auto change = [](const auto& c, mTextLines& lines) {
        // Truncating to 5 leaves two lines and six spare places. The newline and the 7 then fit
        // into them, while the longer text does not, and both must end the walk.
        lines << "a\tb\nc spare" << mStrManip(mMANIPTRUNCATE, 5);
        lines.FirstLine();
        if (auto* table = dynamic_cast<mTextTable*>(&lines))
            table->FirstField();
        c.change(lines);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seen);
        // Each question gets its own object, since Walk restarts what the other checks look at.
        mTextLines inMidWalk;
        change(c, inMidWalk);
        EXPECT_EQ(inMidWalk.NextLine(), nullptr);

        mTextTable inMidLine;
        change(c, inMidLine);
        EXPECT_EQ(inMidLine.NextField(), nullptr);

        mTextTable restarted;
        change(c, restarted);
        EXPECT_EQ(Walk(restarted), c.seen);
        EXPECT_EQ(restarted.lineCount, c.lineCount);
    }
}

TEST(TextTable, EndsItsWalkWithoutMemory) {
    FailEachAllocation([](AllocationFailure& failure) {
        failure.During([&] {
            // Built inside the failing step, so that the failure may also hit the text itself.
            // Wherever it falls, the field must be null.
            mTextTable table("a\tb");
            table.FirstLine();
            const char* const field = table.FirstField();
            EXPECT_STREQ(field, failure.Happened() ? nullptr : "a");
        });
    });
}

} // namespace
