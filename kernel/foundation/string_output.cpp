#include <cstdio>
#include <cstring>

#include "kernel/foundation/number_text.h"
#include "kernel/foundation/ratio.h"
#include "kernel/foundation/string.h"
#include "kernel/foundation/text_view.h"

mString& mString::operator<<(int v) {
    return *this << long{v};
}

mString& mString::operator<<(long v) {
    char digits[mNUMBERROOM];
    mIntToDec(digits, v);
    return *this << digits;
}

mString& mString::operator<<(const char* s) {
    const std::size_t used = detail::View(text).size();
    const std::string_view addition = detail::View(s);
    if (addition.empty() || used + addition.size() >= detail::AtLeastZero(length))
        return *this += s;
    // The addition may lie in this very buffer.
    std::memmove(text + used, addition.data(), addition.size() + 1);
    ++revision_;
    return *this;
}

mString& mString::operator<<(const mString& s) {
    return *this += s;
}

mString& mString::operator<<(const mRatio& r) {
    char form[2 * mNUMBERROOM];
    std::snprintf(form, sizeof form, "(%d/%d)", r.num, r.den);
    return *this += form;
}

mString& mString::operator<<(mStrManip manip) {
    char digits[mNUMBERROOM] = "";
    if (manip.letter == mMANIPBINARY) {
        mIntToBin(digits, manip.value);
    } else if (manip.letter == mMANIPHEX) {
        mIntToHex(digits, manip.value);
    } else if (manip.letter == mMANIPTRUNCATE && manip.value >= 0 && manip.value < length) {
        text[manip.value] = '\0';
        ++revision_;
    }
    return *this += digits;
}
