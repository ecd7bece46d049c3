#include "kernel/attributes/color_array.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "kernel/foundation/allocation.h"
#include "kernel/foundation/wide_math.h"

using detail::Gap;
using detail::NewArray;
using detail::NewCopy;

namespace {

std::uint64_t SquaredGap(int a, int b) {
    return Gap(a, b) * Gap(a, b);
}

bool IsGrey(const mColor& c, int tolerance) {
    const auto [lowest, highest] = std::minmax({c.red, c.green, c.blue});
    return highest - lowest <= tolerance;
}

int NearestGrey(const mColorArray& colors, const int* luminances, int level, int tolerance) {
    int best = 0;
    for (int i = 1; i < colors.count; ++i) {
        const bool nearer = Gap(luminances[i], level) < Gap(luminances[best], level);
        if (nearer && IsGrey(colors.items[i], tolerance))
            best = i;
    }
    return best;
}

/// A new table of one entry for each colour.
template <typename Function>
int* Tabulated(const mColorArray& colors, Function entryOf) {
    int* const table = NewArray<int>(colors.count);
    if (table)
        std::transform(colors.items, colors.items + colors.count, table, entryOf);
    return table;
}

} // namespace

mColorArray::mColorArray(int n) {
    Set(n);
}

mColorArray::mColorArray(int n, const mColor* colors) {
    Set(n, colors);
}

mColorArray::mColorArray(int n, const int* packed) {
    Set(n, packed);
}

mColorArray::mColorArray(const mColorArray& a) : mColorArray(a.count, a.items) {}

mColorArray::~mColorArray() {
    delete[] items;
}

mColorArray& mColorArray::operator=(const mColorArray& a) {
    if (this != &a)
        Set(a.count, a.items);
    return *this;
}

void mColorArray::Set(int n) {
    Adopt(NewArray<mColor>(n), n);
}

void mColorArray::Set(int n, const mColor* colors) {
    Adopt(NewCopy<mColor>(colors, n), n);
}

void mColorArray::Set(int n, const int* packed) {
    Adopt(NewCopy<mColor>(packed, n), n);
}

bool mColorArray::operator==(const mColorArray& a) const {
    return std::equal(items, items + count, a.items, a.items + a.count);
}

int mColorArray::Nearest(const mColor& c) const {
    return Nearest(c.red, c.green, c.blue);
}

int mColorArray::Nearest(int r, int g, int b) const {
    const auto measure = [&](const mColor& c) {
        return SquaredGap(r, c.red) + SquaredGap(g, c.green) + SquaredGap(b, c.blue);
    };
    int best = 0;
    for (int i = count - 1; i > 0; --i) {
        if (measure(items[i]) < measure(items[best]))
            best = i;
    }
    return best;
}

int mColorArray::NearestLuminance(int luminance) const {
    const auto nearer = [&](const mColor& a, const mColor& b) {
        return Gap(a.Luminance(), luminance) < Gap(b.Luminance(), luminance);
    };
    return static_cast<int>(std::min_element(items, items + count, nearer) - items);
}

int* mColorArray::Luminances() const {
    return Tabulated(*this, [](const mColor& c) { return c.Luminance(); });
}

int* mColorArray::GreyMap(int tolerance) const {
    int* const map = NewArray<int>(mGREYLEVELS);
    const std::unique_ptr<int[]> luminances(map ? Luminances() : nullptr);
    for (int level = 0; luminances && level < mGREYLEVELS; ++level)
        map[level] = NearestGrey(*this, luminances.get(), level, tolerance);
    return map;
}

int* mColorArray::IndexMap(const mColorArray& other) const {
    if (other.count <= 0)
        return nullptr;
    return Tabulated(*this, [&](const mColor& c) { return other.Nearest(c); });
}

void mColorArray::Adopt(mColor* colors, int n) {
    delete[] items;
    items = colors;
    count = colors ? n : 0;
}
