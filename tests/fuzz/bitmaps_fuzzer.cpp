// Loads a file as a bitmap and as an icon strip, and draws what loaded. The file is either the
// input itself or a sound one that the input describes and then damages.
//
// The Bitmap Manager keeps the descriptors of what it unloads, so a run reaches libFuzzer's limit
// of memory after some eight million inputs. That is no finding.

#include <memory>
#include <string>
#include <vector>

#include "host/presentation/bitmap_manager.h"
#include "kernel/foundation/bin_file.h"
#include "platform/gpi/bitmap_format.h"
#include "tests/fuzz/input.h"
#include "tests/fuzz/stage.h"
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
    }
    Require(!mBmpBitmap(mBMPFIRST) && !mBmpIconStrip(mBMPFIRSTSTRIP, 0), "nothing is left over");
}

/// Gives the result of loading it as a bitmap.
int LoadBothWays(Input& in) {
    mBmpSetBufferSize(in.Int());
    const int asStrip = mBmpLoadIconStrip(Path(), kName, in.Int());
    Use(asStrip, mBmpFindIconStrip(kName), mBmpUnloadIconStrip, in);
    const int asBitmap = mBmpLoadFile(Path(), kName);
    Use(asBitmap, mBmpFind(kName), mBmpUnload, in);
    Require(asStrip != mBMPOK || asBitmap == mBMPOK, "a strip is a bitmap too");
    return asBitmap;
}

/// The readers of the kernel, into buffers of just the size that the header asks for.
void ReadPixels() {
    constexpr int kMostBytes = 1 << 16;
    mBinFile file(Path(), mFILEREAD);
    mBitmapHeader header;
    if (header.Read(file) != mBMPOK)
        return;
    if (const int bytes = header.RowBytes(); bytes <= kMostBytes)
        mReadBmpRow(file, header, std::make_unique<char[]>(std::max(bytes, 0)).get());
    if (const int bytes = header.ImageSize(); bytes <= kMostBytes)
        mReadBmpImage(file, header, std::make_unique<char[]>(std::max(bytes, 0)).get());
}

/// The platform's own reader, which serves the resources.
void ReadAsResource(const std::vector<std::uint8_t>& bytes) {
    if (const auto file = platform::ReadBitmapFile(bytes)) {
        const auto& image = file->image;
        Require(image.ByteCount() <= bytes.data() + bytes.size() - image.bits,
                "the rows are there");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    Input in(data, size);
    const std::string sound = in.Flag() ? SoundFile(in) : "";
    const std::string file = sound.empty() ? std::string(in.Bytes(size)) : Damaged(sound, in);
    RemoveFile();
    Folder().Write(kName, file);

    stage.Begin();
    const int result = LoadBothWays(in);
    stage.End();
    Require(sound.empty() || file != sound || result == mBMPOK, "a sound file loads");
    ReadPixels();
    ReadAsResource({file.begin(), file.end()});
    return 0;
}
