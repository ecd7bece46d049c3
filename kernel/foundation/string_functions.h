#pragma once

#include "kernel/foundation/justification.h"
#include "kernel/foundation/number_text.h"

// Functions of zero-terminated texts. A null pointer counts as the empty text. Positions and item
// numbers count from 0. White space is the blank and the codes 9 to 13; a word is a run of anything
// else. Only ASCII letters have a case.
//
// A text that is returned is new, and the caller's to delete[]. It is null only when there is no
// memory for it, or when an int could not count its characters.

int mStrLen(const char* text);
int mCountNonSpace(const char* text);

/// The pieces between the separators c. A separator at the very end begins no further piece.
int mCountTokens(const char* text, char c);
/// Piece n, or piece 0 for a negative n; empty when there is no such piece.
[[nodiscard]] char* mToken(const char* text, int n, char c);

int mCountWords(const char* text);
/// Empty when there is no word n.
[[nodiscard]] char* mWord(const char* text, int n);

/// The items of a list such as `"one", "two" "three"`, or -1 when it is malformed. There is no
/// escape, and a comma may follow any item.
int mCountQuoted(const char* text);
/// Item n without its quotes, or all the rest if it is never closed. Empty when the list ends, or
/// is malformed, before it.
[[nodiscard]] char* mQuotedItem(const char* text, int n);

[[nodiscard]] char* mNewEmpty();
[[nodiscard]] char* mStrDup(const char* text);

/// At most count characters from start on, and the text without them. A negative start counts as 0,
/// and a count below 1 reaches to the end.
[[nodiscard]] char* mSubStr(const char* text, int start, int count);
[[nodiscard]] char* mDelete(const char* text, int start, int count);

[[nodiscard]] char* mLower(const char* text);
[[nodiscard]] char* mUpper(const char* text);
/// Raises the first character of each word and leaves the others alone.
[[nodiscard]] char* mCapitalize(const char* text);
[[nodiscard]] char* mReverse(const char* text);
/// Puts a blank between each character and the next.
[[nodiscard]] char* mSpaceOut(const char* text);
/// Drops the white space at both ends.
[[nodiscard]] char* mTrim(const char* text);
/// Replaces every a by b.
[[nodiscard]] char* mReplaceChar(const char* text, char a, char b);
/// Drops the first occurrence of sub, if there is one.
[[nodiscard]] char* mRemoveFirst(const char* text, const char* sub);
[[nodiscard]] char* mRepeat(const char* text, int n);
/// Inserts before pos, or at the nearer end when pos lies outside the text.
[[nodiscard]] char* mInsert(const char* text, const char* ins, int pos);
/// Writes over the characters from pos on, first padding a text that is too short with blanks. A
/// null text, unlike an empty one, gives the empty text.
[[nodiscard]] char* mOverwrite(const char* text, const char* with, int pos);

/// Exactly n characters: the text is cut, or filled on the right.
[[nodiscard]] char* mPadTo(const char* text, int n, char fill);
/// As mPadTo, but placing the text by type: mALIGNRIGHT, mALIGNCENTER (an odd fill character goes
/// to the right) or, for any other value, left.
[[nodiscard]] char* mJustify(const char* text, int width, int type, char fill);
/// Moves the characters n places right (left for a negative n) within the same length.
[[nodiscard]] char* mShift(const char* text, int n, char fill);
