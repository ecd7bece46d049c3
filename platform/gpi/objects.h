#pragma once

// What the handles of the Gpi and Dev calls stand for, apart from spaces.

#include "platform/base/handle_table.h"
#include "platform/base/lasting.h"
#include "platform/gpi.h"
#include "platform/raster/region.h"
#include "platform/raster/surface.h"

namespace platform {

/// An object that serves one space at a time, and cannot be destroyed meanwhile.
struct Lent {
    bool inUse = false;
};

struct Device : Lent {};

struct ClipRegion : Lent {
    Region region;
};

/// Its pixels have 24 bits, whatever the depth in its header.
struct Bitmap : Lent {
    BITMAPINFOHEADER2 header{};
    Surface surface;
};

inline auto& Devices() {
    return Lasting<HandleTable<Device, HandleKind::Device>>();
}

inline auto& ClipRegions() {
    return Lasting<HandleTable<ClipRegion, HandleKind::Region>>();
}

inline auto& Bitmaps() {
    return Lasting<HandleTable<Bitmap, HandleKind::Bitmap>>();
}

/// A new object, or null if memory runs out.
template <typename T>
std::unique_ptr<T> TryMake() {
    return std::unique_ptr<T>(new (std::nothrow) T);
}

/// Whether the handle stands for an object that no space uses. If not, leaves an error code.
template <typename Table>
bool IsFree(const Table& table, LHANDLE handle) {
    const Lent* object = table.Find(handle);
    return object && (!object->inUse || Fail(ERR_BAD_STATE));
}

template <typename Table>
bool DestroyIfFree(Table& table, LHANDLE handle) {
    return IsFree(table, handle) && table.Remove(handle);
}

/// Makes a space's `slot` hold another object of the table, or with the null handle none.
template <typename Table>
bool Borrow(Table& table, LHANDLE& slot, LHANDLE handle) {
    if (handle != slot && handle != NULLHANDLE && !IsFree(table, handle))
        return false;
    if (Lent* previous = table.Peek(slot))
        previous->inUse = false;
    if (Lent* next = table.Peek(handle))
        next->inUse = true;
    slot = handle;
    return true;
}

} // namespace platform
