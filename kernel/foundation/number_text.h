#pragma once

// Each writer puts the digits and a terminator into the buffer, and gives the number of characters
// before the terminator.

/// The size of a buffer that is enough for every writer.
inline constexpr int mNUMBERROOM = 33;

int mIntToDec(char* buffer, int v);
int mIntToDec(char* buffer, long v);

/// Upper-case hexadecimal with leading zeros: the low 16 bits of a value up to 0xFFFF, and so of
/// every negative one; the low 32 bits of a greater value.
int mIntToHex(char* buffer, int v);
int mIntToHex(char* buffer, long v);

/// The same bits in base 2.
int mIntToBin(char* buffer, int v);
int mIntToBin(char* buffer, long v);
