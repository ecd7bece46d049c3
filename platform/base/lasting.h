#pragma once

#include <cstddef>
#include <new>

namespace platform {

/// The process's one T, made at first use and never destroyed, so that the constructors and
/// destructors of static objects may call into the platform layer.
template <typename T>
T& Lasting() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const object = new (storage) T;
    return *object;
}

} // namespace platform
