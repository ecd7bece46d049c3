/*
 * Checks a binary file wrapper by writing a small file into a temporary folder, opening it in some
 * mode and comparing both the answers and the bytes on disk. The cases cover files that did not
 * open, the open modes, byte order, seeking and a failed allocation.
 */
#include <string>

#include <gtest/gtest.h>

#include "kernel/foundation/bin_file.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/temp_folder.h"

namespace {

class BinFile : public testing::Test {
protected:
    // Rewrites the file first, so each call starts from known contents.
    mBinFile Open(const std::string& contents, int mode) const {
        return {folder.Write("file", contents).c_str(), mode};
    }

    TempFolder folder;
};

TEST_F(BinFile, GivesFixedAnswersWhenNotOpen) {
    for (const std::string& name : {folder.Path("missing"), std::string()}) {
        mBinFile file(name.c_str(), mFILEREAD);
        char byte = 0;
        EXPECT_FALSE(file.IsGood() || file.WriteWord(1) || file.WriteLong(1) || file.Flush());
        for (const int answer :
             {file.IsEof(), file.IsError(), file.Skip(0), file.Rewind(),
              static_cast<int>(file.Tell()), file.Reopen(), file.ReadByte(), file.WriteByte(1)})
            EXPECT_EQ(answer, mFILEFAILED);
        // These answers cannot be told from real ones: a word or long of 0 reads the same.
        for (const int answer :
             {file.ReadWord(), file.ReadLong(), file.Read(&byte, 1), file.Write(&byte, 1)})
            EXPECT_EQ(answer, 0);
    }
}

TEST_F(BinFile, OpensInEachMode) {
    // The contents are those after an attempt to write one '!', so emptying modes show just that
    // and appending shows "old!". Unnamed modes still open: 8 + mFILEREAD acts as mFILEREAD, and
    // -1 as mFILEUPDATE.
    const struct {
        int mode;
        const char* contents;
        bool reads;
    } cases[] = {{0, "old", true},
                 {mFILEREAD, "old", true},
                 {mFILEWRITE, "!", false},
                 {mFILEAPPEND, "old!", true},
                 {4, "!", false},
                 {5, "old", true},
                 {6, "!", false},
                 {mFILEUPDATE, "!", true},
                 {8 + mFILEREAD, "old", true},
                 {-1, "!", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        mBinFile file = Open("old", c.mode);
        const bool wrote = file.WriteByte('!') == '!';
        // A refused write leaves the file not good, yet in the reading modes the read after Rewind
        // must work.
        EXPECT_EQ(file.IsGood(), wrote);
        file.Rewind();
        EXPECT_EQ(file.ReadByte(), c.reads ? c.contents[0] : mFILEFAILED);
        EXPECT_EQ(folder.Read("file"), c.contents);
    }
}

TEST_F(BinFile, MovesWordsLowByteFirst) {
    mBinFile file = Open("", mFILEUPDATE);
    // Just the low 16 bits of the word are written, F678 as 78 F6. The long is EFDFCFBF in two's
    // complement and goes out as BF CF DF EF.
    EXPECT_TRUE(file.WriteWord(0x1234F678) && file.WriteLong(-0x10203041));
    EXPECT_EQ(file.WriteByte(-1), 0xFF);
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(folder.Read("file"), "\x78\xF6\xBF\xCF\xDF\xEF\xFF");

    file.Rewind();
    EXPECT_EQ(file.ReadWord(), 0xF678);
    EXPECT_EQ(file.ReadLong(), -0x10203041);
    EXPECT_EQ(file.IsEof(), 0);
    // One byte, FF, is left; the other three count as zero.
    EXPECT_EQ(file.ReadLong(), 0xFF);
    EXPECT_EQ(file.IsEof(), 1);
    EXPECT_TRUE(file.IsGood());
}

TEST_F(BinFile, SeeksAndReopens) {
    mBinFile file = Open("abcdef", mFILEREAD);
    EXPECT_EQ(file.Seek(-2, mSEEKEND), 0);
    EXPECT_EQ(file.Skip(-1), 0);
    // A failed seek must not move the position, which is 6 - 2 - 1 = 3.
    EXPECT_NE(file.Seek(-1, mSEEKSTART), 0);
    EXPECT_NE(file.Seek(0, mSEEKEND + 1), 0);
    EXPECT_EQ(file.Tell(), 3);

    char rest[8] = "";
    EXPECT_EQ(file.Read(rest, -1), 0);
    EXPECT_EQ(file.Read(rest, sizeof rest), 3);
    EXPECT_STREQ(rest, "def");
    EXPECT_EQ(file.Reopen(), 1);
    EXPECT_EQ(file.ReadByte(), 'a');
}

TEST_F(BinFile, StaysClosedWithoutMemoryForItsName) {
    FailEachAllocation([&](AllocationFailure& failure) {
        failure.During([&] {
            const mBinFile file = Open("abc", mFILEREAD);
            EXPECT_NE(file.IsGood(), failure.Happened());
        });
    });
}

} // namespace
