#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <string_view>

/// The heap blocks behind the kernel's values. Each is released with delete[].
namespace detail {

/// n value-initialised elements; null when n is not positive or there is no memory.
template <typename T>
T* NewArray(int n) {
    return n > 0 ? new (std::nothrow) T[n]() : nullptr;
}

/// As NewArray, with each element made from the one in source.
template <typename T, typename Source>
T* NewCopy(const Source* source, int n) {
    T* const copy = NewArray<T>(n);
    if (copy)
        std::copy_n(source, n, copy);
    return copy;
}

/// Zeroed room for that many characters and a terminator; null when an int cannot count them or
/// there is no memory.
inline char* NewText(std::size_t room) {
    constexpr std::size_t kLimit = std::numeric_limits<int>::max();
    return room < kLimit ? NewArray<char>(static_cast<int>(room) + 1) : nullptr;
}

/// As NewText, holding head and then tail. The room must be enough for both.
inline char* NewText(std::size_t room, std::string_view head, std::string_view tail = {}) {
    char* const text = NewText(room);
    if (text)
        std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), text));
    return text;
}

} // namespace detail
