#pragma once

// The program's session with PM: its start and end, the message loop and the last error.

#include <cstdint>

class mSize;
class mString;

/// The session's anchor block and message queue; 0 outside a session.
extern std::uint32_t mAnchorBlock;
extern std::uint32_t mMsgQueue;

/// What mWinSessionHandle can be asked for.
inline constexpr int mSESSIONANCHOR = 0;
inline constexpr int mSESSIONQUEUE = 1;

/// Keeps the application's name, builds the look table and opens the session. The options are not
/// interpreted. Returns 0, or -1 when PM refuses; mWinEndSession is due either way.
int mWinStartSession(const mString& name, int options);
void mWinEndSession();

/// Dispatches messages until the quit message arrives or the queue fails. Returns 0.
int mWinMessageLoop();

/// Fetches the code of the last PM call that failed, 0 for none.
int mWinQueryLastError();
/// What mWinQueryLastError last fetched.
int mWinLastError();

mString mWinAppName();
/// The anchor block or the queue; 0 for anything else.
std::uint32_t mWinSessionHandle(int which);
mSize mWinDesktopSize();
/// Milliseconds since the system started.
std::uint32_t mWinCurrentTime();

/// 101, 102 ... 32766, then 100 and round again.
int mWinNextTimerId();
