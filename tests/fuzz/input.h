#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kernel/foundation/wrapping.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"

/// Stops the fuzzer, which keeps the input, unless a promise holds.
inline void Require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

/// The fuzzer's bytes, read as values. After the last byte come zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    bool IsSpent() const { return rest_.empty(); }

    /// Fewer than n if no more are left.
    std::string_view Bytes(std::size_t n) {
        const std::string_view bytes = rest_.substr(0, n);
        rest_.remove_prefix(bytes.size());
        return bytes;
    }

    int Byte() { return IsSpent() ? 0 : static_cast<std::uint8_t>(Bytes(1)[0]); }
    char Char() { return static_cast<char>(Byte()); }
    bool Flag() { return Byte() % 2 != 0; }
    /// For a range of at most 256 values.
    int Between(int least, int most) { return least + Byte() % (most - least + 1); }

    template <class T, std::size_t N>
    T& OneOf(T (&choices)[N]) {
        return choices[Byte() % N];
    }

    /// Any pattern of that many bits, a multiple of 8.
    int Bits(int count) {
        std::uint32_t bits = 0;
        for (; count > 0; count -= CHAR_BIT)
            bits = bits << CHAR_BIT | Byte();
        return static_cast<int>(bits);
    }

    /// Any int, but most often one in or near a small window, or one where arithmetic breaks.
    int Int() {
        constexpr int kSmallValues = 208;
        constexpr int kLeastSmall = -48;
        static constexpr int kBrinks[] = {INT_MIN,    INT_MIN / 2, INT16_MIN,   INT16_MAX,
                                          UINT16_MAX, 1 << 24,     INT_MAX / 2, INT_MAX};
        const int lead = Byte();
        if (lead < kSmallValues)
            return lead < kSmallValues + kLeastSmall ? lead : lead - kSmallValues;
        if (lead % 3 == 0)
            return static_cast<std::int16_t>(Bits(16));
        if (lead % 3 == 1)
            return Bits(32);
        const int brink = OneOf(kBrinks);
        return mWrapAdd(brink, static_cast<signed char>(Char()));
    }

    /// Most often one of the codes 0 to `last`, or else any int.
    int Code(int last) {
        const int code = Between(0, last + 1);
        return code <= last ? code : Int();
    }

    std::string Text() {
        constexpr int kLongest = 40;
        return std::string(Bytes(Between(0, kLongest)));
    }

    mPoint Point() { return {Int(), Int()}; }
    mSize Size() { return {Int(), Int()}; }
    mLine Line() { return {Point(), Point()}; }

    /// Now and then with crossed edges, which the public members allow.
    mRect Rect() {
        constexpr int kOneIn = 16;
        mRect rect{Point(), Point()};
        const int crossing = Between(0, kOneIn - 1);
        if (crossing == 1)
            std::swap(rect.x1, rect.x2);
        if (crossing == 2)
            std::swap(rect.y1, rect.y2);
        return rect;
    }

private:
    std::string_view rest_;
};
