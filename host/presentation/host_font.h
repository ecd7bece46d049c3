#pragma once

// Between the GPI's descriptions of a font and the kernel's.

#include "kernel/attributes/font_desc.h"
#include "platform/gpi.h"

/// The codes of mFontAttrs for the GPI's classes.
int mFntWeightCode(int weightClass);
int mFntWidthCode(int widthClass);
int mFntFamilyCode(const PANOSE& panose);

mFontAttrs mFntAttrsFromHost(const FONTMETRICS& host);
mFontMetrics mFntMetricsFromHost(const FONTMETRICS& host);

/// A new record that asks the GPI for just that font, the caller's to delete; null without memory.
[[nodiscard]] FATTRS* mFntMakeFattrs(const FONTMETRICS& host);

/// The record kept with an enumerated font; null for any other.
FATTRS* mFntHostAttrs(const mFontDesc* font);
