#include "kernel/foundation/text_table.h"

#include <utility>

#include "kernel/foundation/string_functions.h"

namespace {

constexpr char kTab = '\t';

} // namespace

mTextTable::mTextTable(const char* s) : mTextLines(s) {}

mTextTable::mTextTable(const mString& s) : mTextLines(s) {}

mTextTable::mTextTable(const mTextTable& s) : mTextTable(s.text) {}

mTextTable::~mTextTable() {
    delete[] field;
}

char* mTextTable::FirstLine() {
    mTextLines::FirstLine();
    ResetFields();
    return line;
}

char* mTextTable::NextLine() {
    mTextLines::NextLine();
    ResetFields();
    return line;
}

char* mTextTable::FirstField() {
    NoticeChange();
    ResetFields();
    fieldCursor = line;
    return Advance(kTab, fieldCursor, fieldIndex, field);
}

char* mTextTable::NextField() {
    NoticeChange();
    // The base class may have released the line, into which the cursor points, without telling us.
    if (!line)
        ResetFields();
    return Advance(kTab, fieldCursor, fieldIndex, field);
}

mTextTable& mTextTable::operator=(const char* s) {
    mTextLines::operator=(s);
    ResetFields();
    return *this;
}

mTextTable& mTextTable::operator=(const mString& s) {
    *this = s.text;
    return *this;
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): a string may be given its own text
mTextTable& mTextTable::operator=(const mTextTable& s) {
    *this = s.text;
    return *this;
}

int mTextTable::FieldCount() {
    int total = 0;
    for (const char* row = FirstLine(); row; row = NextLine())
        total += mCountTokens(row, kTab);
    return total;
}

void mTextTable::ResetFields() {
    fieldCount = mCountTokens(line, kTab);
    fieldIndex = 0;
    fieldCursor = nullptr;
    delete[] std::exchange(field, nullptr);
}
