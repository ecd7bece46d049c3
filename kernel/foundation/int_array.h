#pragma once

#include <cstdint>

/// A fixed number of slots, each wide enough for an int or an address. Without memory, a
/// constructor or an assignment leaves the array empty.
class mIntArray {
public:
    constexpr mIntArray() = default;
    /// n zeros.
    explicit mIntArray(int n);
    mIntArray(const mIntArray& a);
    virtual ~mIntArray();

    mIntArray& operator=(const mIntArray& a);

    /// Stores the value in element i and gives what that held. When there is no such element it
    /// stores nothing and gives 0 or null.
    int Exchange(int i, int v);
    void* Exchange(int i, void* p);

    int count = 0;
    /// Null when count is 0.
    std::intptr_t* data = nullptr;

private:
    std::intptr_t ExchangeSlot(int i, std::intptr_t v);
    void Adopt(std::intptr_t* slots, int n);
};
