// Kept apart from the records, so that a program which prints none does not link the streams.

#include <iomanip>
#include <ostream>

#include "kernel/attributes/font_attrs.h"
#include "kernel/attributes/font_metrics.h"

std::ostream& operator<<(std::ostream& out, const mFontAttrs& a) {
    const std::ios::fmtflags flags = out.flags(std::ios::hex | std::ios::uppercase);
    char separator = '{';
    for (const int code : {a.kind, a.pitch, a.weight, a.italic, a.widthClass, a.family, a.kind2,
                           a.always1, a.dbcs}) {
        out.put(separator) << std::setfill('0') << std::setw(2) << code << 'h';
        separator = ',';
    }
    out.flags(flags);
    return out << std::dec << std::setfill(' ') << '}';
}

std::ostream& operator<<(std::ostream& out, const mFontMetrics& m) {
    char separator = '{';
    out.width(0);
    for (const int measure : {m.maxCharInc, m.maxBaselineExt, m.maxAscender, m.maxDescender,
                              m.aveCharWidth, m.xHeight, m.ascent, m.emHeight, m.charsPer720}) {
        out << separator << measure;
        separator = ',';
    }
    for (const int code : {m.firstChar, m.lastChar, m.breakChar, m.defaultChar})
        out << separator << static_cast<unsigned>(code);
    return out << '}';
}
