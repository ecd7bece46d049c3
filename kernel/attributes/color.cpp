#include "kernel/attributes/color.h"

#include <cstdlib>

#include "kernel/foundation/int_math.h"

namespace {

constexpr int kRedWeight = 299;
constexpr int kGreenWeight = 587;
constexpr int kBlueWeight = 114;
constexpr int kTotalWeight = kRedWeight + kGreenWeight + kBlueWeight;

// Unlike the framework's other roundings, an exact half goes down.
constexpr int kRounding = kTotalWeight / 2 - 1;

} // namespace

int mColor::Luminance() const {
    return (kRedWeight * red + kGreenWeight * green + kBlueWeight * blue + kRounding) /
           kTotalWeight;
}

int mColor::Distance(const mColor& c) const {
    return mDistance3(red, c.red, green, c.green, blue, c.blue);
}

int mColor::LuminanceDistance(const mColor& c) const {
    return std::abs(Luminance() - c.Luminance());
}
