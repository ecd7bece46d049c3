#pragma once

namespace detail {

/// The two links of a Node that derives from this class.
///
/// A place in a list is not part of a value: a copy starts unlinked, and an assignment leaves the
/// target where it is.
template <typename Node>
class Links {
public:
    constexpr Links() = default;
    constexpr Links(const Links&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned
    constexpr Links& operator=(const Links&) { return *this; }
    /// Does not unlink: the owner takes a node out of its list before destroying it.
    virtual ~Links() = default;

    /// Links n next to this node.
    void LinkBefore(Node* n) { Link(prev, n, static_cast<Node*>(this)); }
    void LinkAfter(Node* n) { Link(static_cast<Node*>(this), n, next); }

    /// Joins the neighbours to each other and clears both links.
    void Unlink() {
        Join(prev, next);
        prev = next = nullptr;
    }

    Node* prev = nullptr;
    Node* next = nullptr;

private:
    static void Join(Node* first, Node* second) {
        if (first)
            first->next = second;
        if (second)
            second->prev = first;
    }

    static void Link(Node* before, Node* n, Node* after) {
        Join(before, n);
        Join(n, after);
    }
};

} // namespace detail

/// The base of whatever lives in an mList. A node is in one list at most.
class mListNode : public detail::Links<mListNode> {};

/// A linked int. Items chain to each other, but do not fit an mList.
class mListItem : public detail::Links<mListItem> {
public:
    constexpr mListItem() = default;
    constexpr explicit mListItem(int value) : value(value) {}

    int value = 0;
};
