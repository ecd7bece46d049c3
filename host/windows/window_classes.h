#pragma once

// The framework's two PM window classes, whose procedures turn PM's messages into portable ones.

#include <cstdint>

class mStdWindow;

/// The classes of a top-level window's client and of a control.
inline constexpr char mSTDCLASSNAME[] = "ZdStdWindow";
inline constexpr char mCTLCLASSNAME[] = "ZdCtlWindow";

/// The window word that holds the address of a PM window's mWindow; null while it has none.
inline constexpr int mOBJECTWORD = 0;

/// Registers both classes and builds the indexes of the code tables. The options are not
/// interpreted. Returns 0, or -1 at the first step that fails.
int mWinInitHost(int options);
/// Frees the indexes. The classes stay registered.
void mWinTermHost();

/// Return 0, or -1 when PM refuses.
int mWinRegisterStdClass();
int mWinRegisterCtlClass();

/// They offer a message to the window's class handler, then to its application handler. A paint
/// message is offered inside a drawing bracket.
std::intptr_t mWinStdWindowProc(std::uint32_t hwnd, std::uint32_t msg, std::intptr_t mp1,
                                std::intptr_t mp2);
std::intptr_t mWinCtlWindowProc(std::uint32_t hwnd, std::uint32_t msg, std::intptr_t mp1,
                                std::intptr_t mp2);

namespace detail {

/// Destroys a PM window and its descendants. Their objects get mWMGDESWIN and lose their handles.
/// Whatever a handler throws meanwhile is dropped.
bool DestroyPmWindow(std::uint32_t hwnd);

} // namespace detail

/// Covers the current window area with the window's bitmap, tiled or stretched as its style says,
/// or else with the brush of its look.
void mWinPaintBackground(mStdWindow* window);
