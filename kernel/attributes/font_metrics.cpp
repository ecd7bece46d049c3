#include "kernel/attributes/font_metrics.h"

bool mFontMetrics::operator==(const mFontMetrics& m) const {
    return maxCharInc == m.maxCharInc && maxBaselineExt == m.maxBaselineExt &&
           maxAscender == m.maxAscender && maxDescender == m.maxDescender &&
           aveCharWidth == m.aveCharWidth && xHeight == m.xHeight && ascent == m.ascent &&
           emHeight == m.emHeight && charsPer720 == m.charsPer720 && firstChar == m.firstChar &&
           lastChar == m.lastChar;
}
