#include "kernel/foundation/bin_file.h"

#include <climits>
#include <cstdint>

namespace {

constexpr int kModeMask = 7;
constexpr const char* kOpenModes[kModeMask + 1] = {"rb", "rb", "wb", "ab+",
                                                   "wb", "rb", "wb", "wb+"};
constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};

constexpr int kWordBytes = 2;
constexpr int kLongBytes = 4;

} // namespace

mBinFile::mBinFile(const mString& name, int mode) : mode(mode & kModeMask), name(name) {
    Open();
}

mBinFile::~mBinFile() {
    if (file)
        std::fclose(file);
}

bool mBinFile::IsGood() const {
    return IsError() == 0;
}

int mBinFile::IsEof() const {
    return file ? std::feof(file) != 0 : mFILEFAILED;
}

int mBinFile::IsError() const {
    return file ? std::ferror(file) != 0 : mFILEFAILED;
}

int mBinFile::Seek(long offset, int origin) {
    if (!file || origin < mSEEKSTART || origin > mSEEKEND)
        return mFILEFAILED;
    return std::fseek(file, offset, kOrigins[origin]) == 0 ? 0 : mFILEFAILED;
}

int mBinFile::Skip(long n) {
    return Seek(n, mSEEKCURRENT);
}

int mBinFile::Rewind() {
    if (!file)
        return mFILEFAILED;
    std::rewind(file);
    return 0;
}

long mBinFile::Tell() const {
    return file ? std::ftell(file) : mFILEFAILED;
}

int mBinFile::Reopen() {
    if (!file)
        return mFILEFAILED;
    std::fclose(file);
    Open();
    return IsGood();
}

int mBinFile::ReadByte() {
    unsigned char byte = 0;
    return Read(&byte, 1) == 1 ? byte : mFILEFAILED;
}

int mBinFile::ReadWord() {
    return ReadValue(kWordBytes);
}

int mBinFile::ReadLong() {
    return ReadValue(kLongBytes);
}

int mBinFile::Read(void* buffer, int n) {
    return file && n > 0 ? static_cast<int>(std::fread(buffer, 1, n, file)) : 0;
}

int mBinFile::WriteByte(int c) {
    return WriteValue(c, 1) ? static_cast<unsigned char>(c) : mFILEFAILED;
}

bool mBinFile::WriteWord(int v) {
    return WriteValue(v, kWordBytes);
}

bool mBinFile::WriteLong(int v) {
    return WriteValue(v, kLongBytes);
}

int mBinFile::Write(const void* buffer, int n) {
    return file && n > 0 ? static_cast<int>(std::fwrite(buffer, 1, n, file)) : 0;
}

bool mBinFile::Flush() {
    return file && std::fflush(file) == 0 && IsGood();
}

void mBinFile::Open() {
    file = name.text ? std::fopen(name.text, kOpenModes[mode & kModeMask]) : nullptr;
}

int mBinFile::ReadValue(int bytes) {
    unsigned char stored[kLongBytes] = {};
    Read(stored, bytes);
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint32_t{stored[i]} << (CHAR_BIT * i);
    return static_cast<int>(value);
}

bool mBinFile::WriteValue(int v, int bytes) {
    unsigned char stored[kLongBytes] = {};
    for (int i = 0; i < bytes; ++i)
        stored[i] = static_cast<unsigned char>(v >> (CHAR_BIT * i));
    return Write(stored, bytes) == bytes;
}
