// Dashes run on within an operation, and nothing runs on from one into the next.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "host/graphics/graphics.h"
#include "host/graphics/steps.h"
#include "host/presentation/color_manager.h"
#include "tests/host/graphics/pixels.h"
#include "tests/support/dice.h"

namespace {

constexpr int kSide = 32;

struct Operation {
    std::string name;
    std::function<void(const mPen&)> draw;
};

template <class Shape>
void AddOperations(std::vector<Operation>& all, const std::string& name, const Shape& shape) {
    // The closures copy the shape, for they are called after the caller's locals have gone.
    all.push_back({"Trace " + name, [=](const mPen& pen) { mGpiTrace(shape, pen); }});
    all.push_back({"Frame " + name, [=](const mPen& pen) { mGpiFrame(shape, pen); }});
    // Shapes without a matching mGpiPaint get two operations instead of three. Inside a template
    // the requires-expression is false for them rather than an error.
    if constexpr (requires { mGpiPaint(shape, mBrush()); })
        all.push_back(
            {"Paint " + name, [=](const mPen& pen) { mGpiPaint(shape, mBrush(pen.color)); }});
}

std::vector<Operation> OperationsOnEveryShape(Dice& dice) {
    mPoint p[4];
    for (mPoint& point : p)
        point = {dice.Roll(8, kSide - 8), dice.Roll(8, kSide - 8)};
    const mRect box(p[0], p[1]);
    const int size = dice.Roll(1, 7);
    const int side = dice.Roll(mRIGHT, mDOWN);
    const int a1 = dice.Roll(0, 3599);
    // Angles are in tenths of a degree. The sweep is either rolled or exactly 3600, since a roll
    // alone would hardly ever give a full turn; a1 = 900 then gives a2 = 4500.
    const int a2 = a1 + dice.Pick({dice.Roll(0, 3600), 3600});
    const mArc arc(p[0], size, a1, a2);

    std::vector<Operation> all;
    all.push_back({"ridge", [=](const mPen& pen) { mGpiRidgeFrame(arc, pen); }});
    AddOperations(all, "arc", arc);
    AddOperations(all, "bar", mBar(p[0], p[1], size));
    AddOperations(all, "base", mBase(box, side, dice.Roll(0, 1)));
    AddOperations(all, "Bezier", mBezier(p));
    AddOperations(all, "border", mBorder(box, size));
    AddOperations(all, "cap", mCap(box, side, dice.Roll(0, 1)));
    AddOperations(all, "cowl", mCowl(box, mRect(p[2], p[3])));
    AddOperations(all, "diamond", mDiamond(box));
    AddOperations(all, "ellipse", mEllipse(box));
    AddOperations(all, "fan", mFan(p[0], size, dice.Roll(1, 7), a1, a2));
    AddOperations(all, "fence", mFence(box, mLine(box.x1 + 1, box.y2, box.x1 + size, box.y2)));
    AddOperations(all, "fillet", mFillet(p));
    AddOperations(all, "line", mLine(p[0], p[1]));
    AddOperations(all, "oblong", mOblong(box, size));
    AddOperations(all, "polygon", mPolygon(p, 4));
    AddOperations(all, "polyline", mPolyline(p, 4));
    AddOperations(all, "rect", box);
    AddOperations(all, "rhomb", mRhomb(p[0], p[1], size));
    AddOperations(all, "round", mRound(p[0], p[1], p[2]));
    AddOperations(all, "tab", mTab(box, size, side));
    AddOperations(all, "triangle", mTriangle(p[0], p[1], size));
    AddOperations(all, "wedge", mWedge(p[0], size, a1, a2));
    return all;
}

// XOR drawing undoes itself when the same pixels are drawn again, so dashes that start differently
// the second time leave pixels behind. The colour mix is shared state, which is why the destructor
// sets overpainting again for later tests.
class RubberBand : public testing::Test {
protected:
    RubberBand() { mClrSetMix(mMIXXOR); }
    ~RubberBand() override { mClrSetMix(mMIXOVERPAINT); }

    /// Calls `check` with new shapes for each line style, thin and wide, until it fails.
    template <class Check>
    void ForEachPen(int rounds, Check check) {
        for (int round = 0; round < rounds; ++round) {
            for (int style = mLINESOLID; style <= mLINEDOUBLEDOT; ++style) {
                for (const int width : {1, dice.Roll(2, 5)}) {
                    SCOPED_TRACE(testing::Message() << "style " << style << ", width " << width);
                    check(OperationsOnEveryShape(dice), mPen(mRGBWHITE, 0xFF, style, width));
                    // An ASSERT in check returns from that lambda alone, so the loops have to look
                    // for the failure themselves.
                    if (HasFailure())
                        return;
                }
            }
        }
    }

