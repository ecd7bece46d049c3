// Colours, mixes, line styles and patterns.

#include <string_view>

#include "platform/gpi/space.h"

using namespace platform;

namespace {

template <typename T>
struct Coded {
    LONG code;
    T value;
};

// Gives null for a code that is not in the table. The result points into the table, which must
// therefore outlive it.
template <typename T, std::size_t kCount>
const T* Decode(const Coded<T> (&table)[kCount], LONG code) {
    for (const Coded<T>& entry : table) {
        if (entry.code == code)
            return &entry.value;
    }
    return nullptr;
}

constexpr Coded<Mix> kMixes[] = {
    {BM_OVERPAINT, Mix::Overpaint},
    {BM_LEAVEALONE, Mix::LeaveAlone},
    {BM_XOR, Mix::Xor},
    {BM_OR, Mix::Or},
    {BM_AND, Mix::And},
};
// GpiSetMix and GpiSetBackMix both decode through kMixes, which works only while the two sets of
// codes agree.
static_assert(FM_OVERPAINT == BM_OVERPAINT && FM_XOR == BM_XOR && FM_OR == BM_OR &&
              FM_AND == BM_AND);

// Character i sets bit i if it is '#', so "#...#...#...#..." gives 0x1111. A picture needs kPeriod
// characters.
constexpr Dashes DashesOf(std::string_view picture) {
    Dashes dashes{0};
    for (int i = 0; i < Dashes::kPeriod; ++i)
        dashes.bits |= (picture[i] == '#') << i;
    return dashes;
}

// clang-format off
constexpr Coded<Dashes> kLineTypes[] = {
    {LINETYPE_SOLID,         DashesOf("################")},
    {LINETYPE_INVISIBLE,     DashesOf("................")},
    {LINETYPE_ALTERNATE,     DashesOf("#.#.#.#.#.#.#.#.")},
    {LINETYPE_DOT,           DashesOf("#...#...#...#...")},
    {LINETYPE_DOUBLEDOT,     DashesOf("#..#....#..#....")},
    {LINETYPE_SHORTDASH,     DashesOf("#####...#####...")},
    {LINETYPE_LONGDASH,      DashesOf("############....")},
    {LINETYPE_DASHDOT,       DashesOf("#########...#...")},
    {LINETYPE_DASHDOUBLEDOT, DashesOf("########..#..#..")},
};
// clang-format on

/// The pattern whose foreground shows where the rule holds.
constexpr Pattern Where(bool (*rule)(int x, int y)) {
    // Bits run along x first, then up in y: with a side of 8, bit 10 is x 2, y 1. Each result is
    // widened to Pattern before the shift, because an int could not hold the upper bits.
    Pattern pattern = 0;
    for (int bit = 0; bit < kPatternSize * kPatternSize; ++bit)
        pattern |= Pattern{rule(bit % kPatternSize, bit / kPatternSize)} << bit;
    return pattern;
}

// The rules count y upward, so x == y rises. DIAG2 goes two pixels along for each one up: row 0
// has x 0 and 1, row 1 has x 2 and 3, and row 4 starts over.
constexpr Coded<Pattern> kPatterns[] = {
    {PATSYM_SOLID, kSolidPattern},
    {PATSYM_DENSE3, Where([](int x, int y) { return x % 2 == 1 || y % 2 == 0; })},
    {PATSYM_DENSE5, Where([](int x, int y) { return (x + y) % 2 == 0; })},
    {PATSYM_DENSE7, Where([](int x, int y) { return x % 2 == 0 && y % 2 == 0; })},
    {PATSYM_HALFTONE, Where([](int x, int y) { return (x + y) % 2 == 1; })},
    {PATSYM_VERT, Where([](int x, int) { return x == 0; })},
    {PATSYM_HORIZ, Where([](int, int y) { return y == 0; })},
    {PATSYM_HATCH, Where([](int x, int y) { return x == 0 || y == 0; })},
    {PATSYM_DIAG1, Where([](int x, int y) { return x == y; })},
    {PATSYM_DIAG2, Where([](int x, int y) { return x / 2 == y % 4; })},
    {PATSYM_DIAG3, Where([](int x, int y) { return x == 7 - y; })},
    {PATSYM_DIAG4, Where([](int x, int y) { return x / 2 == 3 - y % 4; })},
    {PATSYM_BLANK, 0},
};

constexpr LONG kRealColorCount = 256;

/// An index holds three bits of red, three of green and two of blue.
constexpr LONG RealColor(LONG index) {
    // Spreads 0 to highest over 0 to 255. Adding half the divisor rounds to the nearest: 4 of 7
    // gives 1023 / 7, which is 146.
    const auto level = [](LONG value, LONG highest) {
        return (value * 255 + highest / 2) / highest;
    };
    // Index 37 is 001 001 01 in binary, one step of each colour, and gives 0x242455.
    return level(index >> 5, 7) << 16 | level(index >> 2 & 7, 7) << 8 | level(index & 3, 3);
}

} // namespace

