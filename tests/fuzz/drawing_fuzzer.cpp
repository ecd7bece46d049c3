// Plays a sequence of Graphics API operations twice, the second time within a clip area. Clipping
// must change nothing inside the area and let nothing out of it.

#include <memory>
#include <numeric>
#include <vector>

#include "host/graphics/gfill.h"
#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/color_manager.h"
#include "host/presentation/drawing_surface.h"
#include "host/presentation/font_manager.h"
#include "tests/fuzz/input.h"
#include "tests/fuzz/stage.h"

namespace {

constexpr int kMostOperations = 8;

int Color(Input& in) {
    constexpr int kSpread = 0x9E3779; // So that small numbers, too, differ in every channel.
    return mWrapMul(in.Int(), kSpread);
}

// Half of the angles are arbitrary. The others are multiples of about a fortieth of a turn, so
// that small inputs reach round angles: 5 gives an eighth of a turn, 10 a quarter, save for
// rounding.
int Angle(Input& in) {
    constexpr int kEighthTurn = mFULLTURN / 8;
    return in.Flag() ? in.Int() : mWrapMul(in.Int(), kEighthTurn / 5);
}

// Braces evaluate from left to right, so the values of an input go to the same fields with any
// compiler. The makers below rely on this too.
mPen Pen(Input& in) {
    return {Color(in), Color(in), in.Code(mLINEDOUBLEDOT), in.Code(3)};
}

mBrush Brush(Input& in) {
    return {Color(in), Color(in), in.Code(mPATHALFTONE)};
}

mTextStyle TextStyle(Input& in) {
    static constexpr int kAcross[] = {mALIGNLEFT, mALIGNCENTER, mALIGNRIGHT, 0};
    static constexpr int kUpward[] = {mALIGNBASELINE, mALIGNBOTTOM, mALIGNMIDDLE, mALIGNTOP, 0};
    mTextStyle style{Color(in), Color(in), in.OneOf(kAcross), in.OneOf(kUpward)};
    style.underline = in.Code(mUNDERLINEBG);
    return style;
}

/// Null for the default font.
mFontDesc* Font(Input& in) {
    const bool outline = in.Flag();
    mFontDesc* font = mFntByIndex(outline ? mFNTFIRSTOUTLINE : mFNTFIRSTRASTER);
    // Each call steps on from the one before, starting at the first font of the chosen kind. The
    // walk ends early when a step gives null.
    for (int n = in.Between(0, mFntCount()); n > 0 && font; --n)
        font = mFntByIndex(outline ? mFNTNEXTOUTLINE : mFNTNEXTRASTER);
    return font;
}

std::vector<mPoint> Points(Input& in, int count) {
    std::vector<mPoint> points(count);
    std::ranges::generate(points, [&] { return in.Point(); });
    return points;
}

/// Each makes one family of shapes, by the arguments of their constructors.
template <class Shape>
Shape FromRect(Input& in) {
    return Shape{in.Rect()};
}

template <class Shape>
Shape FromRectAndSize(Input& in) {
    return {in.Rect(), in.Int()};
}

template <class Shape>
Shape FromLine(Input& in) {
    return {in.Line(), in.Int()};
}

template <class Shape>
Shape FromPoints(Input& in) {
    constexpr int kMostPoints = 12;
    // With a count of 0 the constructor gets the data of an empty vector, which may be null.
    const int count = in.Between(0, kMostPoints);
    return {Points(in, count).data(), count};
}

template <class Shape>
Shape Circular(Input& in) {
    return {in.Point(), in.Int(), Angle(in), Angle(in)};
}

template <class Shape>
Shape Corner(Input& in) {
    return in.Flag() ? Shape{in.Line(), in.Line()} : Shape{in.Point(), in.Point(), in.Point()};
}

template <class Shape>
Shape Band(Input& in) {
    return {in.Rect(), in.Code(mDOWN), in.Flag()};
}

mLine Line(Input& in) {
    return in.Line();
}

mBezier Bezier(Input& in) {
    return mBezier(Points(in, mBezier::kPointCount).data());
}

mFan Fan(Input& in) {
    return {in.Point(), in.Int(), in.Int(), Angle(in), Angle(in)};
}

mTab Tab(Input& in) {
    return {in.Rect(), in.Int(), in.Code(mDOWN)};
}

mCowl Cowl(Input& in) {
    return {in.Rect(), in.Rect()};
}

// Four of the gates lie along the sides of the rectangle, but from and to are free, so a gate may
// be reversed or reach past the corners. The fifth has no relation to the rectangle. All are built
// before one is picked, so the choice does not alter how much input is read.
mFence Fence(Input& in) {
    const mRect r = in.Rect();
    const int from = in.Int();
    const int to = in.Int();
    const mLine gates[] = {{from, r.y1, to, r.y1},
                           {from, r.y2, to, r.y2},
                           {r.x1, from, r.x1, to},
                           {r.x2, from, r.x2, to},
                           in.Line()};
    return {r, in.OneOf(gates)};
}

/// Rows in memory, in a block of just their size.
struct Image {
    // Sides may be 0, which leaves no bytes at all. Rows are rounded up to whole bytes and not
    // padded further: 5 pixels of 1 bit take 1 byte, 3 pixels of 24 bits take 9. As the block has
    // no spare room, a sanitizer can notice a read past the last row.
    explicit Image(Input& in) {
        static constexpr int kDepths[] = {1, 4, 8, 24, 16};
        constexpr int kLongestSide = 20;
        mBitmapFormat format{in.Between(0, kLongestSide), in.Between(0, kLongestSide),
                             in.OneOf(kDepths)};
        format.flags = in.Flag() ? mBMPFLAGTOPDOWN : 0;
        const std::size_t rowBytes = (format.width * format.bitsPerPixel + 7) / CHAR_BIT;
        bytes.resize(rowBytes * format.height);
        std::iota(bytes.begin(), bytes.end(), in.Byte());
        // Taken after the resize, which may move the block. The vector must not grow from here on.
        bitmap = {"image", format, bytes.data()};
        palette.Set(in.Byte());
        for (int i = 0; i < palette.count; ++i)
            palette.items[i].Set(i, -i, i * i);
    }

