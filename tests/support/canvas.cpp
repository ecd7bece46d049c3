/*
 * Gives a test a presentation space whose pixels lie in memory, and turns them into numbers or
 * letters to compare. The space draws through a viewport that holds a bare pointer to the surface,
 * so the surface has to live until the space is closed. The destructor's body closes it, before
 * surface_ is released as a member.
 */
#include "tests/support/canvas.h"

#include <algorithm>
#include <utility>

#include "platform/gpi/viewport.h"

namespace {

// Matches exact colours only, so one that is off by a single bit gives '?'.
char LetterOf(std::uint32_t color) {
    static constexpr std::pair<std::uint32_t, char> kLetters[] = {
        {MemoryCanvas::kBackground, '.'}, {MemoryCanvas::kBlack, 'B'},
        {MemoryCanvas::kWhite, 'W'},      {MemoryCanvas::kRed, 'R'},
        {MemoryCanvas::kGreen, 'G'},      {MemoryCanvas::kBlue, 'U'},
        {MemoryCanvas::kYellow, 'Y'},     {MemoryCanvas::kCyan, 'C'},
        {MemoryCanvas::kMagenta, 'M'},
    };
    for (const auto& [known, letter] : kLetters) {
        if (known == color)
            return letter;
    }
    return '?';
}

} // namespace

MemoryCanvas::MemoryCanvas(int width, int height)
    : surface_(std::make_unique<platform::Surface>(width, height)) {
    auto viewport = std::make_shared<platform::Viewport>();
    viewport->surface = surface_.get();
    viewport->visible = platform::Region(surface_->Bounds());
    space_ = platform::OpenViewportSpace(std::move(viewport));
    Clear();
}

MemoryCanvas::~MemoryCanvas() {
    platform::CloseViewportSpace(space_);
}

int MemoryCanvas::Width() const {
    return surface_->Width();
}

int MemoryCanvas::Height() const {
    return surface_->Height();
}

std::uint32_t MemoryCanvas::At(int x, int y) const {
    // The bounds are tested first, since Row(y)[x] outside them would read memory that is not the
    // surface's.
    return surface_->Bounds().Contains(x, y) ? surface_->Row(y)[x] : kBackground;
}

int MemoryCanvas::DrawnCount() const {
    int count = 0;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x)
            count += IsDrawn(x, y);
    }
    return count;
}

void MemoryCanvas::Clear(std::uint32_t color) {
    for (int y = 0; y < Height(); ++y)
        std::fill_n(surface_->Row(y), Width(), color);
}

std::string MemoryCanvas::Picture() const {
    std::string picture;
    // y points upward, so the top row has the highest index: 3 x 2 pixels give row 1, then row 0,
    // 8 characters in all.
    for (int y = Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Width(); ++x)
            picture += LetterOf(At(x, y));
        picture += '\n';
    }
    return picture;
}
