/*
 * Lays the materials out on canvases. The sheet starts as plain card, and a running left and top
 * place each swatch and strip, leaving the card visible in the gaps between them.
 */
#include "tools/artwork/pictures/textures.h"

#include <array>

#include "tools/artwork/pictures/materials.h"

namespace artwork {
namespace {

// Must agree with the sizes below: 3 * 106 + 2 * 2 = 322 across, and 2 * 106 + 4 * 34 - 2 = 346
// down, as no gap follows the last strip.
constexpr int kSheetWidth = 322;
constexpr int kSheetHeight = 346;
constexpr int kSwatchWidth = 106;
constexpr int kSwatchHeight = 104;
constexpr int kStripWidth = 320;
constexpr int kStripHeight = 32;
constexpr int kGap = 2;
constexpr Colour kCard = Rgb(0x1C2330);

// Rows must be equally long, because the outer array needs a single element type.
constexpr std::array kSwatchRows{std::array{Brick, Marble, Planks},
                                 std::array{Water, Wicker, Cobbles}};
constexpr std::array kStrips{Tartan, TreadPlate, Rope, Mosaic};

} // namespace

Canvas TextureSheet() {
    Canvas sheet = Canvas::Shaded(kSheetWidth, kSheetHeight, [](Vec) { return kCard; });
    int top = 0;
    for (const auto& row : kSwatchRows) {
        int left = 0;
        for (const auto material : row) {
            sheet.Paste(Canvas::Shaded(kSwatchWidth, kSwatchHeight, material), left, top);
            left += kSwatchWidth + kGap;
        }
        top += kSwatchHeight + kGap;
    }
    for (const auto material : kStrips) {
        sheet.Paste(Canvas::Shaded(kSheetWidth, kStripHeight, material), 0, top);
        top += kStripHeight + kGap;
    }
    return sheet;
}

Canvas TextureStrip() {
    return Canvas::Shaded(kStripWidth, kStripHeight, Mosaic);
}

} // namespace artwork
