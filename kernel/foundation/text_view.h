#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "kernel/foundation/allocation.h"

/// What the string classes and functions share.
namespace detail {

inline constexpr std::string_view kWhiteSpace = "\t\n\v\f\r ";

constexpr bool IsSpace(char c) {
    return kWhiteSpace.find(c) != std::string_view::npos;
}

/// A null pointer counts as the empty text.
constexpr std::string_view View(const char* text) {
    return text ? text : "";
}

/// What follows the first n characters; empty when there are no more.
constexpr std::string_view After(std::string_view text, std::size_t n) {
    return text.substr(std::min(n, text.size()));
}

constexpr std::string_view SkipSpace(std::string_view text) {
    return After(text, text.find_first_not_of(kWhiteSpace));
}

/// A position or a size, where a negative one counts as 0.
constexpr std::size_t AtLeastZero(int n) {
    return n < 0 ? 0 : n;
}

/// A heap copy of head and then tail; null when there is no memory.
inline char* Joined(std::string_view head, std::string_view tail = {}) {
    return NewText(head.size() + tail.size(), head, tail);
}

} // namespace detail
