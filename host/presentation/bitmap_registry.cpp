/*
 * Keeps the loaded bitmaps and icon strips in two separate lists, finds them by name, walks them
 * and unloads them. The loaders hand descriptors over through the detail::Register functions,
 * which append the released pointer. Searches and walks share the one cursor of their list, so a
 * lookup made during a walk moves that walk.
 */
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/host_bitmap.h"
#include "kernel/foundation/lasting.h"
#include "kernel/foundation/list.h"
#include "platform/dos.h"

namespace {

class mBitmapList : public mList {
public:
    mBitmap* Step(int code) {
        if (code == mBMPFIRST)
            First();
        else if (code == mBMPNEXT)
            Next(1);
        else if (code != mBMPCURRENT)
            return nullptr;
        return static_cast<mBitmap*>(cursor);
    }

    // Leaves the cursor on the match, which Unload relies on when it removes the current entry.
    // Since entries are appended, a second bitmap of the same name stays hidden until the first is
    // unloaded.
    mBitmap* Named(const mString& name) {
        mBitmap* bitmap = Step(mBMPFIRST);
        while (bitmap && bitmap->name != name)
            bitmap = Step(mBMPNEXT);
        return bitmap;
    }
};

constinit detail::Lasting<mBitmapList> bitmaps;
constinit detail::Lasting<mBitmapList> iconStrips;

constexpr int kMaxPathSize = 256;
constinit char foundPath[kMaxPathSize]{};

int Unload(mBitmapList& list, const mString& name) {
    mBitmap* bitmap = list.Named(name);
    if (!bitmap)
        return mBMPFAILED;
    list.RemoveCurrent();
    // A walk that was under way starts over, so mBMPCURRENT now gives the first remaining entry.
    list.First();
    detail::ReleaseHandles(*bitmap);
    return mBMPOK;
}

mBitmap* SystemStrip(const mString& name, const char* file, int color) {
    if (mBitmap* strip = mBmpFindIconStrip(name))
        return strip;
    const char* path = mBmpSearchPath(file);
    if (!path || !name.text)
        return nullptr;
    // The result needs no check: a load that fails registers nothing, and the search that follows
    // then gives null.
    mBmpLoadIconStrip(path, name, color);
    return mBmpFindIconStrip(name);
}

} // namespace

void detail::RegisterBitmap(std::unique_ptr<mBitmap> bitmap) {
    bitmaps->Append(bitmap.release());
}

void detail::RegisterIconStrip(std::unique_ptr<mBitmap> strip) {
    iconStrips->Append(strip.release());
}

mBitmap* mBmpFind(const mString& name) {
    return bitmaps->Named(name);
}

mBitmap* mBmpFindIconStrip(const mString& name) {
    return iconStrips->Named(name);
}

mBitmap* mBmpBitmap(int code) {
    return bitmaps->Step(code);
}

mBitmap* mBmpIconStrip(int code, int color) {
    switch (code) {
    case mBMPCURRENTSTRIP:
        return iconStrips->Step(mBMPCURRENT);
    case mBMPFIRSTSTRIP:
        return iconStrips->Step(mBMPFIRST);
    case mBMPNEXTSTRIP:
        return iconStrips->Step(mBMPNEXT);
    case mBMPSYS16:
        return SystemStrip("SYS16", "SYS16.BMP", color);
    case mBMPSYS32:
        return SystemStrip("SYS32", "SYS32.BMP", color);
    default:
        return nullptr;
    }
}

int mBmpUnload(const mBitmap& bitmap) {
    return Unload(*bitmaps, bitmap.name);
}

int mBmpUnloadIconStrip(const mBitmap& strip) {
    return Unload(*iconStrips, strip.name);
}

const char* mBmpSearchPath(const char* file) {
    // Each pass searches the current folder before its variable, so a file there wins over both
    // paths.
    for (const char* variable : {"PATH", "ZDPATH"}) {
        if (DosSearchPath(SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT, variable, file, foundPath,
                          sizeof foundPath) == DOS_OK)
            return foundPath;
    }
    return nullptr;
}
