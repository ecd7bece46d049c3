#pragma once

// Lines, boxes, arcs, polygons and areas.
//
// A fill covers its inside by the alternate rule and every pixel of its one-pixel outline, each
// pixel once.

#include "platform/types.h"

inline constexpr LONG LINETYPE_DOT = 1;
inline constexpr LONG LINETYPE_SHORTDASH = 2;
inline constexpr LONG LINETYPE_DASHDOT = 3;
inline constexpr LONG LINETYPE_DOUBLEDOT = 4;
inline constexpr LONG LINETYPE_LONGDASH = 5;
inline constexpr LONG LINETYPE_DASHDOUBLEDOT = 6;
inline constexpr LONG LINETYPE_SOLID = 7;
inline constexpr LONG LINETYPE_INVISIBLE = 8; ///< hides lines, not areas
inline constexpr LONG LINETYPE_ALTERNATE = 9;

/// The gaps of a style stay untouched. It runs on along the lines and partial arcs of a figure.
/// GpiMove starts a new figure, and so does another style or width.
BOOL GpiSetLineType(HPS hps, LONG type);

/// In pixels, rounded; 0 is taken as 1. A negative width fails.
BOOL GpiSetLineWidth(HPS hps, FIXED width);

inline constexpr LONG PATSYM_DENSE3 = 3; ///< 75 percent
inline constexpr LONG PATSYM_DENSE5 = 5; ///< 50 percent
inline constexpr LONG PATSYM_DENSE7 = 7; ///< 25 percent
inline constexpr LONG PATSYM_VERT = 9;
inline constexpr LONG PATSYM_HORIZ = 10;
inline constexpr LONG PATSYM_DIAG1 = 11; ///< rising at 45 degrees
inline constexpr LONG PATSYM_DIAG2 = 12; ///< rising gently
inline constexpr LONG PATSYM_DIAG3 = 13; ///< falling at 45 degrees
inline constexpr LONG PATSYM_DIAG4 = 14; ///< falling gently
inline constexpr LONG PATSYM_SOLID = 16;
inline constexpr LONG PATSYM_HALFTONE = 17;
inline constexpr LONG PATSYM_HATCH = 18;
inline constexpr LONG PATSYM_BLANK = 64;

/// The 8 x 8 pattern of fills, anchored at the origin of the space.
BOOL GpiSetPattern(HPS hps, LONG symbol);

/// Sets the current position. Inside an area it closes the figure so far and starts another.
BOOL GpiMove(HPS hps, const POINTL* point);
BOOL GpiQueryCurrentPosition(HPS hps, POINTL* point);

/// For a figure that is drawn in parts: between these two, a move to the current position does not
/// start the style anew. They nest, and the outermost pair begins a new figure.
BOOL GpiBeginFigure(HPS hps);
BOOL GpiEndFigure(HPS hps);

/// Draws from the current position to `end`, both included, and moves there. A pixel that the
/// line before it in the chain has drawn as its end is not drawn again.
BOOL GpiLine(HPS hps, const POINTL* end);

inline constexpr LONG DRO_FILL = 1;
inline constexpr LONG DRO_OUTLINE = 2;

/// Fills or outlines the box between the current position, which stays, and `corner`, both
/// included. The corners are square: a rounding other than 0 fails.
BOOL GpiBox(HPS hps, LONG control, const POINTL* corner, LONG hRound, LONG vRound);

/// The ellipse of all arcs: lP and lQ are its radii along x and y, and a negative one mirrors it.
/// lR and lS, which would shear it, must be 0.
struct ARCPARAMS {
    LONG lP;
    LONG lQ;
    LONG lR;
    LONG lS;
};

BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* params);

/// Fills or outlines the ellipse, scaled by `multiplier`, round the current position, which stays.
BOOL GpiFullArc(HPS hps, LONG control, FIXED multiplier);

/// Draws a line from the current position to the arc's start, then the arc, and moves to its end.
/// The angles are degrees, counter-clockwise on the circle that the ellipse is stretched from. A
/// negative sweep fails, and one beyond a full turn draws no pixel twice.
BOOL GpiPartialArc(HPS hps, const POINTL* center, FIXED multiplier, FIXED start, FIXED sweep);

struct POLYGON {
    ULONG ulPoints;
    const POINTL* aPointl;
};

inline constexpr ULONG POLYGON_NOBOUNDARY = 0;
inline constexpr ULONG POLYGON_ALTERNATE = 0;
inline constexpr ULONG POLYGON_INCL = 0;

/// Fills the polygons as one area and moves to the last point. The first one starts at the current
/// position, and each is closed for the caller. Only the options and the model above exist.
BOOL GpiPolygons(HPS hps, ULONG count, const POLYGON* polygons, ULONG options, ULONG model);

inline constexpr ULONG BA_NOBOUNDARY = 0;
inline constexpr ULONG BA_ALTERNATE = 0;

/// Between these two, lines and partial arcs are not drawn but bound an area, which starts at the
/// current position and is closed and filled at the end. Other drawing calls fail meanwhile. Only
/// the options above exist.
BOOL GpiBeginArea(HPS hps, ULONG options);
BOOL GpiEndArea(HPS hps);
