#pragma once

// What the window layer needs of the drawing layer: presentation spaces that draw into a part of a
// surface that the window layer owns.

#include <memory>

#include "platform/raster/region.h"
#include "platform/raster/surface.h"
#include "platform/types.h"

namespace platform {

/// Where a presentation space draws. Its maker may change it between any two drawing calls, as
/// when the window moves or is destroyed, and then counts `revision` up.
struct Viewport {
    Surface* surface = nullptr; ///< null draws nowhere
    POINTL origin{};            ///< the space's (0, 0) on the surface
    Region visible;             ///< the pixels of the surface that may change
    unsigned revision = 0;
    Box damage; ///< grows to hold every pixel drawn; the maker empties it
};

/// A presentation space with default attributes, or the null handle and an error code.
HPS OpenViewportSpace(std::shared_ptr<Viewport> viewport);

/// Destroys a space that OpenViewportSpace made. GpiDestroyPS refuses such a space.
bool CloseViewportSpace(HPS hps);

} // namespace platform