// Only checks the space and the format; nothing is stored.
BOOL GpiCreateLogColorTable(HPS hps, ULONG /*options*/, LONG format, LONG /*start*/, LONG /*count*/,
                            const LONG* /*table*/) {
    return FindSpace(hps, format == LCOLF_RGB) != nullptr;
}

// A start of 256 is valid and gives 0 colours, as distinct from GPI_ERROR. From 250, a count of 10
// is cut to 6.
LONG GpiQueryRealColors(HPS hps, ULONG /*options*/, LONG start, LONG count, LONG* colors) {
    if (!FindSpace(hps, start >= 0 && start <= kRealColorCount && count >= 0 && colors))
        return GPI_ERROR;
    count = std::min(count, kRealColorCount - start);
    for (LONG i = 0; i < count; ++i)
        colors[i] = RealColor(start + i);
    return count;
}

// Bits outside kColorBits are dropped, not refused, so no colour value makes the call fail.
BOOL GpiSetColor(HPS hps, LONG color) {
    return WithSpace(hps, true, [&](Space& space) { space.color = color & kColorBits; });
}

BOOL GpiSetBackColor(HPS hps, LONG color) {
    return WithSpace(hps, true, [&](Space& space) { space.backColor = color & kColorBits; });
}

// The pointer doubles as the condition: it is null for an unknown code, and the lambda, which
// dereferences it, must not run then. The other setters that use Decode work the same way.
BOOL GpiSetMix(HPS hps, LONG mix) {
    const Mix* found = Decode(kMixes, mix);
    return WithSpace(hps, found, [&](Space& space) { space.mix = *found; });
}

BOOL GpiSetBackMix(HPS hps, LONG mix) {
    const Mix* found = Decode(kMixes, mix);
    return WithSpace(hps, found, [&](Space& space) { space.backMix = *found; });
}

// Goes through the figure, because a change of style starts a new one.
BOOL GpiSetLineType(HPS hps, LONG type) {
    const Dashes* found = Decode(kLineTypes, type);
    return WithSpace(hps, found, [&](Space& space) { space.figure.SetDashes(*found); });
}

// The lower limit of 1 applies after rounding, so a width of 0.25 also becomes 1.
BOOL GpiSetLineWidth(HPS hps, FIXED width) {
    return WithSpace(hps, width >= 0, [&](Space& space) {
        space.figure.SetWidth(std::max(static_cast<int>(Scaled(1, width)), 1));
    });
}

BOOL GpiSetPattern(HPS hps, LONG symbol) {
    const Pattern* found = Decode(kPatterns, symbol);
    return WithSpace(hps, found, [&](Space& space) { space.pattern = *found; });
}

// The null test comes first, as the rest of the condition reads through the pointer. Signs are
// kept, since a negative radius mirrors the arc.
BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* params) {
    return WithSpace(hps, params && params->lR == 0 && params->lS == 0, [&](Space& space) {
        space.arcRadii = {params->lP, params->lQ};
    });
}
