#include "kernel/attributes/font_attrs.h"

bool mFontAttrs::operator==(const mFontAttrs& a) const {
    return kind == a.kind && pitch == a.pitch && weight == a.weight && italic == a.italic &&
           widthClass == a.widthClass && family == a.family;
}
