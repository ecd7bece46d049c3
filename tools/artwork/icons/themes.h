#pragma once

#include <array>

#include "tools/artwork/icons/icon.h"

namespace artwork {

using Theme = std::array<IconDrawer, 15>;

/// Programs ask for an icon by its number, so the order within a theme is fixed.
Theme SignIcons();
Theme WorldIcons();
Theme DeviceIcons();
Theme OfficeIcons();

} // namespace artwork
