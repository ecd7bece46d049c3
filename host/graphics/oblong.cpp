/*
 * Draws an oblong as a stack of an upper and a lower cap, built from its bounds and corner radius.
 * All three operations get their parts from a cache of one entry.
 */
#include <optional>

#include "host/graphics/stack.h"
#include "kernel/foundation/lasting.h"

using namespace detail;

namespace {

struct OblongParts {
    mOblong key;
    Stack<mCap> parts;
};

// An oblong is mostly painted and then framed, so the last one's parts are kept.
constinit detail::Lasting<std::optional<OblongParts>> mGpiOblongCache;

Stack<mCap> Split(const mOblong& oblong) {
    const auto cap = [&](int side) {
        return mCap(Strip(oblong.bnds, side, oblong.cnrrad), side, 0);
    };
    return {cap(mUP), cap(mDOWN), oblong.bnds, oblong.cnrrad};
}

// Compares just what Split reads; anything more that Split came to use would have to be compared
// here too.
bool IsSame(const mOblong& a, const mOblong& b) {
    return a.bnds == b.bnds && a.cnrrad == b.cnrrad;
}

// The reference points into the cache, so a call with a different oblong overwrites what it refers
// to.
const Stack<mCap>& mGpiOblongParts(const mOblong& oblong) {
    auto& cache = *mGpiOblongCache;
    if (!cache || !IsSame(cache->key, oblong))
        cache = OblongParts{oblong, Split(oblong)};
    return cache->parts;
}

} // namespace

void mGpiTrace(const mOblong& oblong, const mPen& pen) {
    mGpiOblongParts(oblong).Trace(pen);
}

void mGpiFrame(const mOblong& oblong, const mPen& pen) {
    mGpiOblongParts(oblong).Frame(pen);
}

void mGpiPaint(const mOblong& oblong, const mBrush& brush) {
    mGpiOblongParts(oblong).Paint(brush);
}
