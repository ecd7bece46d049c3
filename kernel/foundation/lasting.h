#pragma once

#include <utility>

namespace detail {

/// A static T that is never destroyed, so that the destructors of the application's static objects
/// may use it, in whatever order they run. What it points to stays in reach of a leak checker.
template <typename T>
class Lasting {
public:
    template <typename... Args>
    constexpr explicit Lasting(Args&&... args) : value_(std::forward<Args>(args)...) {}
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;
    ~Lasting() {} // NOLINT(modernize-use-equals-default): the union would delete it

    constexpr T& operator*() { return value_; }
    constexpr T* operator->() { return &value_; }

private:
    union {
        T value_;
    };
};

} // namespace detail
