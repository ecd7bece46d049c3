/*
 * Writes integers as decimal, hexadecimal or binary text; the int forms widen to long, and the two
 * bit-based bases share one digit loop.
 */
#include "kernel/foundation/number_text.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr int kWordBits = 16;
constexpr int kHexDigitBits = 4;

int WriteBits(char* buffer, long v, int digitBits) {
    // Negative values take the short form: in hexadecimal -1 gives FFFF, while 65536 gives
    // 00010000.
    const int bits = v <= std::numeric_limits<std::uint16_t>::max() ? kWordBits : 2 * kWordBits;
    const int count = bits / digitBits;
    // Filled from the right, since the lowest digit comes off first.
    for (int i = count - 1; i >= 0; --i, v >>= digitBits)
        buffer[i] = "0123456789ABCDEF"[v & ((1 << digitBits) - 1)];
    buffer[count] = '\0';
    return count;
}

} // namespace

int mIntToDec(char* buffer, int v) {
    return mIntToDec(buffer, long{v});
}

int mIntToDec(char* buffer, long v) {
    // One place is held back for the terminator.
    char* const end = std::to_chars(buffer, buffer + mNUMBERROOM - 1, v).ptr;
    *end = '\0';
    return static_cast<int>(end - buffer);
}

int mIntToHex(char* buffer, int v) {
    return mIntToHex(buffer, long{v});
}

int mIntToHex(char* buffer, long v) {
    return WriteBits(buffer, v, kHexDigitBits);
}

int mIntToBin(char* buffer, int v) {
    return mIntToBin(buffer, long{v});
}

int mIntToBin(char* buffer, long v) {
    return WriteBits(buffer, v, 1);
}
