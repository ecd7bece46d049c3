#pragma once

// Gives window objects their PM windows and their identifiers.

class mRect;
class mStdWindow;
class mWindow;

/// The class codes of window identifiers.
inline constexpr int mIDMAINWINDOW = 0x101;  ///< A top-level window without an owner.
inline constexpr int mIDOWNEDWINDOW = 0x102; ///< One with an owner, or without a PM window.
inline constexpr int mIDSHAPECONTROL = 0x242;
inline constexpr int mIDGRIDSELECTOR = 0x251;

/// The class code in the high half; in the low half 1, 2 ... 0xfffe and round again, whatever the
/// class.
int mWinNextWindowId(int classCode);

/// The PM flags for a set of mFRM flags.
int mWinFrameFlags(int flags);

/// Make the hidden PM window, place it and dispatch the create message, whose code is the bare
/// ordinal of mWMGCRTWIN, so that it passes every mask. Return 0, or -1 when PM refuses.
int mWinCreateCtlWindow(mWindow* window, const mRect& rect);
int mWinCreateStdWindow(mStdWindow* window, const mRect& rect, int frameFlags, int style);

/// The handlers get mWMGDESWIN, and the handles are 0 after. False when there is nothing to
/// destroy, as for a control whose PM window has ended with its owner's.
bool mWinDestroyCtlWindow(mWindow* window);
bool mWinDestroyStdWindow(mStdWindow* window);
