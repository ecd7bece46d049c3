#pragma once

// The start and end of the graphics, and of each stretch of drawing.

#include <cstdint>

/// Where mPsBeginDrawing gets its presentation space.
inline constexpr int mPSPAINT = 2;   ///< the invalid part of the window, in a paint message
inline constexpr int mPSWINDOW = 4;  ///< the whole window, at any other time
inline constexpr int mPSSCREEN = 8;  ///< the screen, which serves for measuring but shows nothing
inline constexpr int mPSCALLER = 16; ///< the one that the caller passed

/// Reads the screen's size, colours and fonts. Needs a session. `flags` is the graphics option
/// word, of which mCLRDITHER counts. Returns 0.
int mPsInit(int flags);
/// Frees the font records, so no font specification may be used afterwards.
void mPsTerm();

/// Makes a presentation space current, with the window's lower left corner as the origin. A
/// non-zero `hps` is used whatever the mode, and stays the caller's; `hwnd` then only gives the
/// size of the areas. Without one, an unknown mode obtains nothing. Brackets do not nest.
void mPsBeginDrawing(std::uint32_t hwnd, std::uint32_t hps, int mode);
/// Lifts the clipping, returns to the default font and gives back what was obtained.
void mPsEndDrawing();

namespace detail {

/// Stands round a call of the application's code. If an exception leaves its scope, it ends the
/// bracket that was begun there, by whomever. One that was open before stays open.
class BracketGuard {
public:
    BracketGuard();
    BracketGuard(const BracketGuard&) = delete;
    BracketGuard& operator=(const BracketGuard&) = delete;
    ~BracketGuard();

private:
    std::uint32_t spaceBefore_;
    int exceptionsBefore_;
};

} // namespace detail
