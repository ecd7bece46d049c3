#pragma once

#include <utility>

namespace platform {

/// Runs an action at the end of its scope, even if a window procedure throws.
template <typename Action>
class Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { action_(); }

private:
    Action action_;
};

} // namespace platform
