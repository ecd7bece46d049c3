/*
 * Maps palette indexes to packed colours and names, and fills shared pens, brushes and text styles
 * with those colours. Each lookup goes through EntryOrFirst, so the attribute functions accept an
 * index outside the palette as well. The shorter forms of a family build on one another and write
 * to one object, while the longest form has its own. As the objects live for the whole process, a
 * returned reference stays valid but its contents change with later calls.
 */
#include "host/presentation/palette.h"

#include <iterator>

#include "host/presentation/table_lookup.h"
#include "kernel/foundation/lasting.h"

using detail::EntryOrFirst;

namespace {

struct NamedColor {
    int rgb;
    const char* name;
    const char* altName;
};

// The rows must follow the order of the mCLR indexes: mCLRBLUE2 is 15, and row 15 holds 0x0000AA.
// The assertion below checks only the number of rows, so a swapped pair would go unnoticed.
constexpr NamedColor mNamedPalette[] = {
    {0x000000, "Black", "Night"},     {0x464646, "Gray1", "Charcoal"},
    {0x8B8B8B, "Gray2", "Ash"},       {0xB9B9B9, "Gray3", "Steel"},
    {0xC9C9C9, "Gray4", "Pewter"},    {0xE0E0E0, "Gray5", "Silver"},
    {0xF0F0F0, "Gray6", "EggShell"},  {0xFFFFFF, "White", "Snow"},
    {0xAA0055, "Red1", "Burgundy"},   {0xFF0055, "Red2", "Rose"},
    {0xFF92AA, "Red3", "Carnation"},  {0x004900, "Green1", "Forest"},
    {0x2BB655, "Green2", "Emerald"},  {0xAAFFAA, "Green3", "Mint"},
    {0x002455, "Blue1", "Navy"},      {0x0000AA, "Blue2", "Royal"},
    {0x00DBFF, "Blue3", "Sky"},       {0x004955, "Cyan1", "Slate"},
    {0x0092AA, "Cyan2", "Teal"},      {0xAAFFFF, "Cyan3", "Mist"},
    {0x8000AA, "Magenta1", "Plum"},   {0xD500FF, "Magenta2", "Lavender"},
    {0xFFB6FF, "Magenta3", "Lilac"},  {0xFFB600, "Yellow1", "Gold"},
    {0xFFFF00, "Yellow2", "Lemon"},   {0xFFFFAA, "Yellow3", "Straw"},
    {0xAA2400, "Orange1", "Brick"},   {0xFF4900, "Orange2", "Marigold"},
    {0xFF9255, "Orange3", "Peach"},   {0x804900, "Tan1", "Walnut"},
    {0xD59255, "Tan2", "Oak"},        {0xFFDBAA, "Tan3", "Pine"},
    {0x550000, "Brown1", "Mahogany"}, {0xAA6D55, "Brown2", "Redwood"},
    {0xD5B6AA, "Brown3", "Birch"},
};
static_assert(std::size(mNamedPalette) == mCLRCOUNT);

constinit detail::Lasting<mPen> plainPen;
constinit detail::Lasting<mPen> styledPen;
constinit detail::Lasting<mBrush> plainBrush;
constinit detail::Lasting<mBrush> patternBrush;
constinit mTextStyle plainText;
constinit mTextStyle alignedText;

} // namespace

int mClrRgb(int index) {
    return EntryOrFirst(mNamedPalette, index).rgb;
}

mColor mClrColor(int index) {
    return mColor(mClrRgb(index));
}

void mClrRgbArray(int n, const int* indices, int* out) {
    // Each index is read before its own place is written, which is what lets the two arrays be the
    // same.
    for (int i = 0; i < n; ++i)
        out[i] = mClrRgb(indices[i]);
}

const char* mClrName(int index) {
    return EntryOrFirst(mNamedPalette, index).name;
}

const char* mClrAltName(int index) {
    return EntryOrFirst(mNamedPalette, index).altName;
}

mColorArray mClrPalette() {
    mColorArray palette(mCLRCOUNT);
    for (int i = 0; i < palette.count; ++i)
        palette.items[i] = mClrRgb(i);
    return palette;
}

// The second colour stays as an earlier call left it. After mClrPen(5, 7), mClrPen(0) gives a
// black pen whose color2 is still 0xFFFFFF.
mPen& mClrPen(int color) {
    plainPen->color = mClrRgb(color);
    return *plainPen;
}

mPen& mClrPen(int color, int color2) {
    plainPen->color2 = mClrRgb(color2);
    return mClrPen(color);
}

// All four members are set on each call, so nothing carries over from the one before, and the
// style and width do not reach plainPen.
mPen& mClrPen(int color, int color2, int lineStyle, int width) {
    styledPen->Set(mClrRgb(color), mClrRgb(color2), lineStyle, width);
    return *styledPen;
}

mBrush& mClrBrush(int color) {
    plainBrush->color = mClrRgb(color);
    return *plainBrush;
}

// Sets the back colour, then leaves the colour and the return to the shorter form.
mBrush& mClrBrush(int color, int backColor) {
    plainBrush->backColor = mClrRgb(backColor);
    return mClrBrush(color);
}

mBrush& mClrBrush(int color, int backColor, int pattern) {
    patternBrush->Set(mClrRgb(color), mClrRgb(backColor), pattern);
    return *patternBrush;
}

mTextStyle& mClrTextStyle(int fgColor) {
    plainText.fgColor = mClrRgb(fgColor);
    return plainText;
}

mTextStyle& mClrTextStyle(int fgColor, int bgColor) {
    plainText.bgColor = mClrRgb(bgColor);
    return mClrTextStyle(fgColor);
}

// The alignment goes to alignedText alone, so the shorter forms do not pick it up.
mTextStyle& mClrTextStyle(int fgColor, int bgColor, int hAlign, int vAlign) {
    alignedText.SetColors(mClrRgb(fgColor), mClrRgb(bgColor));
    alignedText.SetAlignment(hAlign, vAlign);
    return alignedText;
}
