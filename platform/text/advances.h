#pragma once

#include <optional>

#include "platform/text/font.h"

namespace platform {

/// The advance that a typeface has for a character, in ems, whichever font file serves. A line is
/// therefore as long in a substitute as in the Liberation font. None for the rare characters, those
/// beyond Latin-1, of the proportional typefaces.
std::optional<double> StandardAdvance(Typeface typeface, char32_t unicode);

} // namespace platform
