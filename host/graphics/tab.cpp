#include <optional>

#include "host/graphics/stack.h"
#include "kernel/foundation/lasting.h"

using namespace detail;

namespace {

struct TabParts {
    mTab key;
    Stack<mBase> parts;
};

// A tab is mostly painted and then framed, so the last one's parts are kept.
constinit detail::Lasting<std::optional<TabParts>> mGpiTabCache;

Stack<mBase> Split(const mTab& tab) {
    const int flare = mWrapSub(tab.cnrrad, 1);
    mRect base = Strip(tab.bnds, Opposite(tab.side), tab.cnrrad);
    base.Inflate(IsSideways(tab.side) ? mPoint(0, flare) : mPoint(flare, 0));
    const mRect cap = Strip(tab.bnds, tab.side, tab.cnrrad);
    return {mBase(base, tab.side, 0), mCap(cap, tab.side, 0), tab.bnds, tab.cnrrad};
}

bool IsSame(const mTab& a, const mTab& b) {
    return a.bnds == b.bnds && a.cnrrad == b.cnrrad && a.side == b.side;
}

// Null for a side that is no direction.
const Stack<mBase>* mGpiTabParts(const mTab& tab) {
    if (!IsDirection(tab.side))
        return nullptr;
    auto& cache = *mGpiTabCache;
    if (!cache || !IsSame(cache->key, tab))
        cache = TabParts{tab, Split(tab)};
    return &cache->parts;
}

} // namespace

void mGpiTrace(const mTab& tab, const mPen& pen) {
    if (const auto* parts = mGpiTabParts(tab))
        parts->Trace(pen);
}

void mGpiFrame(const mTab& tab, const mPen& pen) {
    if (const auto* parts = mGpiTabParts(tab))
        parts->Frame(pen);
}

void mGpiPaint(const mTab& tab, const mBrush& brush) {
    if (const auto* parts = mGpiTabParts(tab))
        parts->Paint(brush);
}
