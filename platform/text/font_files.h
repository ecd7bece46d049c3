#pragma once

#include <optional>
#include <string>

#include "platform/text/font.h"

namespace platform {

struct FontFile {
    std::string path;
    int index = 0; ///< of the face within the file
};

/// The typeface's Liberation font where the build found it, without a look whether it is still
/// there. None if the environment names a font configuration, which then has the say.
///
/// This spares most runs the reading of Fontconfig's configuration, which would otherwise be the
/// greater part of a program's start.
std::optional<FontFile> UsualFontFile(Typeface typeface);

/// Fontconfig's best match for the typeface: its Liberation font, or a substitute.
std::optional<FontFile> MatchFontFile(Typeface typeface);

} // namespace platform
