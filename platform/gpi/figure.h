#pragma once

#include <optional>

#include "platform/raster/arc.h"
#include "platform/raster/target.h"

namespace platform {

/// The pen, its position, and what the next stroke must know of those before it: how far the
/// dashes have come, and which joints are drawn already.
class Figure {
public:
    Point Position() const { return position_; }

    /// The pen for a shape that is no part of the figure.
    const Stroke& Pen() const { return pen_; }

    /// Another pen starts a new figure.
    void SetWidth(int width);
    void SetDashes(Dashes dashes);

    /// Between these two, which nest, the dashes survive a move that goes nowhere. End gives false
    /// if nothing is begun.
    void Begin();
    bool End();

    void MoveTo(Point point);
    void LineTo(const Target& target, const Ink& ink, Point end);

    /// Draws a line to the arc's start, and the arc unless it `isPoint`.
    void ArcTo(const Target& target, const Ink& ink, const Arc& arc, bool isPoint);

    /// Goes on to a point of the arc just drawn.
    void SkipAlongArc(Point point) { position_ = point; }

private:
    void Restart();
    Stroke NextStroke(const Ink& ink, const Segment& ends) const;
    void Record(const Segment& head, const Segment& tail, double length);

    Stroke pen_;
    Point position_;
    int depth_ = 0; // of Begin
    double phase_ = 0;
    std::optional<Segment> first_; // the figure's first and last strokes since a move
    std::optional<Segment> last_;
    bool afterArc_ = false;
};

/// Draws an arc with a stroke of any width.
void DrawArc(const Target& target, const Ink& ink, const Arc& arc, const Stroke& stroke);

} // namespace platform
