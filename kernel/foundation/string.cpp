/*
 * Manages the buffer of an owned text. Every replacement of the buffer goes through Adopt, which
 * frees the old one, records the new room and advances the revision. Callers build the new buffer
 * first, so the source may lie inside the old one.
 */
#include "kernel/foundation/string.h"

#include <cstddef>

#include "kernel/foundation/lasting.h"
#include "kernel/foundation/string_functions.h"
#include "kernel/foundation/text_view.h"

using detail::NewText;
using detail::View;

namespace {

// Outlives the static objects whose destructors may still refer to the shared empty string.
constinit detail::Lasting<const mString> kEmpty;

} // namespace

mString::mString(int n) {
    if (n > 0)
        Adopt(NewText(n), n);
}

mString::mString(const char* s) {
    Set(s);
}

mString::mString(const mString& s) : mString(s.text) {}

mString::~mString() {
    delete[] text;
}

void mString::Set(const char* s) {
    // Setting a string to its own buffer, or null over null, changes nothing, not even the
    // revision.
    if (s == text)
        return;
    const int count = mStrLen(s);
    Adopt(count > 0 ? mStrDup(s) : nullptr, count);
}

mString& mString::operator=(const char* s) {
    Set(s);
    return *this;
}

mString& mString::operator=(const mString& s) {
    if (this != &s)
        Set(s.text);
    return *this;
}

mString& mString::operator+=(const char* s) {
    return Append(s, mStrLen(s));
}

mString& mString::operator+=(const mString& s) {
    return Append(s.text, s.length);
}

mString mString::operator+(const char* s) const {
    mString sum;
    // The sum gets exactly the room its text needs, unlike an append, which carries spare room
    // along.
    const std::size_t count = View(text).size() + View(s).size();
    if (count > 0)
        sum.Adopt(NewText(count, View(text), View(s)), static_cast<int>(count));
    return sum;
}

mString mString::operator+(const mString& s) const {
    return *this + s.text;
}

signed char mString::operator[](int i) const {
    return static_cast<signed char>(i >= 0 && i < length ? text[i] : '\0');
}

int mString::Compare(const mString& s) const {
    return View(text).compare(View(s.text));
}

mString& mString::Append(const char* s, int addedRoom) {
    if (View(s).empty())
        return *this;
    // Counts room, not text: "ab" in a room of 10 with "cde" appended gets a room of 13.
    const std::size_t room = static_cast<std::size_t>(length) + addedRoom;
    // Without memory the old buffer, its room and the revision all stay.
    if (char* const buffer = NewText(room, View(text), View(s)))
        Adopt(buffer, static_cast<int>(room));
    return *this;
}

void mString::Adopt(char* buffer, int room) {
    delete[] text;
    text = buffer;
    length = buffer ? room : 0;
    ++revision_;
}

const mString& mEmptyString() {
    return *kEmpty;
}
