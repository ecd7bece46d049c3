#include "tests/support/failing_allocator.h"

#include <cstddef>
#include <new>
#include <utility>

#include <gtest/gtest.h>

namespace {

/// The allocations that may still succeed before one fails; null outside During.
int* countdown = nullptr;

bool MustFail() {
    return countdown && *countdown >= 0 && (*countdown)-- == 0;
}

} // namespace

// The linker sends the program's calls of the two operators here (see CMakeLists.txt). Wrapping
// them, rather than replacing them, keeps the sanitizer's allocator and all its checks in charge.
void* RealNew(std::size_t, const std::nothrow_t&) asm("__real__ZnwmRKSt9nothrow_t");
void* RealNewArray(std::size_t, const std::nothrow_t&) asm("__real__ZnamRKSt9nothrow_t");
void* WrappedNew(std::size_t, const std::nothrow_t&) asm("__wrap__ZnwmRKSt9nothrow_t");
void* WrappedNewArray(std::size_t, const std::nothrow_t&) asm("__wrap__ZnamRKSt9nothrow_t");

void* WrappedNew(std::size_t size, const std::nothrow_t& tag) {
    return MustFail() ? nullptr : RealNew(size, tag);
}

void* WrappedNewArray(std::size_t size, const std::nothrow_t& tag) {
    return MustFail() ? nullptr : RealNewArray(size, tag);
}

bool AllocationFailure::During(const std::function<void()>& action) {
    int* const outer = std::exchange(countdown, &remaining_);
    action();
    countdown = outer;
    return Happened();
}

void FailEachAllocation(const std::function<void(AllocationFailure&)>& scenario) {
    for (int index = 0;; ++index) {
        SCOPED_TRACE(testing::Message() << "failing allocation " << index);
        AllocationFailure failure(index);
        scenario(failure);
        if (!failure.Happened()) {
            EXPECT_GT(index, 0) << "The scenario allocates nothing.";
            return;
        }
    }
}
