#include <cstdio>

#include "kernel/foundation/number_text.h"
#include "kernel/foundation/string.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"

namespace {

/// Appends the whole form in one step, so that a lack of memory cannot leave half of it.
template <typename... Ints>
mString& AppendForm(mString& s, const char* format, Ints... values) {
    char form[sizeof...(values) * mNUMBERROOM];
    std::snprintf(form, sizeof form, format, values...);
    return s += form;
}

} // namespace

mString& mString::operator<<(const mPoint& p) {
    return AppendForm(*this, "(%d,%d)", p.x, p.y);
}

mString& mString::operator<<(const mRect& r) {
    return AppendForm(*this, "(%d,%d,%d,%d)", r.x1, r.y1, r.x2, r.y2);
}

mString& mString::operator<<(const mLine& l) {
    return AppendForm(*this, "((%d,%d),(%d,%d))", l.p1.x, l.p1.y, l.p2.x, l.p2.y);
}
