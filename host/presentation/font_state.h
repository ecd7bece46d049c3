#pragma once

// What the parts of the Font Manager share. Not for applications.

#include "kernel/attributes/font_desc.h"
#include "kernel/attributes/font_spec.h"

/// Makes the default font and the two character boxes from the current presentation space's box.
void mFntInitDefault();

namespace detail {

/// Every selection uses this one logical font.
inline constexpr int kLogicalFont = 111;

/// The text attributes in use, and those of the screen at start-up. Unlike an mFontSpec that an
/// application builds, they keep the character box whatever the font.
extern mFontSpec& currentText;
extern mFontSpec& defaultText;

/// The font that a presentation space has when no logical font is selected.
mFontDesc& DefaultFont();

/// Takes the font and the text attributes of the current presentation space as the defaults.
void ReadDefaultText();

/// Sets the box whatever the font.
void ApplyCharBox(const mSize& box);

} // namespace detail
