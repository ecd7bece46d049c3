/*
 * Checks the linked list, the int array and the two-way code hash. The list tests share a few
 * letters, whose order and cursor are turned into a short text, so one comparison covers links,
 * tail, count and cursor. The hash tests use code pairs chosen to collide, reached through
 * callbacks that give a row's code. Array and hash are also run with failing allocations.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/foundation/code_hash.h"
#include "kernel/foundation/int_array.h"
#include "kernel/foundation/list.h"
#include "tests/support/failing_allocator.h"

namespace {

struct Letter : mListNode {
    explicit Letter(char name) : name(name) {}
    char name;
};

class List : public testing::Test {
protected:
    // Appending moves the cursor, so the tests begin with it on c.
    List() { list.Append(&a).Append(&b).Append(&c); }

    /// The letters in order, the cursor's in brackets. Checks the links back on the way.
    std::string Shown() const {
        std::string shown;
        const mListNode* last = nullptr;
        int count = 0;
        for (const mListNode* node = list.head; node; last = node, node = node->next, ++count) {
            EXPECT_EQ(node->prev, last);
            const char name = static_cast<const Letter*>(node)->name;
            shown += node == list.cursor ? std::string{'[', name, ']'} : std::string{name};
        }
        EXPECT_EQ(list.tail, last);
        EXPECT_EQ(list.count, count);
        return shown;
    }

    // The letters are declared before the list and so outlive it; the list still unlinks its nodes
    // when it is destroyed.
    Letter a{'a'}, b{'b'}, c{'c'}, x{'x'}, y{'y'};
    mList list;
};

TEST_F(List, MovesItsCursor) {
    EXPECT_EQ(Shown(), "ab[c]");
    EXPECT_EQ(list.Prev(2), &a);
    EXPECT_EQ(list.Next(0), &a);
    // Running off the end loses the cursor, so Prev then finds nothing. Nth counts from 0 and sets
    // it again.
    EXPECT_EQ(list.Next(5), nullptr);
    EXPECT_EQ(list.Prev(1), nullptr);
    EXPECT_EQ(list.Nth(1), &b);
    EXPECT_EQ(list.Find(&x), nullptr);
    // Gives 2 for a, which does not count as a match.
    EXPECT_EQ(list.FindIf([](mListNode* node) { return 'c' - static_cast<Letter*>(node)->name; }),
              &b);
    EXPECT_EQ(Shown(), "a[b]c");
}

TEST_F(List, InsertsBesideTheCursor) {
    list.Find(&b);
    // The result is the former cursor, and the new node becomes the cursor, so y lands before x
    // and not before b.
    EXPECT_EQ(list.InsertAfter(&x), &b);
    EXPECT_EQ(list.InsertBefore(&y), &x);
    EXPECT_EQ(Shown(), "ab[y]xc");
}

TEST_F(List, InsertsAtTheEndsWithoutACursor) {
    // Finding null clears the cursor, and inserting then falls back to the tail or the head. The
    // insertion sets the cursor again, hence the second clearing.
    list.Find(nullptr);
    EXPECT_EQ(list.InsertAfter(&x), &c);
    list.Find(nullptr);
    EXPECT_EQ(list.InsertBefore(&y), &a);
    EXPECT_EQ(Shown(), "[y]abcx");

    list.RemoveAll();
    EXPECT_EQ(list.InsertBefore(&b), nullptr);
    EXPECT_EQ(Shown(), "[b]");
}

TEST_F(List, MovesOnFromARemovedNode) {
    // A node outside the list removes nothing but clears the cursor.
    EXPECT_EQ(list.RemoveNode(&x), nullptr);
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(list.RemoveNode(&b), &c);
    EXPECT_EQ(Shown(), "a[c]");
    EXPECT_EQ(list.RemoveCurrent(), nullptr);
    EXPECT_EQ(Shown(), "a");
    list.Remove(&a);
    EXPECT_EQ(Shown(), "");
}

TEST_F(List, LeavesItsNodesUnlinkedWhenItGoes) {
    // The temporary list is gone at the end of this statement.
    mList().Append(&x).Append(&y);
    EXPECT_EQ(x.next, nullptr);
    EXPECT_EQ(y.prev, nullptr);
}

TEST_F(List, IsNotDisturbedByCopiesOfItsNodes) {
    const Letter copy(b);
    EXPECT_EQ(copy.prev, nullptr);
    EXPECT_EQ(copy.next, nullptr);
    // Assigning takes the name but leaves b's own links, so x shows up in b's place.
    b = x;
    EXPECT_EQ(Shown(), "ax[c]");
}

std::vector<std::intptr_t> Elements(const mIntArray& a) {
    EXPECT_EQ(a.data == nullptr, a.count == 0);
    return {a.data, a.data + a.count};
}

TEST(IntArray, ExchangesIntsAndWholeAddresses) {
    mIntArray a(3);
    EXPECT_EQ(a.Exchange(1, -7), 0);
    EXPECT_EQ(a.Exchange(1, 9), -7);
    // An index outside the array changes nothing and gives 0.
    EXPECT_EQ(a.Exchange(3, 1), 0);
    EXPECT_EQ(Elements(a), (std::vector<std::intptr_t>{0, 9, 0}));
    // Elements are wide enough for a pointer, so an address survives whole, and a copy carries it
    // along.
    EXPECT_EQ(a.Exchange(0, &a), nullptr);
    EXPECT_EQ(mIntArray(a).Exchange(0, nullptr), &a);
    EXPECT_EQ(mIntArray(-1).Exchange(0, &a), nullptr);
}

TEST(IntArray, IsACopyOrEmptyAfterAnAssignment) {
    mIntArray source(2);
    source.Exchange(1, 5);
    FailEachAllocation([&](AllocationFailure& failure) {
        mIntArray a(3);
        const mIntArray& same = a;
        const bool failed = failure.During([&] {
            // The self-assignment goes through an alias. A failure must leave the array empty, not
            // with its old elements.
            a = source;
            a = same;
        });
        EXPECT_EQ(Elements(a), Elements(failed ? mIntArray() : source));
        EXPECT_TRUE(Elements(a = mIntArray()).empty());
    });
}

// With the prime 5, the first codes all have the last home, and the second ones the first.
constexpr int kCodes[][2] = {{4, 0}, {9, 5}, {14, 10}, {9, 5}};

int FirstCode(int row) {
    return kCodes[row][0];
}

int SecondCode(int row) {
    return kCodes[row][1];
}

TEST(CodeHash, GivesEveryKeyAHomeInTheTable) {
    // 122 rows are rounded up to the prime 127, which is doubled. A home is twice the key's
    // remainder: 126 gives 252. Negative keys count as unsigned, so INT_MIN + 1 is 2147483649,
    // whose remainder 9 gives 18.
    const mCodeHash hash(122, FirstCode, SecondCode);
    EXPECT_EQ(hash.size, 254);
    for (const auto& [key, home] : {std::pair{127, 0}, {126, 252}, {INT_MIN + 1, 18}})
        EXPECT_EQ(hash.Home(key), home) << key;
}

TEST(CodeHash, FindsCollidingRowsByEitherCode) {
    mCodeHash hash(4, FirstCode, SecondCode);
    // The first codes have home 8 in ten slots, so the four rows take 8 and 9 and wrap to 0 and 1.
    const int wrappedSlots[] = {8, 9, 0, 1};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(hash.Insert(FirstCode(row), row), wrappedSlots[row]);
        EXPECT_EQ(hash.InsertReverse(SecondCode(row), row), row);
    }
    EXPECT_EQ(hash.Find(14), 2);
    EXPECT_EQ(hash.FindReverse(10), 2);
    // Rows 1 and 3 share the code 9; the one inserted first is found.
    EXPECT_EQ(hash.Find(9), 1);
    EXPECT_EQ(hash.Find(10), mNOTFOUND);
    EXPECT_EQ(hash.FindReverse(14), mNOTFOUND);
}

TEST(CodeHash, RefusesARowWhenFull) {
    mCodeHash hash(2, FirstCode, SecondCode);
    // Repeats of one key take a slot each until the table is full.
    for (int slot = 0; slot < hash.size; ++slot)
        EXPECT_EQ(hash.Insert(0, 0), slot);
    EXPECT_EQ(hash.Insert(0, 1), mNOTFOUND);
}

TEST(CodeHash, ReportsALackOfMemory) {
    FailEachAllocation([](AllocationFailure& failure) {
        failure.During([&] {
            mCodeHash hash(4, FirstCode, SecondCode);
            hash.Insert(9, 1);
            EXPECT_EQ(hash.error, failure.Happened() ? mHASHNOMEMORY : 0);
            EXPECT_EQ(hash.Find(9), failure.Happened() ? mNOTFOUND : 1);
        });
    });
    // Twice the prime INT_MAX does not fit in an int, which is reported like a failed allocation.
    EXPECT_EQ(mCodeHash(INT_MAX, FirstCode, SecondCode).error, mHASHNOMEMORY);
}

} // namespace
