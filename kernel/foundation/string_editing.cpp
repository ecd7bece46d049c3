/*
 * Builds edited copies of texts and leaves the sources as they are. Each function gives a new
 * buffer that the caller must delete[], or null when there is no memory. Most describe the result
 * through a few helpers: Joined for pieces put end to end, Generated for text computed character
 * by character, and Placed for a piece set amid fill characters. Positions below 0 count as 0.
 */
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "kernel/foundation/string_functions.h"
#include "kernel/foundation/text_view.h"
#include "kernel/foundation/wide_math.h"

using detail::After;
using detail::AtLeastZero;
using detail::Joined;
using detail::NewText;
using detail::View;

namespace {

// The standard library's case functions follow the locale; these must not.
char Lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Raised(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// A new text whose character i is characterAt(i).
template <typename Function>
char* Generated(std::size_t size, Function characterAt) {
    char* const result = NewText(size);
    // Without a buffer the loop does not run, and the null goes back to the caller.
    for (std::size_t i = 0; result && i < size; ++i)
        result[i] = characterAt(i);
    return result;
}

/// A new text with each character replaced by change(character).
template <typename Function>
char* Mapped(const char* text, Function change) {
    return Generated(View(text).size(), [&](std::size_t i) { return change(text[i]); });
}

/// A new text of width characters: as much as fits of the piece, from offset on, amid fill.
char* Placed(std::string_view piece, std::size_t offset, std::size_t width, char fill) {
    char* const result = NewText(width);
    if (result) {
        // The fill goes in first and the piece over it, so whatever the piece does not reach is
        // already padded.
        std::fill_n(result, width, fill);
        // An offset at or past the width leaves only fill; without the test the unsigned
        // difference would wrap.
        if (offset < width)
            piece.copy(result + offset, width - offset);
    }
    return result;
}

/// The number of characters that the count of mSubStr and mDelete stands for.
std::size_t Reach(int count) {
    // A count below 1 means everything to the end: from "hello" at 2, mSubStr then gives "llo" and
    // mDelete gives "he".
    return count < 1 ? std::string_view::npos : count;
}

char* Without(std::string_view text, std::size_t start, std::size_t count) {
    // With start 2 and count 3, "abcdef" keeps "ab" and "f".
    return Joined(text.substr(0, start), After(After(text, start), count));
}

} // namespace

char* mNewEmpty() {
    return NewText(0);
}

char* mStrDup(const char* text) {
    return Joined(View(text));
}

char* mSubStr(const char* text, int start, int count) {
    return Joined(After(View(text), AtLeastZero(start)).substr(0, Reach(count)));
}

char* mDelete(const char* text, int start, int count) {
    return Without(View(text), AtLeastZero(start), Reach(count));
}

char* mLower(const char* text) {
    return Mapped(text, Lowered);
}

char* mUpper(const char* text) {
    return Mapped(text, Raised);
}

char* mCapitalize(const char* text) {
    return Generated(View(text).size(), [&](std::size_t i) {
        // Only the first letter of each word is raised and the others stay as they are, so "hello
        // wORLD" becomes "Hello WORLD".
        return i == 0 || detail::IsSpace(text[i - 1]) ? Raised(text[i]) : text[i];
    });
}

char* mReverse(const char* text) {
    const std::size_t size = View(text).size();
    return Generated(size, [&](std::size_t i) { return text[size - 1 - i]; });
}

char* mSpaceOut(const char* text) {
    const std::size_t size = View(text).size();
    // Even places take the characters and odd ones the blanks, so "abc" fills 5 places as "a b c".
    // The empty text is set apart because 2 * 0 - 1 would wrap to a huge size.
    return Generated(size == 0 ? 0 : 2 * size - 1,
                     [&](std::size_t i) { return i % 2 == 0 ? text[i / 2] : ' '; });
}

char* mTrim(const char* text) {
    std::string_view core = detail::SkipSpace(View(text));
    // A text of nothing but space is already empty here, and back() must not be called on it.
    while (!core.empty() && detail::IsSpace(core.back()))
        core.remove_suffix(1);
    return Joined(core);
}

char* mReplaceChar(const char* text, char a, char b) {
    return Mapped(text, [&](char c) { return c == a ? b : c; });
}

char* mRemoveFirst(const char* text, const char* sub) {
    // When sub does not occur, find gives npos; the part before it is then the whole text and
    // nothing follows, so the result is a plain copy.
    return Without(View(text), View(text).find(View(sub)), View(sub).size());
}

char* mRepeat(const char* text, int n) {
    const std::size_t size = View(text).size();
    // An empty text makes the total size 0, so the remainder by size is never taken.
    return Generated(size * AtLeastZero(n), [&](std::size_t i) { return text[i % size]; });
}

char* mInsert(const char* text, const char* ins, int pos) {
    // A position past the end is cut to the text's length, which makes the insertion an append.
    const std::string_view head = View(text).substr(0, AtLeastZero(pos));
    const std::string_view middle = View(ins);
    const std::string_view tail = After(View(text), head.size());
    // NewText joins the first two pieces and has room for all three; the tail is copied in behind
    // them.
    char* const result = NewText(head.size() + middle.size() + tail.size(), head, middle);
    if (result)
        tail.copy(result + head.size() + middle.size(), tail.size());
    return result;
}

char* mOverwrite(const char* text, const char* with, int pos) {
    // Null gives an empty text whatever the patch holds, whereas an empty text that is not null
    // still receives the patch.
    if (!text)
        return mNewEmpty();
    const std::string_view patch = View(with);
    const std::size_t start = AtLeastZero(pos);
    // The result reaches to the end of the text or of the patch, whichever is further, and blanks
    // fill a gap between them: "ab" with "XY" at 4 gives "ab", two blanks and "XY".
    char* const result = Placed(text, 0, std::max(View(text).size(), start + patch.size()), ' ');
    if (result)
        patch.copy(result + start, patch.size());
    return result;
}

char* mPadTo(const char* text, int n, char fill) {
    // A text longer than n is cut to n characters.
    return mJustify(text, n, mALIGNLEFT, fill);
}

char* mJustify(const char* text, int width, int type, char fill) {
    const std::string_view piece = View(text).substr(0, AtLeastZero(width));
    const std::size_t spare = AtLeastZero(width) - piece.size();
    // An odd spare character goes to the right when centred: "abcd" in a width of 7 has 3 to spare
    // and starts at 1. A type that is neither right nor centre aligns left.
    const std::size_t offset = type == mALIGNRIGHT ? spare : type == mALIGNCENTER ? spare / 2 : 0;
    return Placed(piece, offset, AtLeastZero(width), fill);
}

char* mShift(const char* text, int n, char fill) {
    const std::string_view all = View(text);
    // Gap gives the distance to 0 without negating n, which would overflow for the smallest int.
    // Shifting "abcde" by -2 keeps "cde" and fills two places at the end; by 2 it fills two places
    // in front and drops "de".
    const std::string_view kept = n < 0 ? After(all, detail::Gap(n, 0)) : all;
    return Placed(kept, AtLeastZero(n), all.size(), fill);
}
