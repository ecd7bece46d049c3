#include "kernel/attributes/brush.h"
#include "kernel/attributes/font_spec.h"
#include "kernel/attributes/pen.h"
#include "kernel/attributes/text_style.h"
#include "kernel/foundation/lasting.h"

namespace {

constinit detail::Lasting<const mPen> kNullPen(0, 0, 0, 0);
constinit detail::Lasting<const mPen> kDefaultPen;

constinit detail::Lasting<const mBrush> kNullBrush(0, 0, 0);
constinit detail::Lasting<const mBrush> kDefaultBrush;

constexpr mTextStyle kNullTextStyle(0, 0, 0, 0);
constexpr mTextStyle kDefaultTextStyle(mRGBBLACK, mRGBWHITE, mALIGNCENTER, mALIGNMIDDLE);

constinit detail::Lasting<const mFontSpec> kNullFontSpec;
constinit detail::Lasting<const mFontSpec> kDefaultFontSpec;

} // namespace

const mPen& mPen::Null() {
    return *kNullPen;
}

const mPen& mPen::Default() {
    return *kDefaultPen;
}

const mBrush& mBrush::Null() {
    return *kNullBrush;
}

const mBrush& mBrush::Default() {
    return *kDefaultBrush;
}

const mTextStyle& mTextStyle::Null() {
    return kNullTextStyle;
}

const mTextStyle& mTextStyle::Default() {
    return kDefaultTextStyle;
}

const mFontSpec& mFontSpec::Null() {
    return *kNullFontSpec;
}

const mFontSpec& mFontSpec::Default() {
    return *kDefaultFontSpec;
}
