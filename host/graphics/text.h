#pragma once

// Text in the current font. It is aligned along its own run and height, so turned text aligns as
// upright text does. No background is ever painted.

#include "kernel/attributes/text_style.h"
#include "kernel/foundation/string.h"
#include "kernel/foundation/text_lines.h"
#include "kernel/geometry/bar.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"

/// The length and the height of the text, at whatever angle. At the angle 0 they are differences of
/// x and of y, so text that does not run rightward has no positive width.
mSize mGpiTextSize(const mString& text);
int mGpiTextWidth(const mString& text);
int mGpiTextHeight(const mString& text);
/// That size at the origin.
mRect mGpiTextRect(const mString& text);
/// What the text covers, relative to its start.
mBar mGpiTextBar(const mString& text);

/// The vectors of mGpiTextMetrics.
inline constexpr int mTEXTRUN = 0;     ///< from the start to the end
inline constexpr int mTEXTHEIGHT = 1;  ///< from the bottom to the top
inline constexpr int mTEXTDESCENT = 2; ///< from the bottom to the baseline
inline constexpr int mTEXTMETRICS = 3;

void mGpiTextMetrics(const mString& text, mVector metrics[mTEXTMETRICS]);

/// Where the baseline starts when the text is aligned at the point or in the rectangle. Metrics at
/// hand save measuring the text again.
mPoint mGpiTextStart(const mString& text, const mPoint& at, const mTextStyle& style);
mPoint mGpiTextStart(const mString& text, const mPoint& at, const mTextStyle& style,
                     const mVector* metrics);
mPoint mGpiTextStart(const mString& text, const mRect& in, const mTextStyle& style);

/// Its underline: as long as the text, and half the descent below the baseline. That of vertical
/// text runs along the column, off its middle, and can cut wide letters.
mLine mGpiTextUnderline(const mString& text, const mPoint& at, const mTextStyle& style);
mLine mGpiTextUnderline(const mString& text, const mRect& in, const mTextStyle& style);

/// Draws the text so aligned, and underlined if the style says so. The rectangle does not clip.
void mGpiText(const mString& text, const mPoint& at, const mTextStyle& style);
void mGpiText(const mString& text, const mRect& in, const mTextStyle& style);

/// Walks the lines and draws one under the other, the first aligned at the point. An empty line
/// ends the walk.
void mGpiTextLines(mTextLines& lines, const mPoint& at, const mTextStyle& style);
