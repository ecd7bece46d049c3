#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/types.h"

namespace platform {

/// Part of every handle, so that one of the wrong kind is never taken for another.
enum class HandleKind : LHANDLE {
    Session = 1,
    Queue,
    Window,
    Program,
    Space,
    Device,
    Bitmap,
    Region,
    ListEntry
};

inline constexpr int kHandleKindShift = 28;

/// Owns the objects of one kind and hands out checked handles for them.
///
/// A handle is a kind, a generation and a slot. Removing an object moves its slot on to the next
/// generation, which makes the old handle stale. No handle is a small number: those are left for
/// fixed ones such as the desktop window's.
template <typename T, HandleKind kKind, typename Owner = std::unique_ptr<T>>
class HandleTable {
public:
    /// Gives the null handle and ERR_NO_MEMORY for a null object or a full table.
    LHANDLE Add(Owner object) {
        if (!object || (free_.empty() && !Grow())) {
            Fail(ERR_NO_MEMORY);
            return NULLHANDLE;
        }
        Slot& slot = slots_[free_.back()];
        free_.pop_back();
        slot.object = std::move(object);
        return slot.handle;
    }

    /// The object, or null without an error code.
    T* Peek(LHANDLE handle) const {
        const std::size_t index = handle & kSlotMask;
        const bool current = index < slots_.size() && slots_[index].handle == handle;
        return current ? slots_[index].object.get() : nullptr;
    }

    /// The object, or null and ERR_BAD_HANDLE.
    T* Find(LHANDLE handle) const {
        T* object = Peek(handle);
        if (!object)
            Fail(ERR_BAD_HANDLE);
        return object;
    }

    /// A further owner of the object, or null and ERR_BAD_HANDLE. For tables of shared objects.
    Owner Share(LHANDLE handle) const {
        return Find(handle) ? slots_[handle & kSlotMask].object : nullptr;
    }

    /// Takes the object out, or gives null and ERR_BAD_HANDLE.
    Owner Remove(LHANDLE handle) {
        if (!Find(handle))
            return nullptr;
        Slot& slot = slots_[handle & kSlotMask];
        slot.handle = (handle & ~kGenerationMask) | ((handle + kSlotMask + 1) & kGenerationMask);
        // A slot that has used up its generations is retired, lest a stale handle come alive.
        if (slot.handle & kGenerationMask)
            free_.push_back(handle & kSlotMask);
        return std::move(slot.object);
    }

private:
    static constexpr LHANDLE kSlotMask = 0x0000FFFF;
    static constexpr LHANDLE kGenerationMask = 0x0FFF0000;

    struct Slot {
        LHANDLE handle;
        Owner object;
    };

    bool Grow() {
        const auto index = static_cast<LHANDLE>(slots_.size());
        if (index > kSlotMask)
            return Recycle();
        slots_.push_back({static_cast<LHANDLE>(kKind) << kHandleKindShift | index, nullptr});
        free_.push_back(index);
        return true;
    }

    // Only after some 268 million handles do the retired slots serve again.
    bool Recycle() {
        for (const Slot& slot : slots_) {
            if (!slot.object)
                free_.push_back(slot.handle & kSlotMask);
        }
        return !free_.empty();
    }

    std::vector<Slot> slots_;
    std::vector<LHANDLE> free_;
};

} // namespace platform