    std::vector<std::uint8_t> bytes;
    mBitmap bitmap;
    mColorArray palette;
};

/// One of two bitmaps that stay loaded, or a descriptor that never was.
const mBitmap& Bitmap(Input& in) {
    static const auto load = [](const char* name, int width, int height) {
        std::vector<std::uint8_t> bytes(std::size_t{3} * width * height);
        std::iota(bytes.begin(), bytes.end(), 0);
        mBmpLoadImage({name, {width, height, 24}, bytes.data()}, {});
        return mBmpFind(name);
    };
    static const mBitmap unloaded("unloaded", {8, 8, 8});
    static const mBitmap* const kBitmaps[] = {load("odd", 7, 5), load("wide", 70, 9), &unloaded};
    return *in.OneOf(kBitmaps);
}

template <class Shape>
void GFill(const Shape& shape, Input& in) {
    constexpr int kMostColors = 4;
    // May be empty, so the fill is also tried with a count of 0.
    std::vector<long> colors(in.Between(0, kMostColors));
    std::ranges::generate(colors, [&] { return Color(in); });
    mGpiGFill(shape, static_cast<int>(colors.size()), colors.data(), in.Code(mDOWN),
              in.Code(mFINEGRAD));
}

/// Makes a shape and draws it in one of the ways that it has.
template <auto make>
void Draw(Input& in) {
    // The way is read from the input even if the shape does not have it, and then nothing is
    // drawn. kOther stands for both the bitmap fill and the ridge frame; a shape with both gets
    // both.
    enum { kTrace, kFrame, kPaint, kGFill, kOther };
    const auto shape = make(in);
    const int way = in.Between(kTrace, kOther);
    if (way == kTrace)
        mGpiTrace(shape, Pen(in));
    if (way == kFrame)
        mGpiFrame(shape, Pen(in));
    // The calls inside requires are checked by the compiler but not run, so they take nothing from
    // the input.
    if constexpr (requires { mGpiPaint(shape, Brush(in)); }) {
        if (way == kPaint)
            mGpiPaint(shape, Brush(in));
    }
    if constexpr (requires { mGpiGFill(shape, 0, nullptr, 0, 0); }) {
        if (way == kGFill)
            GFill(shape, in);
    }
    if constexpr (requires { mGpiBFill(shape, Bitmap(in), 0); }) {
        if (way == kOther)
            mGpiBFill(shape, Bitmap(in), in.Flag());
    }
    if constexpr (requires { mGpiRidgeFrame(shape, Pen(in)); }) {
        if (way == kOther)
            mGpiRidgeFrame(shape, Pen(in));
    }
}

void DrawImage(Input& in) {
    const Image image(in);
    mBmpDrawImage(image.bitmap, image.palette, in.Point());
}

void DrawLoadedImage(Input& in) {
    const Image image(in);
    // Not every image can be loaded, and a refusal is no failure here.
    if (mBmpLoadImage(image.bitmap, image.palette) != mBMPOK)
        return;
    // The descriptor is ours to delete, but the registration is not undone by that. Hence the
    // unload, which also frees the name for the next image.
    const std::unique_ptr<mBitmap> loaded(mBmpFind(image.bitmap.name));
    mBmpDraw(*loaded, in.Point());
    mBmpUnload(*loaded);
}

void DrawLines(Input& in) {
    mTextLines lines(in.Text().c_str());
    mGpiTextLines(lines, in.Point(), TextStyle(in));
}

// The results are dropped, so what can show up here is a fault within the calls themselves.
void Measure(Input& in) {
    const mString text = in.Text().c_str();
    mGpiTextRect(text);
    mGpiTextBar(text);
    mGpiTextUnderline(text, in.Rect(), TextStyle(in));
    mFntBaselineVector(in.Int());
    for (auto* metric : {mFntMaxAscender, mFntMaxDescender, mFntXHeight, mFntAscent})
        metric();
}

/// Moves the origin, and lifts the clipping that comes with that.
void SetWindowArea(Input& in) {
    const mRect clip = mPsClipRect(mPSDEFAULT);
    if (in.Flag())
        mPsSetWindowArea(in.Rect());
    else
        mPsSetWindowArea(in.Point(), in.Size());
    mPsSetClipArea(mRect(clip) -= mPsWindowOrigin(mPSCURRENT));
}

// The input picks an entry by its position, so adding or moving entries changes what a saved input
// plays. The font, mix and origin operations leave their settings behind for the operations that
// follow.
constexpr void (*kOperations[])(Input&) = {
    Draw<Line>,
    Draw<Bezier>,
    Draw<Fan>,
    Draw<Tab>,
    Draw<Cowl>,
    Draw<Fence>,
    Draw<FromRect<mRect>>,
    Draw<FromRect<mEllipse>>,
    Draw<FromRect<mDiamond>>,
    Draw<FromRectAndSize<mOblong>>,
    Draw<FromRectAndSize<mBorder>>,
    Draw<FromLine<mBar>>,
    Draw<FromLine<mRhomb>>,
    Draw<FromLine<mTriangle>>,
    Draw<FromPoints<mPolyline>>,
    Draw<FromPoints<mPolygon>>,
    Draw<Circular<mArc>>,
    Draw<Circular<mWedge>>,
    Draw<Corner<mFillet>>,
    Draw<Corner<mRound>>,
    Draw<Band<mBase>>,
    Draw<Band<mCap>>,
    DrawImage,
    DrawLoadedImage,
    DrawLines,
    Measure,
    SetWindowArea,
    [](Input& in) { mBmpDraw(Bitmap(in), in.Rect(), in.Point()); },
    [](Input& in) { mBmpDraw(Bitmap(in), in.Rect(), in.Rect()); },
    [](Input& in) { mGpiText(in.Text().c_str(), in.Point(), TextStyle(in)); },
    [](Input& in) { mGpiText(in.Text().c_str(), in.Rect(), TextStyle(in)); },
    [](Input& in) { mFntSelect(Font(in)); },
    [](Input& in) { mFntSelect(Font(in), in.Size()); },
    [](Input& in) {
        mFntApplySpec({Font(in), in.Size(), in.Code(mDOWN), Angle(in), in.Int()});
    },
    [](Input& in) { mFntSetCharBox(in.Size()); },
    [](Input& in) { mFntSetCharExtra(in.Int()); },
    [](Input& in) { mFntSetCharAngle(Angle(in)); },
    [](Input& in) { mFntSetDirection(in.Code(mDOWN)); },
    [](Input& in) { mClrSetMix(in.Code(mMIXAND)); },
    [](Input& in) { mClrSetBackMix(in.Code(mMIXAND)); },
};

// The input is taken by value, so both runs start reading at the same place and play the same
// operations with the same arguments. They differ in nothing but the clip area.
std::vector<platform::Pixel> Play(Input in, const mRect& clip) {
    static Stage stage;
    stage.Begin();
    // Otherwise the second run would begin with the fineness that the first one ended with.
    mGpiGFill(clip, 0, nullptr, mRIGHT, mFINEGRAD); // The fineness outlasts a bracket.
    mPsSetClipArea(clip);
    for (int n = 0; n < kMostOperations && !in.IsSpent(); ++n)
        in.OneOf(kOperations)(in);
    return stage.End();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    // Two free points, so the area may be reversed, empty or partly off the stage.
    const mRect clip{in.Point(), in.Point()};
    const auto whole = Play(in, Stage::kBounds);
    const auto clipped = Play(in, clip);

    // Starts as bare background and receives the pixels of the first run inside the clip area.
    // That is what the second run must give.
    std::vector<platform::Pixel> expected(whole.size(), Stage::kBackground);
    const mRect shown = mRect(clip).Intersect(Stage::kBounds);
    // The test of x1 and x2 skips an area without columns, whose width could not serve as a count.
    for (int y = shown.y1; y <= shown.y2 && shown.x1 <= shown.x2; ++y) {
        // Rows are stored in the order of y. For an area from (2, 1) to (4, 1), three pixels are
        // copied from kWidth + 2 on.
        const int first = y * Stage::kWidth + shown.x1;
        std::copy_n(&whole[first], shown.Width(), &expected[first]);
    }
    Require(clipped == expected, "clipping hides what is outside and changes nothing inside");
    return 0;
}
