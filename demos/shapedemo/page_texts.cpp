#include "demos/shapedemo/pages.h"

namespace shapedemo {

// A blank line holds one blank, since an empty one would end the text.
mTextLines PageTexts[kPageCount] = {
    {"The Graphics API vector primitive set was designed around the\n"
     "Kernel's geometric classes.  Each class is either a lineal\n"
     "primitive, which is an outline only, or an areal primitive, which\n"
     "also has an inside that can be filled.  A shape is a plain value:\n"
     "build one, then hand it to the Graphics API.  Depending on\n"
     "its class, a primitive has up to five drawing operations:\n"
     " \n"
     "(1) Trace - draws the outline with a pen.\n"
     "(2) Frame - draws the outline in two tones, to suggest depth.\n"
     "(3) Paint - fills the inside with a brush.\n"
     "(4) GFill - fills the inside with a gradient of colors.\n"
     "(5) BFill - fills the inside with a bitmap texture.\n"
     " \n"
     "Press a button at the right to see a primitive.  The other\n"
     "programs of the suite show gradients, textures, fonts and icons.\n"},

    {"Class mArc implements a circular arc.  Arcs are defined\n"
     "by an origin, a radius, a beginning angle and an ending\n"
     "angle, as the figure shows.\n"},

    {"Class mBar implements a rectangle that can be oriented\n"
     "at any angle.  A bar is defined by its center line and by\n"
     "half of its thickness.\n"},

    {"Class mBase implements a rectangle with filleted ends,\n"
     "which flare out like the foot of a column.  It is useful for\n"
     "composite objects such as folder tabs.\n"},

    {"Class mBezier implements a Bezier cubic arc.  Bezier\n"
     "cubics are defined by 4 control points.  The curve passes\n"
     "through the first and the last, and leans toward the others.\n"},

    {"Class mBorder implements a traditional window border.\n"
     "Borders are defined by a rectangle and a thickness.\n"
     "The figure shows a framed border.\n"},

    {"Class mCap implements a rectangle with rounded ends,\n"
     "which is useful for composite objects such as folder tabs.\n"
     "See also Base.\n"},

    {"Class mCowl represents a more general form of a border,\n"
     "in which each of the four sides has a thickness of its own.\n"
     "It is useful for objects such as meters.\n"},

    {"Class mDiamond implements the shape formed by connecting\n"
     "the midpoints of the sides of a rectangle.  It makes one\n"
     "style of radio button.\n"},

    {"Class mEllipse implements an ellipse defined by specifying\n"
     "its bounding rectangle.\n"},

    {"Class mFan implements the closed shape bounded by two\n"
     "arcs of different radii and equal angles.  A fan that spans\n"
     "360 degrees is a torus.\n"},

    {"Class mFence represents a rectangle with an opening along\n"
     "one of its sides.  The opening, called the \"gate\", may lie on\n"
     "any side.  The figure shows the border of a group box,\n"
     "whose title would stand in the gate.\n"},

    {"A fillet is an arc that is tangential to two intersecting\n"
     "lines.  Painted, it fills the outside edge of the arc, as far\n"
     "as the tip of an acute corner.\n"},

    {"Class mLine represents a straight line segment.  It can be\n"
     "given by two end points or by two pairs of coordinates.\n"
     "The figure shows a framed line.\n"},

    {"Class mOblong represents a rectangle with rounded corners.\n"
     "It is defined by a rectangle and a corner radius.\n"},

    {"Class mPoint represents an x-y location, and is used in the\n"
     "definitions of many other primitives.  Points convert to and\n"
     "from mSize and mVector.\n"},

    {"Class mPolygon implements an array of points that represent\n"
     "the vertices of a closed polygon.  The figure shows the\n"
     "outline of a jet fighter, filled and framed.\n"},

    {"Class mPolyline is the lineal equivalent of a polygon, and\n"
     "need not end where it begins.  The figure shows the framed\n"
     "outline of a jet fighter.\n"},

    {"Class mRay implements a line segment defined from a line\n"
     "that leaves an origin at a given angle.  In polar coordinates,\n"
     "arcs and rays are both constant-valued functions: an arc\n"
     "keeps its radius, and a ray keeps its angle.\n"},

    {"Class mRect implements a rectangle defined by the values\n"
     "of its four sides: left, bottom, right and top.\n"},

    {"Class mRhomb implements a rhombus, which in this usage\n"
     "is a diamond shape that can be oriented at any angle.\n"
     "Like a bar, it is defined by its center line and by half\n"
     "of its thickness.\n"},

    {"A round is like an arc when traced but like a pie slice\n"
     "when filled.  Like a fillet, it joins two lines that are not\n"
     "collinear.  See also Wedge and Fillet.\n"},

    {"A tab is a composite object constructed from a cap, a\n"
     "rectangle and a base, which together give the shape of\n"
     "a folder tab.  See also Cap and Base.\n"},

    {"Class mTriangle implements an isosceles triangle that\n"
     "can be oriented at any angle.  Like rhombs and bars,\n"
     "it is defined by its center line and by half of its\n"
     "thickness, which is measured at the base.\n"},

    {"Class mWedge implements the pie shape implied by the\n"
     "parameters of an arc: an origin, a radius and two angles.\n"},
};

} // namespace shapedemo
