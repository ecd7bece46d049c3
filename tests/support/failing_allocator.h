#pragma once

#include <functional>

/// Makes one `new (std::nothrow)` give null. Other allocations, the test's own among them, are left
/// alone. Link test_failing_allocator to use it.
class AllocationFailure {
public:
    /// The allocation to fail, counted from 0.
    explicit AllocationFailure(int index) : remaining_(index) {}

    /// Runs the action with its allocations counted. Gives Happened.
    bool During(const std::function<void()>& action);

    bool Happened() const { return remaining_ < 0; }

private:
    int remaining_;
};

/// Runs the scenario with its first allocation failing, then its second, and so on, until a run
/// gets through with none failed. The test fails if the scenario allocates nothing.
///
///     FailEachAllocation([](AllocationFailure& failure) {
///         mString s("old");
///         const bool failed = failure.During([&] { s = "new"; });
///         EXPECT_STREQ(s.text, failed ? nullptr : "new");
///     });
void FailEachAllocation(const std::function<void(AllocationFailure&)>& scenario);
