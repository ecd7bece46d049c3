#pragma once

#include <cstdio>

#include "kernel/foundation/string.h"

/// Open modes. Of the other values up to 7, 0 and 5 read, and 4 and 6 write.
inline constexpr int mFILEREAD = 1;
inline constexpr int mFILEWRITE = 2;  ///< Creates the file or empties it.
inline constexpr int mFILEAPPEND = 3; ///< Reads anywhere and writes at the end.
inline constexpr int mFILEUPDATE = 7; ///< Creates the file or empties it; reads and writes.

/// The origins of a seek.
inline constexpr int mSEEKSTART = 0;
inline constexpr int mSEEKCURRENT = 1;
inline constexpr int mSEEKEND = 2;

/// The answer of a file that is not open, and of a byte that could not be read or written.
inline constexpr int mFILEFAILED = -1;

/// A buffered file of bytes and little-endian words, open for as long as the object lives.
class mBinFile {
public:
    constexpr mBinFile() = default;
    /// Only the low three bits of the mode count. Ask IsGood whether the file was opened.
    mBinFile(const mString& name, int mode);
    mBinFile(const mBinFile&) = delete;
    mBinFile& operator=(const mBinFile&) = delete;
    virtual ~mBinFile();

    /// Open and without an error. Reaching the end is no error.
    bool IsGood() const;
    /// 1 or 0, or mFILEFAILED when the file is not open.
    int IsEof() const;
    int IsError() const;

    /// 0, or mFILEFAILED. Rewind also clears the end and error indicators.
    int Seek(long offset, int origin);
    int Skip(long n);
    int Rewind();
    /// The position in bytes, or mFILEFAILED.
    long Tell() const;

    /// Closes an open file and opens it in the same mode, which empties it if that mode does. Gives
    /// IsGood, or mFILEFAILED when it was not open.
    int Reopen();

    /// 0..255, or mFILEFAILED.
    int ReadByte();
    /// An unsigned 16-bit and a 32-bit value. Bytes that are missing read as 0.
    int ReadWord();
    int ReadLong();
    /// Gives the number of bytes read.
    int Read(void* buffer, int n);

    /// Gives the byte, or mFILEFAILED.
    int WriteByte(int c);
    /// Whether the low two bytes, or all four, were written.
    bool WriteWord(int v);
    bool WriteLong(int v);
    /// Gives the number of bytes written.
    int Write(const void* buffer, int n);
    /// Hands what is buffered to the system, so that a full disk shows. Gives IsGood.
    bool Flush();

    int mode = 0;
    mString name;
    /// Null when the file is not open.
    std::FILE* file = nullptr;

private:
    void Open();
    int ReadValue(int bytes);
    bool WriteValue(int v, int bytes);
};
