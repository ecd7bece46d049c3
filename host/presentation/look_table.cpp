/*
 * Keeps a heap table with one set of drawing attributes for each kind of window and visual state,
 * filled from the named palette. mPsLookTableInit drops an earlier table before it builds the new
 * one, so pointers handed out before then no longer hold. The getters all go through Entry, which
 * checks the table and both indexes.
 */
#include "host/presentation/look_table.h"

#include <new>

#include "host/presentation/palette.h"
#include "kernel/attributes/look.h"

namespace {

using Row = mDrawAttrs[mLOOKSTATES];

constinit Row* table = nullptr;

mBrush BrushOf(int kind, int state) {
    const bool raised = kind == mKINDSELECTOR || kind == mKINDCONTROL;
    // The inactive look covers two adjacent states, mLOOKINACTIVE and the one after it.
    const bool inactive = state == mLOOKINACTIVE || state == mLOOKINACTIVE + 1;
    return {mClrRgb(raised ? mCLRGRAY4 : mCLRGRAY5),
            mClrRgb(kind == mKINDSELECTOR && inactive ? mCLRGRAY4 : mCLRGRAY3), mPATSOLID};
}

mTextStyle TextStyleOf(int state) {
    const bool highlighted = state == mLOOKHIGHLIGHTED;
    return {mClrRgb(highlighted ? mCLRBLUE2 : mCLRBLACK),
            mClrRgb(highlighted ? mCLRBLUE2 : mCLRWHITE), mALIGNCENTER, mALIGNMIDDLE};
}

mDrawAttrs* Entry(int kind, int state) {
    const bool exists =
        table && 0 <= kind && kind < mLOOKKINDS && 0 <= state && state < mLOOKSTATES;
    return exists ? &table[kind][state] : nullptr;
}

} // namespace

int mPsLookTableInit() {
    mPsLookTableTerm();
    table = new (std::nothrow) Row[mLOOKKINDS];
    if (!table)
        return -1;
    const mPen pen(mClrRgb(mCLRBLACK), mClrRgb(mCLRWHITE), mLINESOLID, 1);
    for (int kind = 0; kind < mLOOKKINDS; ++kind) {
        for (int state = 0; state < mLOOKSTATES; ++state)
            table[kind][state].Set(pen, BrushOf(kind, state), TextStyleOf(state), mFontSpec());
    }
    return 0;
}

void mPsLookTableTerm() {
    delete[] table;
    table = nullptr;
}

// The pen, brush, text style and font spec are bases of one mDrawAttrs, so each getter returns a
// part of the same entry, and a null entry stays null in the conversion.
mPen* mPsLookPen(int kind, int state) {
    return Entry(kind, state);
}

mBrush* mPsLookBrush(int kind, int state) {
    return Entry(kind, state);
}

mTextStyle* mPsLookTextStyle(int kind, int state) {
    return Entry(kind, state);
}

mFontSpec* mPsLookFontSpec(int kind, int state) {
    return Entry(kind, state);
}
