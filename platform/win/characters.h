#pragma once

// Window texts and typed characters are in the default code page, so that text which is typed can
// be drawn. The display speaks Unicode.

#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

std::u32string ToUnicode(std::string_view text);

/// 0 if the code page lacks the character.
BYTE FromUnicode(char32_t character);

} // namespace platform
