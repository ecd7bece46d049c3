#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace platform {

/// A growing array of plain values, for sizes that a caller dictates: where std::vector would end
/// the program for lack of memory, this answers false.
template <typename T>
class Buffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Buffer() = default;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { std::free(items_); }

    std::size_t Size() const { return size_; }
    T& operator[](std::size_t index) const { return items_[index]; }
    T* begin() const { return items_; }
    T* end() const { return items_ + size_; }

    bool Reserve(std::size_t capacity) {
        if (capacity <= capacity_)
            return true;
        void* grown = capacity <= kMaxSize ? std::realloc(items_, capacity * sizeof(T)) : nullptr;
        if (!grown)
            return false;
        items_ = static_cast<T*>(grown);
        capacity_ = capacity;
        return true;
    }

    bool Add(const T& item) {
        if (size_ == capacity_ && !Reserve(std::max(2 * capacity_, kFirstSize)))
            return false;
        new (items_ + size_++) T(item);
        return true;
    }

    /// The items that it gains are for the caller to set.
    bool Resize(std::size_t count) {
        if (!Reserve(count))
            return false;
        size_ = count;
        return true;
    }

    /// These keep the memory for the next use.
    void Clear() { size_ = 0; }
    template <typename Predicate>
    void RemoveIf(Predicate predicate) {
        size_ = std::remove_if(begin(), end(), predicate) - begin();
    }

private:
    static constexpr std::size_t kFirstSize = 16;
    static constexpr std::size_t kMaxSize = (std::size_t{1} << 29) / sizeof(T);

    T* items_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace platform
