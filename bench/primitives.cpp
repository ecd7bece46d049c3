/*
 * Times single drawing operations through the Graphics API and through Cairo, and prints our time
 * over Cairo's. The table kWorks drives it all: a row holds a limit, its sizes and two functions
 * that draw in the same square. Registration makes two benchmarks for each row and size, and the
 * report finds their times again by the names that NameOf builds. Our side draws on the stage
 * bitmap, Cairo's on an image surface of the same size.
 */
#include <array>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <span>

#include <cairo.h>

#include "bench/stage.h"
#include "bench/suites.h"
#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/font_manager.h"
#include "kernel/geometry/angle.h"

namespace bench {
namespace {

// The last size must equal kLargest: the text row takes only the last one, and PrintRow skips a
// row without times at kLargest.
constexpr int kSizes[] = {16, 64, 256};
constexpr int kLargest = 256;
constexpr int kColor = 0x3060C0;

constexpr char kSentence[] = "The quick brown fox jumps over the lazy dog and runs on home";
// The sizeof counts the closing zero too, hence the + 1.
static_assert(sizeof kSentence == 60 + 1);
// Measure keeps this much free to the right of each starting point, so x ends at 1024 - 400 = 624.
// It must not be less than kLargest, or wide squares could leave the stage.
constexpr int kSentenceRoom = 400;
constexpr int kFontPixels = 13; // those of mFNTSANS

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

CairoSurface NewCairoSurface(const mSize& size) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.w, size.h),
                         cairo_surface_destroy);
    // Cairo takes short cuts with a surface that it knows to be blank.
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    // This drops only the context's reference; the surface lives on in its unique_ptr.
    cairo_destroy(cr);
    return surface;
}

