// Loads a file as a bitmap, as an icon strip and as a resource, and draws what loaded. The file is
// either the input itself or a sound one that the input describes and then damages.

#include <memory>
#include <string>

#include "host/presentation/bitmap_manager.h"
#include "kernel/foundation/bin_file.h"
#include "kernel/foundation/wide_math.h"
#include "tests/fuzz/input.h"
#include "tests/fuzz/stage.h"
#include "tests/support/changing_resource.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr char kName[] = "picture";
constexpr int kDepths[] = {1, 4, 8, 24};
constexpr int kLongestSide = 40;

const TempFolder& Folder() {
    static const TempFolder folder;
    return folder;
}

mString Path() {
    return Folder().Path(kName).c_str();
}

template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

mBitmapHeader SoundHeader(Input& in) {
    const mBitmapFormat format{in.Between(1, kLongestSide), in.Between(1, kLongestSide),
                               in.OneOf(kDepths)};
    mBitmapHeader header(format, mColorArray());
    if (in.Flag())
        header.infoHeader.identifier = mBMPSTRIPMARK << 16 | in.Bits(16);
    return header;
}

/// Emptying a file makes some file systems wait for the disk, and removing it does not.
void RemoveFile() {
    std::remove(Path().text);
}

/// The form with 16-bit sizes, which the kernel reads but does not write.
std::string CompactHeaders(const mBitmapHeader& header) {
    struct {
        std::uint32_t length;
        std::uint16_t width, height, planes, bitCount;
    } info{sizeof info, static_cast<std::uint16_t>(header.Width()),
           static_cast<std::uint16_t>(header.Height()), 1, header.infoHeader.bitCount};
    const std::string palette(std::size_t{3} * header.paletteCount, 'c');
    mBmpFileHeader start = header.fileHeader;
    start.bitsOffset = sizeof start + sizeof info + palette.size();
    return BytesOf(start) + BytesOf(info) + palette;
}

std::string WrittenHeaders(const mBitmapHeader& header, bool shortForm, bool scramble) {
    RemoveFile();
    mBinFile file(Path(), mFILEWRITE);
    header.Write(file, shortForm, scramble);
    return Folder().Read(kName);
}

std::string SoundFile(Input& in) {
    const mBitmapHeader header = SoundHeader(in);
    const std::string rows(header.ImageSize(), in.Char());
    if (in.Flag())
        return CompactHeaders(header) + rows;
    return WrittenHeaders(header, in.Flag(), in.Flag()) + rows;
}

/// Overwrites fields of the headers, and may cut the file short.
std::string Damaged(std::string file, Input& in) {
    constexpr int kMostFields = 6;
    constexpr int kHeaderBytes = sizeof(mBmpFileHeader) + sizeof(mBmpInfoHeader);
    for (int n = in.Between(0, kMostFields); n > 0; --n) {
        const std::size_t at = in.Between(0, kHeaderBytes) % file.size();
        const int value = in.Int();
        const std::size_t bytes = in.Between(1, sizeof value);
        file.replace(at, bytes, BytesOf(value), 0, bytes);
    }
    return in.Flag() ? file.substr(0, in.Bits(16)) : file;
}

void Draw(const mBitmap& bitmap, Input& in) {
    mBmpDraw(bitmap, mPoint());
    mBmpDraw(bitmap, in.Rect(), in.Point());
    mBmpDraw(bitmap, in.Rect(), in.Rect());
    mBmpDrawIcon(bitmap, in.Int(), in.Point());
}

void Use(int result, const mBitmap* loaded, int (*unload)(const mBitmap&), Input& in) {
    Require((result == mBMPOK) == (loaded != nullptr), "only a load that succeeds registers");
    if (loaded) {
        Draw(*loaded, in);
        Require(unload(*loaded) == mBMPOK, "what was loaded can be unloaded");
        delete loaded;
    }
    Require(!mBmpBitmap(mBMPFIRST) && !mBmpIconStrip(mBMPFIRSTSTRIP, 0), "nothing is left over");
}

/// Gives the result of loading it as a bitmap.
int LoadInAllWays(Input& in) {
    mBmpSetBufferSize(in.Int());
    const int asStrip = mBmpLoadIconStrip(Path(), kName, in.Int());
    Use(asStrip, mBmpFindIconStrip(kName), mBmpUnloadIconStrip, in);
    const int asBitmap = mBmpLoadFile(Path(), kName);
    Use(asBitmap, mBmpFind(kName), mBmpUnload, in);
    Require(asStrip != mBMPOK || asBitmap == mBMPOK, "a strip is a bitmap too");
    const int asResource = mBmpLoadResource(kChangingResource, kName);
    Use(asResource, mBmpFind(kName), mBmpUnload, in);
    Require(asResource == asBitmap, "what loads one way loads the other");
    return asBitmap;
}

/// Reckons from the bare fields, in numbers that cannot overflow.
void CheckSizes(const mBitmapHeader& header, bool sizeIsGiven) {
    using detail::Int128;
    const mBmpInfoHeader& info = header.infoHeader;
    const Int128 bytes = (Int128{info.width} * info.planes * info.bitCount + 7) / 8;
    const Int128 row = (bytes + 3) / 4 * 4;
    Require(header.RowBytes() >= 0 && header.ImageSize() >= 0, "no size is negative");
    Require(header.RowBytes() == row, "a row has room for its pixels");
    Require(sizeIsGiven || header.ImageSize() == row * std::abs(mWide(info.height)),
            "an image has room for its rows");
}

/// Whether the file itself has a size field other than 0.
bool GivesSize(const std::string& file) {
    constexpr std::size_t kLengthAt = sizeof(mBmpFileHeader);
    constexpr std::size_t kSizeAt = offsetof(mBmpInfoHeader, imageSize);
    const char zero = file.starts_with("BM") ? '\0' : '\xA5';
    const std::string info = file.substr(kLengthAt, file[kLengthAt] ^ zero);
    const std::size_t found = info.find_first_not_of(zero, kSizeAt);
    return found < kSizeAt + sizeof(mBmpInfoHeader::imageSize);
}

/// The readers of the kernel, into buffers of just the size that the header asks for.
void ReadPixels(const std::string& contents) {
    constexpr int kMostBytes = 1 << 16;
    mBinFile file(Path(), mFILEREAD);
    mBitmapHeader header;
    if (header.Read(file) != mBMPOK)
        return;
    CheckSizes(header, GivesSize(contents));
    if (const int bytes = header.RowBytes(); bytes <= kMostBytes)
        mReadBmpRow(file, header, std::make_unique<char[]>(bytes).get());
    if (const int bytes = header.ImageSize(); bytes <= kMostBytes)
        mReadBmpImage(file, header, std::make_unique<char[]>(bytes).get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    Input in(data, size);
    const std::string sound = in.Flag() ? SoundFile(in) : "";
    const std::string file = sound.empty() ? std::string(in.Bytes(size)) : Damaged(sound, in);
    RemoveFile();
    Folder().Write(kName, file);
    SetChangingResource(file);

    stage.Begin();
    const int result = LoadInAllWays(in);
    stage.End();
    Require(sound.empty() || file != sound || result == mBMPOK, "a sound file loads");
    ReadPixels(file);
    return 0;
}
