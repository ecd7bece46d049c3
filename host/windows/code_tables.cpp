#include "host/windows/code_tables.h"

#include <memory>
#include <new>
#include <span>

#include "kernel/foundation/code_hash.h"
#include "kernel/foundation/lasting.h"
#include "kernel/foundation/string.h"
#include "platform/win.h"

namespace {

struct Row {
    const char* pmName;
    const char* name;
    int pmCode;
    int code;
};

/// One of the two vocabularies that a row pairs.
enum class Side { Pm, Portable };

class CodeTable {
public:
    constexpr explicit CodeTable(std::span<const Row> rows) : rows_(rows) {}

    int BuildIndex(int (*pmKey)(int), int (*portableKey)(int)) {
        index_.reset(new (std::nothrow) mCodeHash(Size(), pmKey, portableKey));
        if (index_ == nullptr || index_->error != 0)
            return -1;
        for (int row = 0; row < Size(); ++row) {
            if (index_->Insert(rows_[row].pmCode, row) == mNOTFOUND ||
                index_->InsertReverse(rows_[row].code, row) == mNOTFOUND)
                return -1;
        }
        return 0;
    }

    void FreeIndex() { index_.reset(); }

    int CodeAt(int row, Side side) const {
        if (row < 0 || row >= Size())
            return mNOCODE;
        return side == Side::Pm ? rows_[row].pmCode : rows_[row].code;
    }

    int ToPortable(int pmCode) const { return CodeAt(Find(pmCode, Side::Pm), Side::Portable); }
    int ToPm(int code) const { return CodeAt(Find(code, Side::Portable), Side::Pm); }

    const char* Name(int code, int isPortable, Side wanted) const {
        const int row = Find(code, isPortable != 0 ? Side::Portable : Side::Pm);
        if (row == mNOTFOUND)
            return isPortable != 0 ? mWinUnknownCodeName(code) : mWinUnknownPmName(code);
        return wanted == Side::Pm ? rows_[row].pmName : rows_[row].name;
    }

private:
    int Size() const { return static_cast<int>(rows_.size()); }

    int Find(int code, Side side) const {
        if (index_ == nullptr)
            return mNOTFOUND;
        return side == Side::Pm ? index_->Find(code) : index_->FindReverse(code);
    }

    std::span<const Row> rows_;
    std::unique_ptr<mCodeHash> index_;
};

#define MESSAGE_ROW(name, messageClass, ordinal, pmName) {#pmName, #name, pmName, name},
#define KEY_ROW(name, code, pmName) {#pmName, #name, pmName, name},
constexpr Row kMessageRows[] = {TESSEL_MESSAGE_CODES(MESSAGE_ROW)};
constexpr Row kKeyRows[] = {TESSEL_KEY_CODES(KEY_ROW)};
#undef MESSAGE_ROW
#undef KEY_ROW

constinit detail::Lasting<CodeTable> mMessageTable(kMessageRows);
constinit detail::Lasting<CodeTable> mKeyTable(kKeyRows);
constinit detail::Lasting<mString> mNameBuffer;

const char* UnknownName(const char* prefix, int code) {
    // Assigned afresh: cutting the old name would keep its room, and the buffer would grow for
    // ever.
    *mNameBuffer = prefix;
    *mNameBuffer << mStrManip(mMANIPHEX, code);
    return mNameBuffer->text;
}

} // namespace

int mWinBuildMsgIndex() {
    return mMessageTable->BuildIndex(mWinMsgRowPm, mWinMsgRowCode);
}

int mWinBuildKeyIndex() {
    return mKeyTable->BuildIndex(mWinKeyRowPm, mWinKeyRowCode);
}

void mWinFreeMsgIndex() {
    mMessageTable->FreeIndex();
}

void mWinFreeKeyIndex() {
    mKeyTable->FreeIndex();
}

int mWinMsgRowPm(int row) {
    return mMessageTable->CodeAt(row, Side::Pm);
}

int mWinMsgRowCode(int row) {
    return mMessageTable->CodeAt(row, Side::Portable);
}

int mWinKeyRowPm(int row) {
    return mKeyTable->CodeAt(row, Side::Pm);
}

int mWinKeyRowCode(int row) {
    return mKeyTable->CodeAt(row, Side::Portable);
}

int mWinCodeFromPm(int pmCode) {
    return mMessageTable->ToPortable(pmCode);
}

int mWinPmFromCode(int code) {
    return mMessageTable->ToPm(code);
}

int mWinKeyFromVk(int vk) {
    return mKeyTable->ToPortable(vk);
}

int mWinVkFromKey(int key) {
    return mKeyTable->ToPm(key);
}

const char* mWinPmName(int code, int isPortable) {
    return mMessageTable->Name(code, isPortable, Side::Pm);
}

const char* mWinCodeName(int code, int isPortable) {
    return mMessageTable->Name(code, isPortable, Side::Portable);
}

const char* mWinVkName(int code, int isPortable) {
    return mKeyTable->Name(code, isPortable, Side::Pm);
}

const char* mWinKeyName(int code, int isPortable) {
    return mKeyTable->Name(code, isPortable, Side::Portable);
}

const char* mWinUnknownPmName(int code) {
    return UnknownName("?PM=", code);
}

const char* mWinUnknownCodeName(int code) {
    return UnknownName("?ZD=", code);
}
