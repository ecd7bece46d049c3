#pragma once

#include <cstddef>

namespace detail {

/// Indexes come unchecked from applications; one outside the table is taken as 0.
template <class T, std::size_t kSize>
constexpr const T& EntryOrFirst(const T (&table)[kSize], int index) {
    return table[static_cast<std::size_t>(index) < kSize ? index : 0];
}

} // namespace detail