void SetColor(cairo_t* cr) {
    const mColor rgb(kColor);
    // Cairo wants channels from 0 to 1: a channel of 0xC0 becomes 192 / 255, about 0.75.
    cairo_set_source_rgb(cr, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
}

void AddBox(cairo_t* cr, const mRect& r) {
    cairo_rectangle(cr, r.x1, r.y1, r.Width(), r.Height());
}

// Insets only the height, by 32 for a height of 256, so that these rows time a true ellipse and
// not a circle.
mRect EllipseIn(const mRect& square) {
    return square.Deflated(mPoint(0, square.Height() / 8));
}

// Draws a unit circle under a scale, so a width of 256 gives a radius of 128. The restore comes
// before the caller strokes, since a pen used under the scale would be stretched with it; the path
// keeps its shape.
void AddEllipse(cairo_t* cr, const mRect& r) {
    cairo_save(cr);
    cairo_translate(cr, r.Center().x + 0.5, r.Center().y + 0.5);
    cairo_scale(cr, r.Width() / 2.0, r.Height() / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// The end is raised by a third of the height, 85 for 256, so the line is neither level nor at 45
// degrees.
mLine LineIn(const mRect& square) {
    return {square.x1, square.y1, square.x2, square.y2 - square.Height() / 3};
}

// Neither end lies on an axis.
mArc ArcIn(const mRect& square) {
    constexpr int kFrom = 30 * mDEGREE;
    constexpr int kTo = 160 * mDEGREE;
    return {square.Center(), square.Width() / 2, kFrom, kTo};
}

mPen SolidPen(int width) {
    return {kColor, kColor, mLINESOLID, width};
}

// Our wide pen is round.
void Stroke(cairo_t* cr, int width) {
    SetColor(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    // Stroking also clears the path, so the next square starts with an empty one.
    cairo_stroke(cr);
}

// The width is a template argument because the function pointers in Work have no parameter for a
// pen.
template <int kWidth>
void TraceLine(const mRect& square) {
    mGpiTrace(LineIn(square), SolidPen(kWidth));
}

template <int kWidth>
void StrokeLine(cairo_t* cr, const mRect& square) {
    const mLine line = LineIn(square);
    // Whole coordinates in Cairo lie on the edges of pixels; the half moves the line to their
    // centres.
    cairo_move_to(cr, line.p1.x + 0.5, line.p1.y + 0.5);
    cairo_line_to(cr, line.p2.x + 0.5, line.p2.y + 0.5);
    Stroke(cr, kWidth);
}

template <int kWidth>
void TraceCircle(const mRect& square) {
    mGpiTrace(mEllipse(square), SolidPen(kWidth));
}

template <int kWidth>
void StrokeCircle(cairo_t* cr, const mRect& square) {
    AddEllipse(cr, square);
    // Closing joins the two ends; otherwise the wide pen would put a round cap on each.
    cairo_close_path(cr);
    Stroke(cr, kWidth);
}

template <int kWidth>
void TraceArc(const mRect& square) {
    mGpiTrace(ArcIn(square), SolidPen(kWidth));
}

template <int kWidth>
void StrokeArc(cairo_t* cr, const mRect& square) {
    // mHALFTURN stands for pi, so an angle of 30 * mDEGREE becomes pi / 6.
    constexpr double kToRadians = std::numbers::pi / mHALFTURN;
    const mArc arc = ArcIn(square);
    cairo_arc(cr, arc.org.x + 0.5, arc.org.y + 0.5, arc.rad, arc.a1 * kToRadians,
              arc.a2 * kToRadians);
    Stroke(cr, kWidth);
}

// The two sides of one piece of work, each drawing into a square.
struct Work {
    const char* name;
    double limit; ///< of the ratio at the largest size
    std::span<const int> sizes;
    void (*ours)(const mRect& square);
    void (*cairo)(cairo_t* cr, const mRect& square);
};

// A limit below 1 asks us to be faster than Cairo: 0.5 for a line means at most half its time at
// size 256.
constexpr Work kWorks[] = {
    {"Paint a rectangle", 1.1, kSizes, [](const mRect& r) { mGpiPaint(r, mBrush(kColor)); },
     [](cairo_t* cr, const mRect& r) {
         SetColor(cr);
         AddBox(cr, r);
         cairo_fill(cr);
     }},
    {"Copy a bitmap", 1.1, kSizes,
     [](const mRect& r) {
         // Made at the first draw and then kept. At kLargest it covers the squares of each size.
         static const mBitmap& source = NewBitmap("source", {kLargest, kLargest});
         mBmpDraw(source, r.AtOrigin(), r);
     },
     [](cairo_t* cr, const mRect& r) {
         static const CairoSurface source = NewCairoSurface({kLargest, kLargest});
         // The offset lays the top left corner of the source on that of the square, as our side
         // does.
         cairo_set_source_surface(cr, source.get(), r.x1, r.y1);
         AddBox(cr, r);
         cairo_fill(cr);
     }},
    {"Trace a line", 0.5, kSizes, TraceLine<1>, StrokeLine<1>},
    {"Paint a triangle", 0.75, kSizes,
     [](const mRect& r) {
         mGpiPaint(mTriangle(r.VertCenterLine(), r.Width() / 2), mBrush(kColor));
     },
     [](cairo_t* cr, const mRect& r) {
         SetColor(cr);
         cairo_move_to(cr, r.x1, r.y1);
         // The + 1 takes in column x2 and row y2, since Cairo fills only up to the given edge. The
         // fill closes the open triangle itself.
         cairo_line_to(cr, r.x2 + 1, r.y1);
         cairo_line_to(cr, r.Center().x, r.y2 + 1);
         cairo_fill(cr);
     }},
    {"Paint an ellipse", 0.6, kSizes,
     [](const mRect& r) { mGpiPaint(mEllipse(EllipseIn(r)), mBrush(kColor)); },
     [](cairo_t* cr, const mRect& r) {
         SetColor(cr);
         AddEllipse(cr, EllipseIn(r));
         cairo_fill(cr);
     }},
    {"Trace an ellipse", 0.3, kSizes,
     [](const mRect& r) { mGpiTrace(mEllipse(EllipseIn(r)), mPen(kColor)); },
     [](cairo_t* cr, const mRect& r) {
         SetColor(cr);
         AddEllipse(cr, EllipseIn(r));
         // Sets no width, and so relies on the 1 that MeasureCairo gave the context.
         cairo_stroke(cr);
     }},
    {"Trace a line, pen of 3", 0.75, kSizes, TraceLine<3>, StrokeLine<3>},
    {"Trace a line, pen of 9", 0.75, kSizes, TraceLine<9>, StrokeLine<9>},
    {"Trace a circle, pen of 3", 0.75, kSizes, TraceCircle<3>, StrokeCircle<3>},
    {"Trace a circle, pen of 9", 0.75, kSizes, TraceCircle<9>, StrokeCircle<9>},
    {"Trace an arc, pen of 3", 0.75, kSizes, TraceArc<3>, StrokeArc<3>},
    {"Trace an arc, pen of 9", 0.75, kSizes, TraceArc<9>, StrokeArc<9>},
    {"Paint a rectangle with a pattern", 1.0, kSizes,
     [](const mRect& r) { mGpiPaint(r, mBrush(kColor, mRGBWHITE, mPATHATCH)); },
     [](cairo_t* cr, const mRect& r) {
         static const CairoSurface tile = NewCairoSurface({8, 8});
         cairo_set_source_surface(cr, tile.get(), 0, 0);
         // By default Cairo paints nothing outside the source, so only the first 8 by 8 pixels of
         // the stage would be covered.
         cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
         AddBox(cr, r);
         cairo_fill(cr);
     }},
    {"A line of 60 characters", 1.0, std::span(kSizes).last(1),
     [](const mRect& r) {
         static const mString sentence(kSentence);
         mGpiText(sentence, mPoint(r.x1, r.Center().y), mTextStyle(kColor));
     },
     [](cairo_t* cr, const mRect& r) {
         SetColor(cr);
         cairo_move_to(cr, r.x1, r.Center().y);
         cairo_show_text(cr, kSentence);
     }},
};

// Runs draw on squares all over the stage, the same ones for either side.
template <class Draw>
void Measure(benchmark::State& state, int size, Draw draw) {
    // The default seed gives the same sequence on each call, so both sides get equal squares for a
    // given size.
    std::minstd_rand random;
    std::uniform_int_distribution x(0, kStageSize.w - kSentenceRoom);
    std::uniform_int_distribution y(0, kStageSize.h - size);
    // Filled before the loop, which keeps the random numbers out of the time. The loop then goes
    // round them: draw 64 uses square 0 again.
    std::array<mRect, 64> squares;
    for (mRect& square : squares)
        square.Set({x(random), y(random)}, mSize(size, size));
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state)
        draw(squares[next++ % squares.size()]);
}

void MeasureOurs(benchmark::State& state, const Work& work, int size) {
    // Opened once, ahead of the loop, so that the bracket and the choice of font stay out of the
    // time.
    const OnStage stage;
    mFntSelect(mFntByIndex(mFNTSANS));
    Measure(state, size, work.ours);
}

void MeasureCairo(benchmark::State& state, const Work& work, int size) {
    static const CairoSurface stage = NewCairoSurface(kStageSize);
    // A new context for each run, so that no colour, source or width is carried over from another
    // row.
    cairo_t* cr = cairo_create(stage.get());
    // This governs shapes only. Text follows the font options, which ask for grey smoothing below.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Cairo would otherwise start with a width of 2.
    cairo_set_line_width(cr, 1);
    cairo_font_options_t* smooth = cairo_font_options_create();
    cairo_font_options_set_antialias(smooth, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, smooth);
    cairo_font_options_destroy(smooth);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontPixels);
    Measure(state, size, [&](const mRect& square) { work.cairo(cr, square); });
    cairo_destroy(cr);
}

// Gives, for instance, "Trace a line/256/Cairo". The report depends on this exact form.
std::string NameOf(const Work& work, int size, const char* side) {
    return std::string(work.name) + '/' + std::to_string(size) + '/' + side;
}

void PrintRow(const Timings& timings, const Work& work) {
    const auto ours = timings.Microseconds(NameOf(work, kLargest, "ours"));
    const auto cairo = timings.Microseconds(NameOf(work, kLargest, "Cairo"));
    if (!ours || !cairo)
        return;
    std::printf("| %-32s | %7.2f | %8.2f |", work.name, *ours, *cairo);
    bool met = true;
    for (const int size : kSizes) {
        const auto ratio = timings.Ratio(NameOf(work, size, "ours"), NameOf(work, size, "Cairo"));
        if (ratio)
            std::printf(" %6.2f |", *ratio);
        else
            std::printf("        |");
        // A size without a ratio counts as 0 and so passes. For a line, 0.60 at size 256 misses
        // the limit of 0.5, while 0.60 at size 64 is within 1.
        met = met && ratio.value_or(0) <= (size == kLargest ? work.limit : 1);
    }
    std::printf(" %5.2f |%s\n", work.limit, met ? "" : " missed");
}

} // namespace

void RegisterPrimitives() {
    for (const Work& work : kWorks) {
        for (const int size : work.sizes) {
            benchmark::RegisterBenchmark(NameOf(work, size, "ours").c_str(), MeasureOurs, work,
                                         size);
            benchmark::RegisterBenchmark(NameOf(work, size, "Cairo").c_str(), MeasureCairo, work,
                                         size);
        }
    }
}

void ReportPrimitives(const Timings& timings) {
    std::puts("\nTimes at size 256, and our time over Cairo's. The limit is for size 256; below "
              "it, 1.\n\n"
              "| work                             | ours us | Cairo us |  at 16 |  at 64 | at 256 "
              "| limit |\n"
              "| -------------------------------- | ------: | -------: | -----: | -----: | -----: "
              "| ----: |");
    for (const Work& work : kWorks)
        PrintRow(timings, work);
}

} // namespace bench
