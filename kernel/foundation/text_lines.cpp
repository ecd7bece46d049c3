#include "kernel/foundation/text_lines.h"

#include <cstring>
#include <utility>

#include "kernel/foundation/string_functions.h"
#include "kernel/foundation/text_view.h"

namespace {

constexpr char kLineFeed = '\n';

} // namespace

mTextLines::mTextLines(const char* s) : mString(s) {
    Reset();
}

mTextLines::mTextLines(const mString& s) : mTextLines(s.text) {}

mTextLines::mTextLines(const mTextLines& s) : mTextLines(s.text) {}

mTextLines::~mTextLines() {
    delete[] line;
}

char* mTextLines::FirstLine() {
    Reset();
    cursor = text;
    return Advance(kLineFeed, cursor, lineIndex, line);
}

char* mTextLines::NextLine() {
    NoticeChange();
    return Advance(kLineFeed, cursor, lineIndex, line);
}

mTextLines& mTextLines::operator=(const char* s) {
    mString::Set(s);
    Reset();
    return *this;
}

mTextLines& mTextLines::operator=(const mString& s) {
    *this = s.text;
    return *this;
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): a string may be given its own text
mTextLines& mTextLines::operator=(const mTextLines& s) {
    *this = s.text;
    return *this;
}

void mTextLines::Reset() {
    walkedRevision_ = Revision();
    lineCount = mCountTokens(text, kLineFeed);
    lineIndex = 0;
    cursor = nullptr;
    delete[] std::exchange(line, nullptr);
}

void mTextLines::NoticeChange() {
    if (walkedRevision_ != Revision())
        Reset();
}

char* mTextLines::Advance(char separator, char*& from, int& index, char*& piece) {
    delete[] std::exchange(piece, nullptr);
    if (!from)
        return nullptr;
    char* const end = std::strchr(from, separator);
    const std::string_view found = end ? std::string_view(from, end) : std::string_view(from);
    if (!found.empty())
        piece = detail::Joined(found);
    ++index;
    from = end ? end + 1 : nullptr;
    return piece;
}
