/*
 * Checks the string functions that return a new text, and those that count items or write numbers.
 * Expected texts stand in tables beside the calls; each case owns its result and remembers its
 * line, so a failed comparison can be traced to its row. The tables dwell on positions and counts
 * outside the text, and one test puts a list of functions through null input and failed
 * allocations alike.
 */
#include <climits>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kernel/foundation/string_functions.h"
#include "tests/support/failing_allocator.h"

namespace {

/// A function's result, which is released here, and what it should be.
struct Case {
    // As a default argument, __builtin_LINE() gives the line of the caller, which is the row in
    // the table.
    Case(char* result, const char* expected, int line = __builtin_LINE())
        : result(result), expected(expected), line(line) {}

    // Releases with delete[], so the functions must allocate with new[].
    std::unique_ptr<char[]> result;
    const char* expected;
    int line;
};

void ExpectTexts(std::initializer_list<Case> cases) {
    // By reference, since the owning pointer cannot be copied. EXPECT_STREQ accepts null and does
    // not take it for an empty text.
    for (const Case& c : cases)
        EXPECT_STREQ(c.result.get(), c.expected) << "line " << c.line;
}

TEST(StringFunctions, Count) {
    // A separator at the end opens no further token, so the two commas of the fifth row give two
    // tokens. The bytes A0 and 85 are not spaces. The quoted count is -1 where the text is no
    // proper list, as with a bare word, two commas running or an open quote.
    const struct {
        const char* text;
        int tokens, words, nonSpace, quoted;
    } cases[] = {
        {nullptr, 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"\t\n\v\f\r ", 1, 0, 0, 0},
        {",", 1, 1, 1, -1},
        {"a,,b", 3, 1, 4, -1},
        {" a, b\xA0\x85,", 2, 2, 6, -1},
        {R"( "a" , "" "b""c",)", 2, 4, 13, 4},
        {R"("a",,"b")", 3, 1, 8, -1},
        {R"("a" "b)", 1, 2, 5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mCountTokens(c.text, ','), c.tokens);
        EXPECT_EQ(mCountWords(c.text), c.words);
        EXPECT_EQ(mCountNonSpace(c.text), c.nonSpace);
        EXPECT_EQ(mCountQuoted(c.text), c.quoted);
    }
}

TEST(StringFunctions, ExtractItems) {
    // An index past the end gives an empty text, not null. A negative one means the first item for
    // mToken but nothing for mWord and mQuotedItem. A bare word stops mQuotedItem, so the item
    // after x is out of reach, yet it accepts a last item without a closing quote, which
    // mCountQuoted rejects.
    ExpectTexts({
        {mToken("a,b,,c", -1, ','), "a"},
        {mToken("a,b,,c", 2, ','), ""},
        {mToken("a,b,,c", 3, ','), "c"},
        {mToken("a,b,,c", 4, ','), ""},
        {mToken("a\xE9z", 1, '\xE9'), "z"},
        {mWord(" one\t\ntwo", 0), "one"},
        {mWord(" one\t\ntwo", 1), "two"},
        {mWord("one two ", 2), ""},
        {mWord("one two", INT_MAX), ""},
        {mWord("one two", -1), ""},
        {mQuotedItem(R"( "a,b" , "" "c")", 0), "a,b"},
        {mQuotedItem(R"( "a,b" , "" "c")", 1), ""},
        {mQuotedItem(R"( "a,b" , "" "c")", 2), "c"},
        {mQuotedItem(R"("a")", 1), ""},
        {mQuotedItem(R"("a")", -1), ""},
        {mQuotedItem(R"("a" x "b")", 0), "a"},
        {mQuotedItem(R"("a" x "b")", 1), ""},
        {mQuotedItem(R"("a" "never closed)", 1), "never closed"},
    });
}

TEST(StringFunctions, SplitATextIntoARangeAndTheRest) {
    // In each row the range and the rest make up the whole text. A count of 0 or less runs to the
    // end. A negative start becomes 0 without shortening the count, so -3 and 2 give "ab". Simply
    // adding start and count would overflow in the rows with INT_MAX.
    const struct {
        int start, count;
        const char *range, *rest;
    } cases[] = {{2, 3, "cde", "abf"},
                 {4, 10, "ef", "abcd"},
                 {-3, 2, "ab", "cdef"},
                 {2, 0, "cdef", "ab"},
                 {6, 1, "", "abcdef"},
                 {1, INT_MAX, "bcdef", "a"},
                 {INT_MAX, INT_MAX, "", "abcdef"},
                 {INT_MIN, INT_MIN, "abcdef", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ", " << c.count);
        ExpectTexts({{mSubStr("abcdef", c.start, c.count), c.range},
                     {mDelete("abcdef", c.start, c.count), c.rest}});
    }
}

TEST(StringFunctions, Edit) {
    // The neighbours of the letter ranges, such as @ and [, and bytes above 127 must stay as they
    // are. A position past the end is pulled back by mInsert, while mOverwrite fills the gap with
    // spaces: position 4 in "ab" needs two.
    ExpectTexts({
        {mLower("@AZ[az\xC9"), "@az[az\xC9"},
        {mUpper("`az{AZ\xE9"), "`AZ{AZ\xE9"},
        {mCapitalize("one tWO\tx-y"), "One TWO\tX-y"},
        {mReverse("abc"), "cba"},
        {mSpaceOut("abc"), "a b c"},
        {mTrim("\t a b\r\n"), "a b"},
        {mTrim(" \v "), ""},
        {mReplaceChar("banana", 'a', 'o'), "bonono"},
        {mRemoveFirst("banana", "an"), "bana"},
        {mRemoveFirst("banana", "x"), "banana"},
        {mRemoveFirst("banana", nullptr), "banana"},
        {mRepeat("ab", 3), "ababab"},
        {mRepeat("ab", -2), ""},
        {mInsert("abc", "XY", 1), "aXYbc"},
        {mInsert("abc", "XY", -1), "XYabc"},
        {mInsert("abc", "XY", INT_MAX), "abcXY"},
        {mInsert(nullptr, "XY", 1), "XY"},
        {mOverwrite("abcd", "XY", -1), "XYcd"},
        {mOverwrite("abcd", "XY", 3), "abcXY"},
        {mOverwrite("ab", "XY", 4), "ab  XY"},
        {mOverwrite("ab", nullptr, 4), "ab  "},
    });
}

TEST(StringFunctions, PlaceATextAmidFill) {
    // Centring two characters in five leaves three to fill, and the odd one goes to the right.
    // Both flags together mean left. A text too long for its width loses its end, even when
    // aligned right. INT_MIN has no positive counterpart, so a shift cannot simply be negated.
    ExpectTexts({
        {mPadTo("ab", 4, '.'), "ab.."},
        {mPadTo("ab", -1, '.'), ""},
        {mPadTo(nullptr, 2, '.'), ".."},
        {mJustify("ab", 5, mALIGNCENTER, '.'), ".ab.."},
        {mJustify("ab", 5, mALIGNRIGHT, '.'), "...ab"},
        {mJustify("ab", 5, mALIGNCENTER | mALIGNRIGHT, '.'), "ab..."},
        {mJustify("abcdef", 3, mALIGNRIGHT, '.'), "abc"},
        {mShift("abcd", 1, '.'), ".abc"},
        {mShift("abcd", -1, '.'), "bcd."},
        {mShift("abcd", INT_MAX, '.'), "...."},
        {mShift("abcd", INT_MIN, '.'), "...."},
    });
}

TEST(StringFunctions, RefuseATextThatAnIntCannotCount) {
    // Four characters 2^30 times make 2^32, which would wrap to 0 in 32 bits.
    ExpectTexts({
        {mRepeat("abcd", 1 << 30), nullptr},
        {mRepeat("", INT_MAX), ""},
        {mOverwrite("ab", "XY", INT_MAX), nullptr},
    });
}

TEST(StringFunctions, TakeNullAsEmptyAndGiveNullWithoutMemory) {
    // The lambdas fix the remaining arguments, so that one loop can call the functions by one
    // signature.
    const std::function<char*(const char*)> functions[] = {
        mStrDup,
        mLower,
        mUpper,
        mCapitalize,
        mReverse,
        mSpaceOut,
        mTrim,
        [](const char* s) { return mToken(s, 1, ' '); },
        [](const char* s) { return mWord(s, 1); },
        [](const char* s) { return mQuotedItem(s, 0); },
        [](const char* s) { return mSubStr(s, 1, 1); },
        [](const char* s) { return mDelete(s, 1, 1); },
        [](const char* s) { return mReplaceChar(s, 'a', 'b'); },
        [](const char* s) { return mRemoveFirst(s, "a"); },
        [](const char* s) { return mRepeat(s, 2); },
        [](const char* s) { return mInsert(s, s, 1); },
        [](const char* s) { return mOverwrite(s, "x", 9); },
        [](const char* s) { return mPadTo(s, mStrLen(s), '.'); },
        [](const char* s) { return mShift(s, 1, '.'); },
    };
    for (const auto& function : functions) {
        SCOPED_TRACE(&function - functions);
        // Null gives an empty text, so that a null result can stand for failure alone.
        ExpectTexts({{function(nullptr), ""}});
        FailEachAllocation([&](AllocationFailure& failure) {
            // Declared outside the failing step, so that the result can be judged and released
            // after it.
            std::unique_ptr<char[]> result;
            const bool failed = failure.During([&] { result.reset(function(R"("a" b)")); });
            EXPECT_EQ(result == nullptr, failed);
        });
    }
}

TEST(NumberText, WritesEachBase) {
    // Hex and binary use 16 bits where these suffice and 32 for larger positive values. Negative
    // values show just their low 16 bits: -0x10002 is FFFEFFFE and gives FFFE.
    const struct {
        int (*write)(char*, int);
        int value;
        std::string text;
    } cases[] = {
        {mIntToDec, 0, "0"},
        {mIntToDec, INT_MIN, "-2147483648"},
        {mIntToHex, 255, "00FF"},
        {mIntToHex, 0xFFFF, "FFFF"},
        {mIntToHex, 0x10000, "00010000"},
        {mIntToHex, -0x10002, "FFFE"},
        {mIntToBin, 5, "0000000000000101"},
        {mIntToBin, -2, "1111111111111110"},
        {mIntToBin, 0x40000001, "01000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        // Must hold 32 binary digits and the terminator.
        char buffer[mNUMBERROOM];
        EXPECT_EQ(c.write(buffer, c.value), std::ssize(c.text));
        EXPECT_EQ(buffer, c.text);
    }
}

} // namespace
