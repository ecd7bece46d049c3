/*
 * Draws a block with three tiled sides, a letter on each, above a line of lettering. Faces sets
 * out each side as an origin and two edge vectors; DrawFace fills its outline, and Tiles maps each
 * pixel back through OnFace to find its tile and letter. Logo fixes the order: the background
 * covers the canvas first, then the sides, then the name.
 */
#include "tools/artwork/pictures/logo.h"

#include "tools/artwork/paint/noise.h"

namespace artwork {
namespace {

constexpr int kWidth = 137;
constexpr int kHeight = 150;
// The corner where the three visible sides meet; Faces measures all of them from it.
constexpr Vec kNearCorner{68.5, 60.5};
constexpr double kEdge = 53;
constexpr double kTilesPerEdge = 7;
constexpr Colour kNavy = Rgb(0x16294D);
constexpr Colour kGold = Rgb(0xFFC548);

/// One side of the block. Its letter is measured in tiles from `origin`.
struct Face {
    Vec origin;
    Vec across;
    Vec down;
    Shape letter;
    Colour light;
    Colour dark;
    Colour ink;
};

// On a side of 7 by 7 tiles, letters that run from 1 to 6 leave a border one tile wide.
Shape InitialT() {
    return Box(1, 1, 6, 2) | Box(3, 1, 4, 6);
}

Shape InitialZ() {
    const Shape diagonal = Polygon({{4.4, 2}, {6, 1}, {6, 2}, {2.6, 5}, {1, 6}, {1, 5}});
    return Box(1, 1, 6, 2) | diagonal | Box(1, 5, 6, 6);
}

Shape InitialD() {
    return Polygon({{1, 1}, {5, 1}, {6, 2}, {6, 5}, {5, 6}, {1, 6}}) -
           Polygon({{2, 2}, {4.5, 2}, {5, 2.5}, {5, 4.5}, {4.5, 5}, {2, 5}});
}

// With y downward, 210 degrees points up and to the left and 330 up and to the right. The top side
// starts at its left corner, so its letter reads up along the right-hand slope.
std::vector<Face> Faces() {
    const Vec left = Polar(kEdge, 210);
    const Vec right = Polar(kEdge, 330);
    const Vec down = Polar(kEdge, 90);
    return {{kNearCorner + left, right, left * -1, InitialT(), Rgb(0xFFE07A), Rgb(0xF59A2E), kNavy},
            {kNearCorner + left, left * -1, down, InitialZ(), Rgb(0x35C9BD), Rgb(0x11869C), kWhite},
            {kNearCorner, right, down, InitialD(), Rgb(0x4A9AF5), Rgb(0x2A49AE), kWhite}};
}

/// Where a point of the picture falls on the face, in tiles.
Vec OnFace(const Face& face, Vec p) {
    // Solves step = u * across + v * down by cross products. A step equal to across gives (7, 0).
    // The two edges must not be parallel, or the divisor is 0.
    const Vec step = p - face.origin;
    return Vec{Cross(step, face.down), Cross(face.across, step)} *
           (kTilesPerEdge / Cross(face.across, face.down));
}

Colour Tiles(const Face& face, Vec p) {
    // About the distance between opposite sides of a slanted tile: 53 * sin 60 / 7 is 6.56.
    constexpr double kPixelsPerTile = 6.5;
    static const Shape square = Box(0, 0, 1, 1);
    const Vec at = OnFace(face, p);
    const Cell tile = CellAt(at);
    const double depth = (tile.column + tile.row) / (2 * kTilesPerEdge);
    // The share can pass 1 in the far corner, where depth reaches 12 / 14; Mix clamps it.
    const Colour glaze = Mix(face.light, face.dark, 0.5 * depth + 0.65 * tile.Random());
    // The joint is 0.9 strong at the tile's edge and fades out 0.9 pixels inside it.
    const double joint = Coverage(-square.Distance(tile.within) * kPixelsPerTile - 0.4);
    const double letter = Coverage(face.letter.Distance(at) * kPixelsPerTile);
    // The letter is mixed in last, so it covers the joints beneath it.
    return Mix(Mix(glaze, face.dark * 0.7, 0.7 * joint), face.ink, letter);
}

void DrawFace(Canvas& canvas, const Face& face) {
    const Vec far = face.origin + face.across + face.down;
    const Shape side = Polygon({face.origin, far - face.down, far, far - face.across});
    // Shrinking each side by 0.7 pixels lets the background show between them. The soft edge
    // reaches only 0.5 beyond that, so Tiles is asked only about points on the face.
    canvas.Fill(side.Grown(-0.7), [&face](Vec p) { return Tiles(face, p); });
}

// The middle stop falls 50 pixels from the near corner; beyond 100, Ramp holds the last colour.
Colour Night(Vec p) {
    return Ramp({0x264A7C, 0x162B50, 0x0D1830}, Length(p - kNearCorner) / 100);
}

// The letters of the name stand on y = 0 and start at x = 0.
constexpr double kPen = 2;

Shape LetterT() {
    return Stroke({{0, -15}, {12, -15}}, kPen) | Stroke({{6, -15}, {6, 0}}, kPen);
}

// The arc runs clockwise from the lower right round to three o'clock, and the line back to the
// left forms the bar.
Shape LetterE() {
    return Path::Arc({5, -5}, 5.1, 45, 360).Line({0, -5}).Stroked(kPen);
}

Shape LetterS() {
    return Path({7, -8.8})
        .Curve({4.5, -11}, {0.4, -10.2}, {0.4, -7.6})
        .Curve({0.4, -4.4}, {7.4, -5.8}, {7.4, -2.5})
        .Curve({7.4, 0.4}, {2.5, 0.9}, {0, -1.4})
        .Stroked(kPen);
}

Shape LetterL() {
    return Stroke({{0, -16}, {0, 0}}, kPen);
}

Shape Slash() {
    return Stroke({{6, -16}, {0, 2}}, kPen * 0.8);
}

Shape LetterZ() {
    return Stroke({{0, -15}, {11, -15}, {0, 0}, {11, 0}}, kPen);
}

Shape LetterD() {
    // Edge needs the closed outline that Filled gives; it then keeps only a band one pen wide.
    return Path::Arc({4.5, -7.5}, 7.5, -90, 90).Line({0, 0}).Line({0, -15}).Filled().Edge(kPen);
}

void DrawName(Canvas& canvas) {
    const auto set = [&canvas](const Shape& letter, double x, Colour colour) {
        // Letters stand on y = 0, so this move puts their foot at row 139, below the block, which
        // ends at 113.5.
        canvas.Fill(letter.Moved({x, 139}), colour);
    };
    set(LetterT(), 11, kWhite);
    set(LetterE(), 23, kWhite);
    set(LetterS(), 37.5, kWhite);
    set(LetterS(), 49.5, kWhite);
    set(LetterE(), 61.5, kWhite);
    set(LetterL(), 77, kWhite);
    set(Slash(), 84, Rgb(0x35C9BD));
    set(LetterZ(), 96, kGold);
    set(LetterD(), 113, kGold);
}

} // namespace

Canvas Logo() {
    Canvas canvas = Canvas::Shaded(kWidth, kHeight, Night);
    for (const Face& face : Faces())
        DrawFace(canvas, face);
    DrawName(canvas);
    return canvas;
}

} // namespace artwork
