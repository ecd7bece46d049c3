/*
 * Draws all themes into one row, left to right, so the order of the themes and of their drawers
 * sets each icon's position.
 */
#include "tools/artwork/icons/strip.h"

#include "tools/artwork/icons/themes.h"

namespace artwork {

Canvas IconStrip(int size) {
    const std::array themes{SignIcons(), WorldIcons(), DeviceIcons(), OfficeIcons()};
    // With 4 themes of 15, a size of 16 gives 960 by 16 pixels.
    Canvas strip(size * static_cast<int>(themes.size() * themes.front().size()), size);
    int left = 0;
    for (const Theme& theme : themes) {
        for (const IconDrawer draw : theme) {
            // A fresh icon for each drawer keeps pixels and the clipping interior from carrying
            // over.
            Icon icon(size);
            draw(icon);
            strip.Paste(icon.Picture(), left, 0);
            left += size;
        }
    }
    return strip;
}

} // namespace artwork
