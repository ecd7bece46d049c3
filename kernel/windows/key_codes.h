#pragma once

/// Every virtual key, as ROW(name, code, the host's name). The constants below and the host's
/// translation table are both made from this list.
#define TESSEL_KEY_CODES(ROW)                                                                      \
    ROW(mVKYNULEVT, 0x00, VK_NULL)                                                                 \
    ROW(mVKYMSEBUT1, 0x01, VK_BUTTON1)                                                             \
    ROW(mVKYMSEBUT2, 0x02, VK_BUTTON2)                                                             \
    ROW(mVKYMSEBUT3, 0x03, VK_BUTTON3)                                                             \
    ROW(mVKYBRK, 0x04, VK_BREAK)                                                                   \
    ROW(mVKYBCKSPC, 0x05, VK_BACKSPACE)                                                            \
    ROW(mVKYTAB, 0x06, VK_TAB)                                                                     \
    ROW(mVKYBCKTAB, 0x07, VK_BACKTAB)                                                              \
    ROW(mVKYNEWLIN, 0x08, VK_NEWLINE)                                                              \
    ROW(mVKYSHF, 0x09, VK_SHIFT)                                                                   \
    ROW(mVKYCTL, 0x0a, VK_CTRL)                                                                    \
    ROW(mVKYALT, 0x0b, VK_ALT)                                                                     \
    ROW(mVKYALTGRF, 0x0c, VK_ALTGRAF)                                                              \
    ROW(mVKYPAU, 0x0d, VK_PAUSE)                                                                   \
    ROW(mVKYCPSLCK, 0x0e, VK_CAPSLOCK)                                                             \
    ROW(mVKYESC, 0x0f, VK_ESC)                                                                     \
    ROW(mVKYSPC, 0x10, VK_SPACE)                                                                   \
    ROW(mVKYPAGUPP, 0x11, VK_PAGEUP)                                                               \
    ROW(mVKYPAGDWN, 0x12, VK_PAGEDOWN)                                                             \
    ROW(mVKYEND, 0x13, VK_END)                                                                     \
    ROW(mVKYHOM, 0x14, VK_HOME)                                                                    \
    ROW(mVKYLFT, 0x15, VK_LEFT)                                                                    \
    ROW(mVKYUPP, 0x16, VK_UP)                                                                      \
    ROW(mVKYRGT, 0x17, VK_RIGHT)                                                                   \
    ROW(mVKYDWN, 0x18, VK_DOWN)                                                                    \
    ROW(mVKYPRTSCR, 0x19, VK_PRINTSCRN)                                                            \
    ROW(mVKYINS, 0x1a, VK_INSERT)                                                                  \
    ROW(mVKYDEL, 0x1b, VK_DELETE)                                                                  \
    ROW(mVKYSRLLCK, 0x1c, VK_SCRLLOCK)                                                             \
    ROW(mVKYNUMLCK, 0x1d, VK_NUMLOCK)                                                              \
    ROW(mVKYENT, 0x1e, VK_ENTER)                                                                   \
    ROW(mVKYSYSREQ, 0x1f, VK_SYSRQ)                                                                \
    ROW(mVKYFUN1, 0x20, VK_F1)                                                                     \
    ROW(mVKYFUN2, 0x21, VK_F2)                                                                     \
    ROW(mVKYFUN3, 0x22, VK_F3)                                                                     \
    ROW(mVKYFUN4, 0x23, VK_F4)                                                                     \
    ROW(mVKYFUN5, 0x24, VK_F5)                                                                     \
    ROW(mVKYFUN6, 0x25, VK_F6)                                                                     \
    ROW(mVKYFUN7, 0x26, VK_F7)                                                                     \
    ROW(mVKYFUN8, 0x27, VK_F8)                                                                     \
    ROW(mVKYFUN9, 0x28, VK_F9)                                                                     \
    ROW(mVKYFUN10, 0x29, VK_F10)                                                                   \
    ROW(mVKYFUN11, 0x2a, VK_F11)                                                                   \
    ROW(mVKYFUN12, 0x2b, VK_F12)                                                                   \
    ROW(mVKYFUN13, 0x2c, VK_F13)                                                                   \
    ROW(mVKYFUN14, 0x2d, VK_F14)                                                                   \
    ROW(mVKYFUN15, 0x2e, VK_F15)                                                                   \
    ROW(mVKYFUN16, 0x2f, VK_F16)                                                                   \
    ROW(mVKYFUN17, 0x30, VK_F17)                                                                   \
    ROW(mVKYFUN18, 0x31, VK_F18)                                                                   \
    ROW(mVKYFUN19, 0x32, VK_F19)                                                                   \
    ROW(mVKYFUN20, 0x33, VK_F20)                                                                   \
    ROW(mVKYFUN21, 0x34, VK_F21)                                                                   \
    ROW(mVKYFUN22, 0x35, VK_F22)                                                                   \
    ROW(mVKYFUN23, 0x36, VK_F23)                                                                   \
    ROW(mVKYFUN24, 0x37, VK_F24)                                                                   \
    ROW(mVKYENDDRG, 0x38, VK_ENDDRAG)

#define TESSEL_DEFINE_CODE(name, code, hostName) inline constexpr int name = code;
TESSEL_KEY_CODES(TESSEL_DEFINE_CODE)
#undef TESSEL_DEFINE_CODE
