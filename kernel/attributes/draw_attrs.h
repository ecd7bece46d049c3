#pragma once

#include "kernel/attributes/brush.h"
#include "kernel/attributes/font_spec.h"
#include "kernel/attributes/pen.h"
#include "kernel/attributes/text_style.h"

/// A pen, a brush, a text style and a font specification at once. It can be passed wherever one of
/// the four is wanted.
class mDrawAttrs : public mPen, public mBrush, public mTextStyle, public mFontSpec {
public:
    constexpr mDrawAttrs() = default;
    constexpr mDrawAttrs(const mPen& pen, const mBrush& brush, const mTextStyle& style,
                         const mFontSpec& spec)
        : mPen(pen), mBrush(brush), mTextStyle(style), mFontSpec(spec) {}

    void Set(const mPen& pen, const mBrush& brush, const mTextStyle& style, const mFontSpec& spec) {
        *this = mDrawAttrs(pen, brush, style, spec);
    }
};
