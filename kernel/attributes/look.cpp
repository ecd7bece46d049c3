#include "kernel/attributes/look.h"

#include "host/presentation/look_table.h"

const mPen& mLook::Pen(int /*state*/) const {
    return mPen::Default();
}

const mBrush& mLook::Brush(int /*state*/) const {
    return mBrush::Default();
}

const mTextStyle& mLook::TextStyle(int /*state*/) const {
    return mTextStyle::Default();
}

const mFontSpec& mLook::FontSpec(int /*state*/) const {
    return mFontSpec::Default();
}

const mPen& mKindLook::Pen(int state) const {
    const mPen* entry = mPsLookPen(typeCode, state);
    return entry ? *entry : mLook::Pen(state);
}

const mBrush& mKindLook::Brush(int state) const {
    const mBrush* entry = mPsLookBrush(typeCode, state);
    return entry ? *entry : mLook::Brush(state);
}

const mTextStyle& mKindLook::TextStyle(int state) const {
    const mTextStyle* entry = mPsLookTextStyle(typeCode, state);
    return entry ? *entry : mLook::TextStyle(state);
}

const mFontSpec& mKindLook::FontSpec(int state) const {
    const mFontSpec* entry = mPsLookFontSpec(typeCode, state);
    return entry ? *entry : mLook::FontSpec(state);
}
