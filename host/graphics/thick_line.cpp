// Bars, rhombs and triangles, all drawn from their closed lists of corners.

#include <array>
#include <memory>

#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

constinit std::array<POINTL, mBar::kVertexCount> mGpiBarPoints{};
constinit std::array<POINTL, mRhomb::kVertexCount> mGpiRhombPoints{};
constinit std::array<POINTL, mTriangle::kVertexCount> mGpiTrianglePoints{};

class Corners {
public:
    template <class Shape>
    explicit Corners(const Shape& shape)
        : points_(shape.Vertices()), count_(points_ ? Shape::kVertexCount : 0) {}

    /// Empty when the list could not be allocated.
    std::span<const mPoint> Points() const { return {points_.get(), count_}; }

private:
    std::unique_ptr<mPoint[]> points_;
    std::size_t count_;
};

} // namespace

void mGpiTrace(const mBar& bar, const mPen& pen) {
    TraceChain(Corners(bar).Points(), pen);
}

void mGpiFrame(const mBar& bar, const mPen& pen) {
    FrameEdges(Corners(bar).Points(), pen);
}

void mGpiPaint(const mBar& bar, const mBrush& brush) {
    PaintPolygon(Corners(bar).Points(), mGpiBarPoints.data(), brush);
}

void mGpiTrace(const mRhomb& rhomb, const mPen& pen) {
    TraceChain(Corners(rhomb).Points(), pen);
}

void mGpiFrame(const mRhomb& rhomb, const mPen& pen) {
    FrameEdges(Corners(rhomb).Points(), pen);
}

void mGpiPaint(const mRhomb& rhomb, const mBrush& brush) {
    PaintPolygon(Corners(rhomb).Points(), mGpiRhombPoints.data(), brush);
}

void mGpiTrace(const mTriangle& triangle, const mPen& pen) {
    TraceChain(Corners(triangle).Points(), pen);
}

void mGpiFrame(const mTriangle& triangle, const mPen& pen) {
    // The corners of a triangle that points to the lower left run clockwise.
    const int heading = triangle.centerln.Angle();
    const bool clockwise = mHALFTURN <= heading && heading <= mHALFTURN + mQUARTERTURN;
    FrameEdges(Corners(triangle).Points(), SwappedIf(clockwise, pen));
}

void mGpiPaint(const mTriangle& triangle, const mBrush& brush) {
    PaintPolygon(Corners(triangle).Points(), mGpiTrianglePoints.data(), brush);
}
