#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/gpi.h"
#include "tests/support/canvas.h"
#include "tests/support/dice.h"

/// A canvas with the Gpi calls in short form.
class Drawing : public MemoryCanvas {
public:
    using MemoryCanvas::MemoryCanvas;

    void Move(POINTL to) const { GpiMove(Space(), &to); }
    void Line(POINTL to) const { GpiLine(Space(), &to); }
    void Pen(LONG type, int width) const;
    void Xor() const;
    void Clip(const std::vector<RECTL>& rects) const;
    POINTL Position() const;

    void Polyline(const std::vector<POINTL>& points) const;
    void Polygon(const std::vector<POINTL>& points) const;
    void Box(LONG control, POINTL from, POINTL to) const;
    void Ellipse(LONG control, POINTL center, POINTL radii) const;

    /// Angles are tenths of a degree. `Arc` draws from the current position, `LoneArc` does not.
    void Arc(POINTL center, POINTL radii, int start, int sweep) const;
    void LoneArc(POINTL center, POINTL radii, int start, int sweep) const;
    void Pie(POINTL center, POINTL radii, int start, int sweep) const;

    /// Selects the raster font of that height, or for 0 the outline font.
    LONG Font(std::string_view name, LONG height = 0) const;
    void Text(POINTL at, std::string_view text) const;

    std::vector<std::uint32_t> Pixels() const;

    /// Whether every pixel drawn on the other canvas is drawn here.
    bool Holds(const Drawing& other) const;
};

/// The code that a call leaves, provided that it also answers with `failure`.
template <typename Result>
ERRORID ErrorOf(Result result, std::type_identity_t<Result> failure = 0) {
    const ERRORID error = platform::TakeLastError();
    return result == failure ? error : ERR_NONE;
}
