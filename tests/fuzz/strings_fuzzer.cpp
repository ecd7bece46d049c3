// Runs the string functions, the operators of mString and the text iterators on arbitrary texts.

#include <memory>
#include <string>

#include "kernel/foundation/ratio.h"
#include "kernel/foundation/string_functions.h"
#include "kernel/foundation/text_table.h"
#include "tests/fuzz/input.h"

namespace {

/// A size that is really allocated. A negative one costs nothing.
int Room(Input& in) {
    constexpr int kMost = 300;
    // Only the upper end is cut: INT_MAX becomes 300, while -48 passes unchanged.
    return std::min(in.Int(), kMost);
}

/// Null, or a text in a block of just its size, so that the sanitizer sees any step beyond it.
std::unique_ptr<char[]> NewText(Input& in) {
    constexpr int kOneIn = 16;
    // Bytes such as 1, 17 and 33 give null. Spent input reads as 0, so it leads to mStrDup with an
    // empty text instead.
    return std::unique_ptr<char[]>(in.Byte() % kOneIn == 1 ? nullptr : mStrDup(in.Text().c_str()));
}

// Makes null and empty equal, so that the comparisons treat a missing text as one without
// characters.
std::string Copy(const char* text) {
    return text ? text : "";
}

std::string Take(char* text) {
    Require(text != nullptr, "a function gives a text while there is memory");
    // The temporary pointer owns the block and frees it once the returned string has been built
    // from it, so a caller must not use the raw pointer again.
    return std::unique_ptr<char[]>(text).get();
}

void Split(const char* text, Input& in) {
    const char separator = in.Char();
    std::string joined;
    for (int n = 0; n < mCountTokens(text, separator); ++n)
        joined += Take(mToken(text, n, separator)) + separator;
    // Split at the comma, "a,b" is joined as "a,b,", which is the text and one more separator. A
    // text without tokens must be empty to pass.
    Require(joined == Copy(text) || joined == Copy(text) + separator, "tokens make up the text");

    std::string words;
    for (int n = 0; n < mCountWords(text); ++n)
        words += Take(mWord(text, n));
    // Nothing is put between the words: "ab  c" gives "abc", so the count must be 3.
    Require(std::ssize(words) == mCountNonSpace(text), "words hold all but the white space");

    // These indexes may be negative or far past the end, and Take still demands a text for each.
    // The last call asks for item -1 when the count is 0.
    Take(mToken(text, in.Int(), separator));
    Take(mWord(text, in.Int()));
    Take(mQuotedItem(text, in.Int()));
    Take(mQuotedItem(text, mCountQuoted(text) - 1));
}

void Edit(const char* text, Input& in) {
    for (auto* change : {mLower, mUpper, mCapitalize, mReverse})
        Require(std::ssize(Take(change(text))) == mStrLen(text), "the length stays");
    const int start = in.Int();
    const int count = in.Int();
    const std::string part = Take(mSubStr(text, start, count));
    const std::string rest = Take(mDelete(text, start, count));
    // The part and the rest come from the same start and count. If "hello" is divided into "el"
    // and "hlo", inserting at that start must restore it, even when the range lies partly or
    // wholly outside the text.
    Require(Take(mInsert(rest.c_str(), part.c_str(), start)) == Copy(text), "a part fits back in");

    const auto other = NewText(in);
    Take(mInsert(text, other.get(), in.Int()));
    Take(mOverwrite(text, other.get(), Room(in)));
    Take(mRemoveFirst(text, other.get()));
    Take(mReplaceChar(text, in.Char(), in.Char()));
    Take(mSpaceOut(text));
    Take(mTrim(text));
}

void Arrange(const char* text, Input& in) {
    const int width = Room(in);
    const std::string justified = Take(mJustify(text, width, in.Code(mALIGNRIGHT), '.'));
    // A width of 10 demands ten characters, and a width of -5 demands an empty text.
    Require(std::ssize(justified) == std::max(width, 0), "a justified text has the width");
    Take(mPadTo(text, Room(in), in.Char()));
    Take(mShift(text, in.Int(), in.Char()));
    Take(mRepeat(text, Room(in)));
}

/// A text that may lie within the string that is about to be changed.
const char* Tail(const mString& s, Input& in) {
    // For a text of three characters the offset is 0 to 3, where 3 points at the terminator and
    // gives an empty tail.
    return s.text ? s.text + in.Byte() % (mStrLen(s.text) + 1) : nullptr;
}

constexpr int kLetters[] = {mMANIPBINARY, mMANIPHEX, mMANIPTRUNCATE, 0};

// Both strings may be the same object: Build can pick one twice, and Walk passes its table as
// both. A change must therefore cope with a source that it is overwriting or enlarging.
constexpr void (*kChanges[])(mString& s, const mString& other, Input& in) = {
    [](mString& s, const mString&, Input& in) { s = NewText(in).get(); },
    [](mString& s, const mString&, Input& in) { s += mString(Room(in)) << NewText(in).get(); },
    [](mString& s, const mString& other, Input&) { s = other; },
    [](mString& s, const mString& other, Input&) { s = s + other; },
    [](mString& s, const mString& other, Input&) { s << other; },
    [](mString& s, const mString& other, Input& in) { s = Tail(other, in); },
    [](mString& s, const mString& other, Input& in) { s += Tail(other, in); },
    [](mString& s, const mString& other, Input& in) { s << Tail(other, in); },
    [](mString& s, const mString&, Input& in) { s << in.Int() << mWide(in.Int()) * in.Int(); },
    [](mString& s, const mString&, Input& in) { s << in.Point() << in.Rect() << in.Line(); },
    [](mString& s, const mString&, Input& in) {
        s << mRatio{in.Int(), in.Int()};
    },
    [](mString& s, const mString&, Input& in) {
        s << mStrManip{in.OneOf(kLetters), in.Int()};
    },
};

constexpr int kMostRoom = 4096; // Appending a string to itself doubles it.

void Build(const char* text, Input& in) {
    mString strings[] = {text, mString(Room(in))};
    for (int n = in.Byte(); n > 0 && !in.IsSpent(); --n) {
        mString& s = in.OneOf(strings);
        const mString& other = in.OneOf(strings);
        in.OneOf(kChanges)(s, other, in);
        // The length here is the room, not the number of characters. It is 0 exactly when there is
        // no text, and otherwise at least mStrLen.
        Require((s.length == 0) == !s.text && mStrLen(s.text) <= s.length, "the text has room");
        Require((s < other) == (Copy(s.text) < Copy(other.text)), "strings compare as bytes do");
        // Any index at all must be accepted here, and the result is of no interest.
        s[in.Int()];
        if (s.length > kMostRoom)
            return;
    }
}

// Several steps give the table its own line, field or cursor as its new contents, or reach it
// through a base class, at whatever point of a walk the steps before have left it.
constexpr void (*kSteps[])(mTextTable& table) = {
    [](mTextTable& table) { table.FirstLine(); },
    [](mTextTable& table) { table.NextLine(); },
    [](mTextTable& table) { table.FirstField(); },
    [](mTextTable& table) { table.NextField(); },
    [](mTextTable& table) { table.FieldCount(); },
    [](mTextTable& table) { table.Reset(); },
    [](mTextTable& table) { table = table.line; },
    [](mTextTable& table) { table = table.field; },
    [](mTextTable& table) { table = table.NextLine() ? table.cursor : nullptr; },
    [](mTextTable& table) { table.Set(table.field); },
    [](mTextTable& table) { static_cast<mTextLines&>(table).Set(table.line); },
    [](mTextTable& table) { static_cast<mString&>(table).Set(table.line); },
    [](mTextTable& table) { table << table.field << "\n"; },
    [](mTextTable& table) { table = mTextTable(table); },
    [](mTextTable& table) { static_cast<mTextLines&>(table) = mTextLines(table); },
};

void WalkThrough(mTextTable& table) {
    const char* text = table.text;
    int fields = 0;
    for (const char* line = table.FirstLine(); line; line = table.NextLine()) {
        // Tokens count from 0 and lineIndex from 1, so the first line is compared with token 0.
        Require(Take(mToken(text, table.lineIndex - 1, '\n')) == line, "lines come in order");
        for (const char* field = table.FirstField(); field; field = table.NextField())
            ++fields;
    }
    // The number of lines is compared only here, after NextLine has returned null. If FirstLine
    // gives null at once, there must be no tokens either.
    Require(table.lineCount == mCountTokens(text, '\n'), "a walk knows the number of lines");
    Require(fields <= table.FieldCount(), "a walk finds no more fields than were counted");
}

void Walk(const char* text, Input& in) {
    mTextTable table(text);
    // The length is tested before each step, so one change may still overshoot the limit, but no
    // second one starts from there.
    for (int n = in.Byte(); n > 0 && !in.IsSpent() && table.length <= kMostRoom; --n) {
        if (in.Flag())
            in.OneOf(kChanges)(table, table, in);
        else
            in.OneOf(kSteps)(table);
    }
    WalkThrough(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr void (*kUses[])(const char*, Input&) = {Split, Edit, Arrange, Build, Walk};
    Input in(data, size);
    // The first byte picks the function, as 7 % 5 = 2 picks Arrange. The text is read next, and
    // the function gets what remains.
    const auto use = in.OneOf(kUses);
    const auto text = NewText(in);
    use(text.get(), in);
    return 0;
}
