#include "demos/common/page.h"

#include "host/graphics/graphics.h"

namespace demo {
namespace {

constexpr int kRoyalBlue = 0x0000AA;
constexpr mTextStyle HeadingStyle(kRoyalBlue, kRoyalBlue, mALIGNCENTER, mALIGNTOP);
constexpr mTextStyle SignatureStyle = HeadingStyle;
constexpr mTextStyle AboutStyle(mRGBBLACK, mRGBBLACK, mALIGNLEFT, mALIGNTOP);

constexpr int kHeadingDrop = 16;
constexpr int kSignatureGap = 12;
constexpr int kTextIndent = 20;
constexpr int kTextDrop = 50;

} // namespace

void DrawPageHeading(const mRect& area, const mString& title, const mString& signature) {
    mPoint at(area.Center().x, area.y2 - kHeadingDrop);
    mFntSelect(HeadingFont());
    mGpiText(title, at, HeadingStyle);
    if (signature.length == 0)
        return;

    at.y -= mFntCharWidth() + kSignatureGap;
    mFntSelect(SignatureFont());
    mGpiText(signature, at, SignatureStyle);
}

void DrawTextPage(const mRect& area, const mString& title, mTextLines& text) {
    DrawPageHeading(area, title, mEmptyString());
    mFntSelect(TextFont());
    mGpiTextLines(text, mPoint(area.x1 + kTextIndent, area.y2 - kTextDrop), AboutStyle);
}

} // namespace demo
