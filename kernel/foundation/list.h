#pragma once

#include "kernel/foundation/list_node.h"

/// An intrusive, doubly linked list that never owns its nodes. Every walk and search moves the
/// list's one cursor, so only one walk can be under way at a time.
class mList {
public:
    constexpr mList() = default;
    mList(const mList&) = delete;
    mList& operator=(const mList&) = delete;
    /// Unlinks the nodes that are left.
    virtual ~mList();

    /// Each moves the cursor and gives it: null past either end, or when nothing is found.
    mListNode* First();
    mListNode* Last();
    mListNode* Next(int n);
    mListNode* Prev(int n);
    mListNode* Nth(int n);
    mListNode* Find(const mListNode* node);
    /// Finds the first node for which the predicate gives exactly 1.
    mListNode* FindIf(int (*predicate)(mListNode*));

    /// Links the node beside the cursor or, without one, at that end of the list, and makes it the
    /// cursor. Gives the node it was put beside; null when the list was empty.
    mListNode* InsertAfter(mListNode* node);
    mListNode* InsertBefore(mListNode* node);
    mList& Append(mListNode* node);

    /// Unlinks a node, and gives the new cursor: the node that followed. The cursor is null
    /// afterwards when there was nothing to remove.
    mListNode* RemoveCurrent();
    mListNode* RemoveNode(mListNode* node);
    mList& Remove(mListNode* node);
    void RemoveAll();

    mListNode* head = nullptr;
    mListNode* tail = nullptr;
    mListNode* cursor = nullptr;
    int count = 0;

private:
    void Admit(mListNode* node);
};
