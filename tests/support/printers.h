/*
 * Writes points, vectors, sizes, rectangles, lines and arcs as short text for test failures.
 * GoogleTest picks the overload by the type of the value. Vectors, lines and arcs go through the
 * printer for points, so a change to that one shows in all of them.
 */
#pragma once

#include <ostream>

#include "kernel/geometry/arc.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/point.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/size.h"
#include "kernel/geometry/vector.h"

// How GoogleTest shows the geometric values of a failed comparison.

inline void PrintTo(const mPoint& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(const mVector& v, std::ostream* out) {
    PrintTo(mPoint(v), out);
}

inline void PrintTo(const mSize& s, std::ostream* out) {
    *out << s.w << " x " << s.h;
}

inline void PrintTo(const mRect& r, std::ostream* out) {
    *out << '(' << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ')';
}

// A line from 1, 2 to 3, 4 reads "(1, 2) to (3, 4)".
inline void PrintTo(const mLine& l, std::ostream* out) {
    PrintTo(l.p1, out);
    *out << " to ";
    PrintTo(l.p2, out);
}

inline void PrintTo(const mArc& arc, std::ostream* out) {
    *out << "radius " << arc.rad << " about ";
    PrintTo(arc.org, out);
    *out << " from " << arc.a1 << " to " << arc.a2;
}
