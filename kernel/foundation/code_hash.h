#pragma once

#include <cstdint>

/// What a search of a code table gives when it finds nothing.
inline constexpr int mNOTFOUND = -1;

/// mCodeHash::error when the tables could not be allocated.
inline constexpr std::uint8_t mHASHNOMEMORY = 101;

/// An index over the rows of a table with two columns of codes, searchable by either. It holds row
/// numbers only and reads the codes back through the two key functions. Nothing is ever removed.
class mCodeHash {
public:
    /// Gives one of the two codes of a row.
    using KeyFunction = int (*)(int row);

    /// Check error afterwards: an index without tables takes nothing and finds nothing.
    mCodeHash(int rows, KeyFunction key1, KeyFunction key2);
    mCodeHash(const mCodeHash&) = delete;
    mCodeHash& operator=(const mCodeHash&) = delete;
    virtual ~mCodeHash();

    /// The slot at which the probing for a key begins.
    int Home(int key) const;

    /// Enters a row under its first or its second code. Gives the slot, or mNOTFOUND when none is
    /// free.
    int Insert(int key, int row);
    int InsertReverse(int key, int row);

    /// The row with that first or second code (of several, the one entered first), or mNOTFOUND.
    int Find(int key) const;
    int FindReverse(int key) const;

    int rows;
    int prime;
    /// The slots of each table: a pair to each home.
    int size;
    std::uint8_t error = 0;
    /// Row numbers, with mNOTFOUND in the empty slots.
    int* slots1 = nullptr;
    KeyFunction key1;
    int* slots2 = nullptr;
    KeyFunction key2;

private:
    template <typename Predicate>
    int Probe(const int* slots, int key, Predicate accepts) const;
    int Enter(int* slots, int key, int row) const;
    int Search(const int* slots, KeyFunction keyOf, int key) const;
};
