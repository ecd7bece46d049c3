/*
 * Walks and edits a chain of nodes through the single cursor. Insertions link the node beside a
 * neighbour and then let Admit update the ends, the cursor and the count; removals all end in
 * RemoveCurrent, which does the reverse.
 */
#include "kernel/foundation/list.h"

mList::~mList() {
    RemoveAll();
}

mListNode* mList::First() {
    return cursor = head;
}

mListNode* mList::Last() {
    return cursor = tail;
}

mListNode* mList::Next(int n) {
    for (; n > 0 && cursor; --n)
        cursor = cursor->next;
    return cursor;
}

mListNode* mList::Prev(int n) {
    for (; n > 0 && cursor; --n)
        cursor = cursor->prev;
    return cursor;
}

mListNode* mList::Nth(int n) {
    // Counts from 0, and a negative n also gives the first node.
    First();
    return Next(n);
}

mListNode* mList::Find(const mListNode* node) {
    First();
    while (cursor && cursor != node)
        Next(1);
    return cursor;
}

mListNode* mList::FindIf(int (*predicate)(mListNode*)) {
    // The walk uses its own pointer, so the cursor stays where it was while the predicate runs.
    mListNode* node = head;
    while (node && predicate(node) != 1)
        node = node->next;
    return cursor = node;
}

mListNode* mList::InsertAfter(mListNode* node) {
    mListNode* const neighbour = cursor ? cursor : tail;
    if (neighbour)
        neighbour->LinkAfter(node);
    Admit(node);
    return neighbour;
}

mListNode* mList::InsertBefore(mListNode* node) {
    mListNode* const neighbour = cursor ? cursor : head;
    if (neighbour)
        neighbour->LinkBefore(node);
    Admit(node);
    return neighbour;
}

mList& mList::Append(mListNode* node) {
    Last();
    InsertAfter(node);
    return *this;
}

mListNode* mList::RemoveCurrent() {
    mListNode* const node = cursor;
    if (!node)
        return nullptr;
    if (node == head)
        head = node->next;
    // The ends and the cursor are moved on before Unlink, which clears the links they are read
    // from.
    if (node == tail)
        tail = node->prev;
    cursor = node->next;
    node->Unlink();
    --count;
    return cursor;
}

mListNode* mList::RemoveNode(mListNode* node) {
    // A node that is not in this list leaves the cursor null, and then nothing is removed.
    Find(node);
    return RemoveCurrent();
}

mList& mList::Remove(mListNode* node) {
    RemoveNode(node);
    return *this;
}

void mList::RemoveAll() {
    while (First())
        RemoveCurrent();
}

void mList::Admit(mListNode* node) {
    // A null link marks an end of the list, so a node must arrive with both links clear; a stale
    // one would leave head or tail unchanged.
    if (!node->prev)
        head = node;
    if (!node->next)
        tail = node;
    cursor = node;
    ++count;
}
