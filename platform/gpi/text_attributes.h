#pragma once

#include <map>
#include <optional>

#include "platform/gpi.h"
#include "platform/text/layout.h"

namespace platform {

struct LogicalFont {
    const Font* font = &DefaultFont();
    std::optional<CodePage> codePage = {}; ///< none for that of the space
};

/// What a space knows of text, as its callers gave it.
struct TextAttributes {
    TextStyle Style() const;

    CodePage codePage = CodePage::Multilingual;
    std::map<LONG, LogicalFont> fonts;
    LONG selected = LCID_DEFAULT;
    SIZEF box{kDefaultEm * FIXED_ONE, kDefaultEm* FIXED_ONE};
    GRADIENTL angle{1, 0};
    LONG direction = CHDIRN_DEFAULT;
    FIXED extra = 0;
    FIXED breakExtra = 0;
};

} // namespace platform
