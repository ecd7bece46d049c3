#include "host/graphics/text.h"

#include <cstring>

#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"
#include "host/presentation/font_manager.h"

namespace {

// A string's own length is its room, which the text need not fill.
int CharCount(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// A string that only borrows its text.
class mStringRef : public mString {
public:
    explicit mStringRef(char* borrowed) {
        length = CharCount(borrowed);
        text = borrowed;
    }
    mStringRef(const mStringRef&) = delete;
    mStringRef& operator=(const mStringRef&) = delete;
    ~mStringRef() override { text = nullptr; }
};

class TextBox {
public:
    explicit TextBox(const mString& text) {
        GpiQueryTextBox(mPsState.hps, CharCount(text.text), text.text, TXTBOX_COUNT, points_);
    }

    mPoint operator[](int corner) const { return {points_[corner].x, points_[corner].y}; }
    mVector Span(int from, int to) const { return mVector((*this)[to] - (*this)[from]); }

    // Rounded down, unlike the kernel's midpoints.
    mPoint Between(int a, int b) const {
        const mPoint sum = (*this)[a] + (*this)[b];
        return {sum.x >> 1, sum.y >> 1};
    }

private:
    POINTL points_[TXTBOX_COUNT]{};
};

mVector Half(const mVector& v) {
    return {v.x / 2, v.y / 2};
}

mVector HorizontalShift(int alignment, const mVector& run) {
    if (alignment == mALIGNCENTER)
        return -Half(run);
    return alignment == mALIGNRIGHT ? -run : mVector();
}

mVector VerticalShift(int alignment, const mVector& height, const mVector& descent) {
    switch (alignment) {
    case mALIGNBOTTOM:
        return descent;
    case mALIGNMIDDLE:
        return descent - Half(height);
    case mALIGNTOP:
        return descent - height;
    default:
        return {};
    }
}

// Unlike mRect::Anchor, this takes an unknown alignment for the centre.
mPoint AnchorIn(const mRect& rect, const mTextStyle& style) {
    const bool atSide = style.hAlign == mALIGNLEFT || style.hAlign == mALIGNRIGHT;
    const bool atEnd = style.vAlign == mALIGNBOTTOM || style.vAlign == mALIGNTOP;
    return rect.Anchor(atSide ? style.hAlign : mALIGNCENTER, atEnd ? style.vAlign : mALIGNMIDDLE);
}

// A text, measured and aligned.
struct Placed {
    Placed(const mString& text, const mPoint& at, const mTextStyle& style) {
        mGpiTextMetrics(text, metrics);
        start = mGpiTextStart(text, at, style, metrics);
    }

    mLine Underline() const {
        const mPoint from = start - Half(metrics[mTEXTDESCENT]);
        return {from, from + metrics[mTEXTRUN]};
    }

    mVector metrics[mTEXTMETRICS];
    mPoint start;
};

// Gives the height of the line.
mVector DrawLine(const mString& text, const mPoint& at, const mTextStyle& style) {
    mClrApplyTextStyle(style);
    const Placed placed(text, at, style);
    detail::MoveTo(placed.start);
    GpiCharString(mPsState.hps, CharCount(text.text), text.text);
    if (style.underline != mUNDERLINENONE) {
        const int color = style.underline == mUNDERLINEBG ? style.bgColor : style.fgColor;
        mGpiTrace(placed.Underline(), mPen(color));
    }
    return placed.metrics[mTEXTHEIGHT];
}

} // namespace

mSize mGpiTextSize(const mString& text) {
    mVector metrics[mTEXTMETRICS];
    mGpiTextMetrics(text, metrics);
    const mVector& run = metrics[mTEXTRUN];
    const mVector& height = metrics[mTEXTHEIGHT];
    if (mFntCharAngle() == 0)
        return {run.x, height.y};
    return {mHypot(run.x, run.y), mHypot(height.x, height.y)};
}

int mGpiTextWidth(const mString& text) {
    return mGpiTextSize(text).w;
}

int mGpiTextHeight(const mString& text) {
    return mGpiTextSize(text).h;
}

mRect mGpiTextRect(const mString& text) {
    return mRect(mGpiTextSize(text));
}

mBar mGpiTextBar(const mString& text) {
    const TextBox box(text);
    return {box.Between(TXTBOX_TOPLEFT, TXTBOX_BOTTOMLEFT),
            box.Between(TXTBOX_TOPRIGHT, TXTBOX_BOTTOMRIGHT),
            mDistance(box[TXTBOX_BOTTOMLEFT], box[TXTBOX_TOPLEFT]) / 2};
}

void mGpiTextMetrics(const mString& text, mVector metrics[mTEXTMETRICS]) {
    const TextBox box(text);
    metrics[mTEXTRUN] = box.Span(TXTBOX_BOTTOMLEFT, TXTBOX_BOTTOMRIGHT);
    metrics[mTEXTHEIGHT] = box.Span(TXTBOX_BOTTOMLEFT, TXTBOX_TOPLEFT);
    metrics[mTEXTDESCENT] = box.Span(TXTBOX_BOTTOMRIGHT, TXTBOX_CONCAT);
}

mPoint mGpiTextStart(const mString& text, const mPoint& at, const mTextStyle& style) {
    return Placed(text, at, style).start;
}

mPoint mGpiTextStart(const mString& /*text*/, const mPoint& at, const mTextStyle& style,
                     const mVector* metrics) {
    return at + HorizontalShift(style.hAlign, metrics[mTEXTRUN]) +
           VerticalShift(style.vAlign, metrics[mTEXTHEIGHT], metrics[mTEXTDESCENT]);
}

mPoint mGpiTextStart(const mString& text, const mRect& in, const mTextStyle& style) {
    return mGpiTextStart(text, AnchorIn(in, style), style);
}

mLine mGpiTextUnderline(const mString& text, const mPoint& at, const mTextStyle& style) {
    return Placed(text, at, style).Underline();
}

mLine mGpiTextUnderline(const mString& text, const mRect& in, const mTextStyle& style) {
    return mGpiTextUnderline(text, AnchorIn(in, style), style);
}

void mGpiText(const mString& text, const mPoint& at, const mTextStyle& style) {
    DrawLine(text, at, style);
}

void mGpiText(const mString& text, const mRect& in, const mTextStyle& style) {
    DrawLine(text, AnchorIn(in, style), style);
}

void mGpiTextLines(mTextLines& lines, const mPoint& at, const mTextStyle& style) {
    mPoint anchor = at;
    for (char* line = lines.FirstLine(); line; line = lines.NextLine())
        anchor -= DrawLine(mStringRef(line), anchor, style);
}
