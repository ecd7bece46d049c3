#pragma once

#include <cstdint>

#include "kernel/foundation/string.h"
#include "kernel/geometry/size.h"

/// How far the start of an mDesktop came.
inline constexpr int mSTARTED = 0;
inline constexpr int mSESSIONFAILED = 1;
inline constexpr int mWINDOWSFAILED = 2;
inline constexpr int mGRAPHICSFAILED = 3;

/// The application object. A program makes one before any window, look or bitmap, and keeps it
/// until it has done with them.
///
/// After a failed start everything is still safe to call: windows get no host window, Run returns
/// at once, and LastError tells the reason.
class mDesktop {
public:
    /// The graphics options go to mPsInit; the other two are not interpreted.
    mDesktop(const mString& name, int graphicsOptions, int windowOptions, int pmOptions);
    mDesktop(const mDesktop&) = delete;
    mDesktop& operator=(const mDesktop&) = delete;
    virtual ~mDesktop();

    /// Dispatches messages until a window quits. Returns 0.
    int Run();
    int Status() const { return status; }
    /// The code of the last host call that failed, 0 for none. Asking clears it.
    int LastError();
    /// That of the primary monitor, from whose lower left corner desktop coordinates count.
    mSize ScreenSize() const;
    /// Milliseconds since the system started.
    std::uint32_t CurrentTime() const;

    int status; ///< mSTARTED, or the layer that failed.
};
