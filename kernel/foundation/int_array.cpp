/*
 * Owns a heap array of address-sized slots; both forms of Exchange share one bounds-checked swap,
 * and each new buffer comes in through Adopt.
 */
#include "kernel/foundation/int_array.h"

#include <bit>
#include <utility>

#include "kernel/foundation/allocation.h"

mIntArray::mIntArray(int n) {
    Adopt(detail::NewArray<std::intptr_t>(n), n);
}

mIntArray::mIntArray(const mIntArray& a) {
    *this = a;
}

mIntArray::~mIntArray() {
    delete[] data;
}

mIntArray& mIntArray::operator=(const mIntArray& a) {
    // The copy is made before Adopt deletes the old slots, and the test spares a self-assignment
    // the work.
    if (this != &a)
        Adopt(detail::NewCopy<std::intptr_t>(a.data, a.count), a.count);
    return *this;
}

int mIntArray::Exchange(int i, int v) {
    return static_cast<int>(ExchangeSlot(i, v));
}

void* mIntArray::Exchange(int i, void* p) {
    return std::bit_cast<void*>(ExchangeSlot(i, std::bit_cast<std::intptr_t>(p)));
}

std::intptr_t mIntArray::ExchangeSlot(int i, std::intptr_t v) {
    return i >= 0 && i < count ? std::exchange(data[i], v) : 0;
}

void mIntArray::Adopt(std::intptr_t* slots, int n) {
    delete[] data;
    data = slots;
    // A failed allocation must leave count at 0, since the bounds check in ExchangeSlot relies on
    // it alone.
    count = slots ? n : 0;
}
