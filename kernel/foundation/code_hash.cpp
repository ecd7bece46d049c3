/*
 * Keeps two hash tables of one size, one for each code column, that hold row numbers in an
 * open-addressed ring. Entering and searching both go through Probe, which starts at the key's
 * home slot and steps onwards round the end; they differ only in the predicate that stops the
 * walk. When an allocation has failed, error keeps Probe from touching either table.
 */
#include "kernel/foundation/code_hash.h"

#include <algorithm>
#include <limits>

#include "kernel/foundation/allocation.h"
#include "kernel/foundation/int_math.h"
#include "kernel/foundation/wrapping.h"

namespace {

constexpr int kSlotsPerHome = 2;

/// 0 when an int could not count them.
int SlotCount(int homes) {
    // Dividing the limit first keeps the doubling within an int. With a size of 0 the loop in
    // Probe never runs.
    return homes <= std::numeric_limits<int>::max() / kSlotsPerHome ? kSlotsPerHome * homes : 0;
}

} // namespace

mCodeHash::mCodeHash(int rows, KeyFunction key1, KeyFunction key2)
    : rows(rows), prime(mNextPrime(rows)), size(SlotCount(prime)),
      slots1(detail::NewArray<int>(size)), key1(key1), slots2(detail::NewArray<int>(size)),
      key2(key2) {
    if (!slots1 || !slots2) {
        error = mHASHNOMEMORY;
        return;
    }
    std::fill_n(slots1, size, mNOTFOUND);
    std::fill_n(slots2, size, mNOTFOUND);
}

mCodeHash::~mCodeHash() {
    delete[] slots1;
    delete[] slots2;
}

int mCodeHash::Home(int key) const {
    // The unsigned cast gives negative keys a remainder that is not negative: with prime 7, key -1
    // becomes 4294967295, remainder 3, slot 6.
    return mWrapMul(kSlotsPerHome, static_cast<int>(static_cast<unsigned>(key) % prime));
}

/// The first slot, going round from the key's home, whose row the predicate accepts.
template <typename Predicate>
int mCodeHash::Probe(const int* slots, int key, Predicate accepts) const {
    if (error != 0)
        return mNOTFOUND;
    int slot = Home(key);
    for (int visited = 0; visited < size; ++visited, slot = (slot + 1) % size) {
        if (accepts(slots[slot]))
            return slot;
    }
    return mNOTFOUND;
}

int mCodeHash::Enter(int* slots, int key, int row) const {
    const int slot = Probe(slots, key, [](int held) { return held == mNOTFOUND; });
    if (slot != mNOTFOUND)
        slots[slot] = row;
    return slot;
}

int mCodeHash::Search(const int* slots, KeyFunction keyOf, int key) const {
    // The empty test comes first, so keyOf is never asked about row -1. Empty slots do not end the
    // walk, so a miss visits the whole table.
    const int slot =
        Probe(slots, key, [&](int held) { return held != mNOTFOUND && keyOf(held) == key; });
    return slot == mNOTFOUND ? mNOTFOUND : slots[slot];
}

int mCodeHash::Insert(int key, int row) {
    return Enter(slots1, key, row);
}

int mCodeHash::InsertReverse(int key, int row) {
    return Enter(slots2, key, row);
}

int mCodeHash::Find(int key) const {
    return Search(slots1, key1, key);
}

int mCodeHash::FindReverse(int key) const {
    return Search(slots2, key2, key);
}