    Canvas canvas{kSide, kSide};
    Dice dice;
};

TEST_F(RubberBand, VanishesWhenDrawnTwice) {
    ForEachPen(10, [&](const std::vector<Operation>& operations, const mPen& pen) {
        for (const Operation& operation : operations) {
            operation.draw(pen);
            operation.draw(pen);
            ASSERT_EQ(canvas.DrawnCount(), 0) << operation.name;
        }
    });
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST_F(RubberBand, CanBeErasedInAnyOrder) {
    ForEachPen(10, [&](std::vector<Operation> operations, const mPen& pen) {
        for (const Operation& operation : operations)
            operation.draw(pen);
        for (int left = static_cast<int>(operations.size()); left > 0; --left) {
            // Moves a random operation to the end of the range still left and then shrinks the
            // range, so each is redrawn exactly once. With left = 3 and a roll of 0, operation 0
            // changes places with operation 2, and the next pick is from the first two.
            std::swap(operations[dice.Roll(0, left - 1)], operations[left - 1]);
            operations[left - 1].draw(pen);
        }
        EXPECT_EQ(canvas.DrawnCount(), 0);
    });
}

TEST_F(RubberBand, IsTheSameAfterALineThatEndsAnywhereOnIt) {
    ForEachPen(1, [&](const std::vector<Operation>& operations, const mPen& pen) {
        // XOR with colour 0 changes no pixel, so a line in this pen can affect the picture solely
        // through dash state it leaves behind.
        const mPen unseen(0, 0, pen.lineStyle, pen.width);
        for (const Operation& operation : operations) {
            std::vector<mPoint> outline;
            // Overpainting with the default pen collects the outline; under XOR, pixels met twice
            // would drop out.
            mClrSetMix(mMIXOVERPAINT);
            operation.draw(mPen());
            ForEachPixel(canvas, [&](int x, int y) {
                if (canvas.IsDrawn(x, y))
                    outline.emplace_back(x, y);
            });
            canvas.Clear();
            mClrSetMix(mMIXXOR);

            for (const mPoint& point : outline) {
                // Each outline point gets two drawings, one after a line ending on it and one
                // after a line ending off the canvas. They cancel if the dashes ignore the line
                // before them. With width 3 the line starts 7 pixels to the left of its end.
                for (const mPoint& end : {point, mPoint(-kSide, -kSide)}) {
                    mGpiTrace(end - mPoint(2 * pen.width + 1, 0), end, unseen);
                    operation.draw(pen);
                }
            }
            ASSERT_EQ(canvas.DrawnCount(), 0) << operation.name;
        }
    });
}

TEST(Dashes, RunOnFromOnePartOfAShapeToTheNext) {
    const mPoint controls[] = {{2, 2}, {20, 70}, {60, 2}, {78, 70}};
    const mBezier curve(controls);
    mPolyline chords(curve.SegmentCount() + 1);
    for (int i = 0; i < chords.npts; ++i)
        chords[i] = curve.PointAtFraction(i, curve.SegmentCount());
    const mPoint corners[] = {{5, 40}, {40, 5}, {75, 40}, {40, 75}};
    const mWedge wedge({40, 40}, 30, 0, 2700);
    // From the start of the arc through the centre to its end. This path does not begin where the
    // arc stops, at (40, 10), so the wedge must match two separate operations.
    const mPoint radii[] = {{70, 40}, {40, 40}, {40, 10}};

    Canvas canvas(81, 81);
    for (const int width : {1, 3}) {
        // Both colours are 0, so a frame has no second tone and can be compared with a trace.
        const mPen pen(0, 0, mLINEDASHDOT, width);
        const auto traced = [&](const auto&... shapes) {
            return canvas.PictureOf([&] { (mGpiTrace(shapes, pen), ...); });
        };
        EXPECT_EQ(traced(curve), traced(chords));
        EXPECT_EQ(traced(mDiamond({5, 5, 75, 75})), traced(mPolygon(corners, 4)));
        EXPECT_EQ(traced(wedge), traced(wedge.Arc(), mPolyline(radii, 3)));
        if (width == 1) { // Wide pieces overlap with their round ends.
            EXPECT_EQ(canvas.PictureOf([&] { mGpiFrame(wedge.Arc(), pen); }), traced(wedge.Arc()));
        }
    }
}

TEST(Dashes, RunOnIntoTheInnerArcOfARidgeThatStartsAtTheEndOfTheOuter) {
    const mArc outer({10, 10}, 9, 450, 4050);
    const mArc inner(outer.org, outer.rad - 1, outer.a1, outer.a2);
    // With radii 9 and 8 the points at 45 degrees both round to (16, 16), which the test needs for
    // the arcs to join.
    ASSERT_EQ(inner.PointAtAngle(inner.a1), outer.PointAtAngle(outer.a2));

    Canvas canvas(21, 21);
    const mPen pen(0, 0, mLINEDASHDOT, 1);
    const std::string asOneFigure = canvas.PictureOf([&] {
        // Joins the traces made during its lifetime into one figure, so it has to be named and
        // live until both are done.
        const detail::Figure figure;
        mGpiTrace(outer, pen);
        mGpiTrace(inner, pen);
    });
    EXPECT_EQ(canvas.PictureOf([&] { mGpiRidgeFrame(outer, pen); }), asOneFigure);
}

} // namespace
