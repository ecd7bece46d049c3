#pragma once

#include <string>

#include "tools/artwork/paint/palette.h"

namespace artwork {

enum class BmpKind {
    kPlain,    ///< An ordinary file, which any viewer reads.
    kIconStrip ///< Marked as a row of square icons, with the clear entry as transparent.
};

/// False if the file could not be written whole.
bool WriteBmp(const std::string& path, const IndexedPicture& picture, BmpKind kind);

} // namespace artwork
