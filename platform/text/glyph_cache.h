#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/text/face.h"

namespace platform {

/// Rendered glyphs. When they outgrow the budget all are dropped, and those still in use come back.
class GlyphCache {
public:
    static constexpr std::size_t kBudget = std::size_t{512} * 1024;

    /// A glyph's origin can lie on these parts of a pixel, each way.
    static constexpr int kPhases = 4;

    struct Glyph {
        Box box; ///< counted from the pixel of its origin
        std::vector<std::uint8_t> coverage;
    };

    /// Chooses the strike that Find looks in.
    void Select(const Strike& strike);

    /// The glyph with its origin that many phases into a pixel. Valid until the next call.
    const Glyph& Find(std::uint32_t glyph, Point phase);

    /// About as much memory as the cache holds.
    std::size_t ByteCount() const { return bytes_; }

private:
    static constexpr std::size_t kMaxStrikes = 256;

    Glyph Render(std::uint32_t glyph, Point phase) const;
    void DropGlyphs();

    std::vector<Strike> strikes_;
    std::size_t selected_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::size_t bytes_ = 0;
};

} // namespace platform
