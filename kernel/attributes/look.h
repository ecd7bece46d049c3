#pragma once

#include "kernel/attributes/draw_attrs.h"

/// The visual states that windows ask their looks about.
inline constexpr int mLOOKACTIVE = 0;
inline constexpr int mLOOKINACTIVE = 2;
inline constexpr int mLOOKHIGHLIGHTED = 4;

/// The type codes of looks: the window kinds that the framework uses, and that of an mAttrHolder.
inline constexpr int mKINDSTDWINDOW = 1;
inline constexpr int mKINDSELECTOR = 5;
inline constexpr int mKINDCONTROL = 7;
inline constexpr int mKINDATTRHOLDER = 13;

/// What a window asks for its attributes. No window owns its look, which must outlive it.
///
/// This base answers with the shared default attributes in every state.
class mLook {
public:
    constexpr explicit mLook(int typeCode) : typeCode(typeCode) {}
    virtual ~mLook() = default;

    /// The answers stay the look's own: copy what is to be kept.
    virtual const mPen& Pen(int state) const;
    virtual const mBrush& Brush(int state) const;
    virtual const mTextStyle& TextStyle(int state) const;
    virtual const mFontSpec& FontSpec(int state) const;

    int typeCode;
};

/// The look of a kind of window, from the look table. Where the table has no entry, as outside a
/// session, it answers as the base does.
class mKindLook : public mLook {
public:
    constexpr explicit mKindLook(int kind) : mLook(kind) {}

    const mPen& Pen(int state) const override;
    const mBrush& Brush(int state) const override;
    const mTextStyle& TextStyle(int state) const override;
    const mFontSpec& FontSpec(int state) const override;
};

/// A look of the application's own, the same in every state.
class mAttrHolder : public mLook {
public:
    constexpr explicit mAttrHolder(const mDrawAttrs& attrs)
        : mLook(mKINDATTRHOLDER), attrs(attrs) {}

    const mPen& Pen(int /*state*/) const override { return attrs; }
    const mBrush& Brush(int /*state*/) const override { return attrs; }
    const mTextStyle& TextStyle(int /*state*/) const override { return attrs; }
    const mFontSpec& FontSpec(int /*state*/) const override { return attrs; }

    mDrawAttrs attrs;
};
