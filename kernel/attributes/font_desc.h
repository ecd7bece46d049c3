#pragma once

#include "kernel/attributes/font_attrs.h"
#include "kernel/attributes/font_metrics.h"
#include "kernel/foundation/int_array.h"
#include "kernel/foundation/list_node.h"
#include "kernel/foundation/string.h"

/// The elements of mFontDesc::hostSlots.
inline constexpr int mFONTSLOTRECORD = 0; ///< The address of the host's record, which is not owned.
inline constexpr int mFONTSLOTINDEX = 1;  ///< The font's place in the enumeration, counted from 1.
inline constexpr int mFONTSLOTS = 2;

/// The Font Manager's record of one host font.
class mFontDesc : public mListNode {
public:
    mFontDesc() = default;
    explicit mFontDesc(const mString& faceName, const mFontAttrs& attrs = {},
                       const mFontMetrics& metrics = {})
        : faceName(faceName), attrs(attrs), metrics(metrics) {}
    /// The copy is bound to no host font.
    mFontDesc(const mFontDesc& d) : mFontDesc(d.faceName, d.attrs, d.metrics) {}

    /// Unlike a copy, takes the host slots too.
    mFontDesc& operator=(const mFontDesc&) = default;

    mString faceName;
    mFontAttrs attrs;
    mFontMetrics metrics;
    /// Zeros until the Font Manager sets them; empty if there was no memory.
    mIntArray hostSlots{mFONTSLOTS};
};
