#pragma once

// Lines and arcs wider than a pixel. They are the trace of a round pen, so they are equally thick
// at every slope, and strokes that meet join without a notch even when drawn one by one.

#include "platform/raster/arc.h"

namespace platform {

double Length(const Segment& line);
double Length(const Arc& arc);

void DrawWideLine(const Painter& painter, const Segment& line, const Stroke& stroke);
void DrawWideArc(const Painter& painter, const Arc& arc, const Stroke& stroke);

} // namespace platform
