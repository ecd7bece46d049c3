/*
 * Keeps rendered glyphs by strike, phase and character, so that repeated text need not be rendered
 * again. Select turns a strike into an index, and Find uses that index in its keys, so a Select
 * must come first.
 */
#include "platform/text/glyph_cache.h"

#include "platform/raster/quad.h"

namespace platform {
namespace {

/// What the table and the allocator spend on a glyph.
constexpr std::size_t kOverhead = 96;

} // namespace

void GlyphCache::Select(const Strike& strike) {
    selected_ = std::find(strikes_.begin(), strikes_.end(), strike) - strikes_.begin();
    // Only a new strike that meets a full list gets here. The glyphs must go with the strikes,
    // since their keys hold indices that are about to be given out again.
    if (selected_ == kMaxStrikes) {
        DropGlyphs();
        strikes_.clear();
        selected_ = 0;
    }
    if (selected_ == strikes_.size())
        strikes_.push_back(strike);
}

const GlyphCache::Glyph& GlyphCache::Find(std::uint32_t glyph, Point phase) {
    // Strike 2 with phase (1, 3) gives (2 * 4 + 1) * 4 + 3 = 39 for the upper half. The character
    // fills the lower half.
    const std::uint64_t key = ((selected_ * kPhases + phase.x) * kPhases + phase.y) << 32 | glyph;
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    Glyph rendered = Render(glyph, phase);
    const std::size_t size = rendered.coverage.size() + kOverhead;
    // Room is made before the new glyph goes in, so it is not dropped itself.
    if (bytes_ + size > kBudget)
        DropGlyphs();
    bytes_ += size;
    return glyphs_.emplace(key, std::move(rendered)).first->second;
}

GlyphCache::Glyph GlyphCache::Render(std::uint32_t glyph, Point phase) const {
    const Strike& strike = strikes_[selected_];
    Face& face = Face::Of(strike.typeface);
    Box box = face.Load(glyph, strike, PlaceOf(phase) * (1.0 / kPhases));
    if (box.IsEmpty())
        return {};
    // Rounds the width up to a multiple of kQuadSize. The columns added on the right stay zero
    // unless the outline reaches them.
    box.right = box.left + (box.Width() + kQuadSize - 1) / kQuadSize * kQuadSize;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(box.Width()) * box.Height());
    face.Render(box, coverage.data());
    return {box, std::move(coverage)};
}

void GlyphCache::DropGlyphs() {
    glyphs_.clear();
    bytes_ = 0;
}

} // namespace platform
