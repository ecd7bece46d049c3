#pragma once

// The portable message codes. The high half of a code is its class, which handlers filter by; the
// low half is its ordinal, which they recognise it by:
//
//     switch (message->Ordinal()) {
//     case mOrdinalOf(mWMGVISUPD):

#include <cstdint>

/// The message classes. They are bit sets: a handler's mask lets a class through if the two share
/// a bit.
inline constexpr int mMSGBUTTON1 = 0x0001;
inline constexpr int mMSGBUTTON2 = 0x0002;
inline constexpr int mMSGBUTTON3 = 0x0004;
inline constexpr int mMSGMOTION = 0x0008; ///< As a mask: moves, chords and drags, but no button.
inline constexpr int mMSGMOUSE = mMSGBUTTON1 | mMSGBUTTON2 | mMSGBUTTON3 | mMSGMOTION;
inline constexpr int mMSGKEYBOARD = 0x00f0;
inline constexpr int mMSGTIMER = 0x0100;
inline constexpr int mMSGSEMAPHORE = 0x0200;
inline constexpr int mMSGUSER = 0x0400;
inline constexpr int mMSGWINDOW = 0x1000; ///< Window management and painting.
inline constexpr int mMSGCOMMAND = 0x2000;
inline constexpr int mMSGCONTROL = 0x4000;
inline constexpr int mMSGEXCHANGE = 0x8000; ///< The null message, DDE and the clipboard.

/// What a code translates to when the tables lack it. As a message it is of every class.
inline constexpr int mNOCODE = -1;

/// The two halves of a 32-bit word, each 0 to 0xffff, and the word of two halves.
constexpr int mLowHalf(std::int64_t word) {
    return static_cast<std::uint16_t>(word);
}

constexpr int mHighHalf(std::int64_t word) {
    return mLowHalf(word >> 16);
}

constexpr int mJoinHalves(int high, int low) {
    return high << 16 | mLowHalf(low);
}

constexpr int mClassOf(int code) {
    return mHighHalf(code);
}

constexpr int mOrdinalOf(int code) {
    return mLowHalf(code);
}

/// Every message, as ROW(name, class, ordinal, the host's name), in the order of the host's
/// numbers. The ordinal is the place of the name in alphabetical order. The constants below and the
/// host's translation table are both made from this list.
#define TESSEL_MESSAGE_CODES(ROW)                                                                  \
    ROW(mWMGNULMSG, mMSGEXCHANGE, 71, WM_NULL)                                                     \
    ROW(mWMGCRTWIN, mMSGWINDOW, 11, WM_CREATE)                                                     \
    ROW(mWMGDESWIN, mMSGWINDOW, 28, WM_DESTROY)                                                    \
    ROW(mWMGENAWIN, mMSGWINDOW, 33, WM_ENABLE)                                                     \
    ROW(mWMGSHOWIN, mMSGWINDOW, 104, WM_SHOW)                                                      \
    ROW(mWMGMOVWIN, mMSGWINDOW, 51, WM_MOVE)                                                       \
    ROW(mWMGSIZWIN, mMSGWINDOW, 106, WM_SIZE)                                                      \
    ROW(mWMGADJWINPSN, mMSGWINDOW, 2, WM_ADJUSTWINDOWPOS)                                          \
    ROW(mWMGCLCRCT, mMSGWINDOW, 8, WM_CALCVALIDRECTS)                                              \
    ROW(mWMGSETWINPMS, mMSGWINDOW, 103, WM_SETWINDOWPARAMS)                                        \
    ROW(mWMGQRYWINPMS, mMSGWINDOW, 86, WM_QUERYWINDOWPARAMS)                                       \
    ROW(mWMGHITTST, mMSGWINDOW, 40, WM_HITTEST)                                                    \
    ROW(mWMGATVWIN, mMSGWINDOW, 4, WM_ACTIVATE)                                                    \
    ROW(mWMGSETFOC, mMSGWINDOW, 99, WM_SETFOCUS)                                                   \
    ROW(mWMGSETSEL, mMSGWINDOW, 102, WM_SETSELECTION)                                              \
    ROW(mWMGCMD, mMSGCOMMAND, 10, WM_COMMAND)                                                      \
    ROW(mWMGSYSCMD, mMSGCOMMAND, 109, WM_SYSCOMMAND)                                               \
    ROW(mWMGHLP, mMSGWINDOW, 41, WM_HELP)                                                          \
    ROW(mWMGVISUPD, mMSGWINDOW, 117, WM_PAINT)                                                     \
    ROW(mWMGTMR, mMSGTIMER, 111, WM_TIMER)                                                         \
    ROW(mWMGSEM1, mMSGSEMAPHORE, 93, WM_SEM1)                                                      \
    ROW(mWMGSEM2, mMSGSEMAPHORE, 94, WM_SEM2)                                                      \
    ROW(mWMGSEM3, mMSGSEMAPHORE, 95, WM_SEM3)                                                      \
    ROW(mWMGSEM4, mMSGSEMAPHORE, 96, WM_SEM4)                                                      \
    ROW(mWMGCLS, mMSGWINDOW, 9, WM_CLOSE)                                                          \
    ROW(mWMGQUI, mMSGWINDOW, 87, WM_QUIT)                                                          \
    ROW(mWMGSYSCLRCHG, mMSGWINDOW, 108, WM_SYSCOLORCHANGE)                                         \
    ROW(mWMGSYSVALCHG, mMSGWINDOW, 110, WM_SYSVALUECHANGED)                                        \
    ROW(mWMGAPPTRMNFY, mMSGWINDOW, 3, WM_APPTERMINATENOTIFY)                                       \
    ROW(mWMGPREPRMCHG, mMSGWINDOW, 75, WM_PRESPARAMCHANGED)                                        \
    ROW(mWMGCTL, mMSGCONTROL, 13, WM_CONTROL)                                                      \
    ROW(mWMGVRTSRL, mMSGWINDOW, 120, WM_VSCROLL)                                                   \
    ROW(mWMGHRZSRL, mMSGWINDOW, 43, WM_HSCROLL)                                                    \
    ROW(mWMGINIMNU, mMSGWINDOW, 45, WM_INITMENU)                                                   \
    ROW(mWMGMNUSEL, mMSGWINDOW, 50, WM_MENUSELECT)                                                 \
    ROW(mWMGMNUEND, mMSGWINDOW, 49, WM_MENUEND)                                                    \
    ROW(mWMGDRWITM, mMSGWINDOW, 32, WM_DRAWITEM)                                                   \
    ROW(mWMGQRYITMSIZ, mMSGWINDOW, 84, WM_MEASUREITEM)                                             \
    ROW(mWMGCSRMOV, mMSGWINDOW, 12, WM_CONTROLPOINTER)                                             \
    ROW(mWMGQRYDLGCOD, mMSGWINDOW, 78, WM_QUERYDLGCODE)                                            \
    ROW(mWMGINIDLG, mMSGWINDOW, 44, WM_INITDLG)                                                    \
    ROW(mWMGSBTSTR, mMSGWINDOW, 92, WM_SUBSTITUTESTRING)                                           \
    ROW(mWMGMATMNE, mMSGWINDOW, 47, WM_MATCHMNEMONIC)                                              \
    ROW(mWMGSAVAPP, mMSGWINDOW, 91, WM_SAVEAPPLICATION)                                            \
    ROW(mWMGFSHWIN, mMSGWINDOW, 39, WM_FLASHWINDOW)                                                \
    ROW(mWMGFMTFRM, mMSGWINDOW, 37, WM_FORMATFRAME)                                                \
    ROW(mWMGUPDFRM, mMSGWINDOW, 114, WM_UPDATEFRAME)                                               \
    ROW(mWMGFOCCHG, mMSGWINDOW, 38, WM_FOCUSCHANGE)                                                \
    ROW(mWMGSETBDRSIZ, mMSGWINDOW, 98, WM_SETBORDERSIZE)                                           \
    ROW(mWMGTRKFRM, mMSGWINDOW, 112, WM_TRACKFRAME)                                                \
    ROW(mWMGMINMAXFRM, mMSGWINDOW, 48, WM_MINMAXFRAME)                                             \
    ROW(mWMGSETICN, mMSGWINDOW, 101, WM_SETICON)                                                   \
    ROW(mWMGQRYICN, mMSGWINDOW, 83, WM_QUERYICON)                                                  \
    ROW(mWMGSETACCTBL, mMSGWINDOW, 97, WM_SETACCELTABLE)                                           \
    ROW(mWMGQRYACCTBL, mMSGWINDOW, 76, WM_QUERYACCELTABLE)                                         \
    ROW(mWMGXLTACC, mMSGWINDOW, 122, WM_TRANSLATEACCEL)                                            \
    ROW(mWMGQRYTRKINF, mMSGWINDOW, 85, WM_QUERYTRACKINFO)                                          \
    ROW(mWMGQRYBDRSIZ, mMSGWINDOW, 77, WM_QUERYBORDERSIZE)                                         \
    ROW(mWMGNXTMNU, mMSGWINDOW, 72, WM_NEXTMENU)                                                   \
    ROW(mWMGERABKG, mMSGWINDOW, 35, WM_ERASEBACKGROUND)                                            \
    ROW(mWMGQRYFRMINF, mMSGWINDOW, 81, WM_QUERYFRAMEINFO)                                          \
    ROW(mWMGQRYFOCCHN, mMSGWINDOW, 79, WM_QUERYFOCUSCHAIN)                                         \
    ROW(mWMGONRPSNCHG, mMSGWINDOW, 73, WM_OWNERPOSCHANGE)                                          \
    ROW(mWMGCLCFRMRCT, mMSGWINDOW, 7, WM_CALCFRAMERECT)                                            \
    ROW(mWMGWINPSNCHG, mMSGWINDOW, 121, WM_WINDOWPOSCHANGED)                                       \
    ROW(mWMGADJFRMPSN, mMSGWINDOW, 1, WM_ADJUSTFRAMEPOS)                                           \
    ROW(mWMGQRYFRMCTLCNT, mMSGWINDOW, 80, WM_QUERYFRAMECTLCOUNT)                                   \
    ROW(mWMGQRYHLPINF, mMSGWINDOW, 82, WM_QUERYHELPINFO)                                           \
    ROW(mWMGSETHLPINF, mMSGWINDOW, 100, WM_SETHELPINFO)                                            \
    ROW(mWMGERR, mMSGWINDOW, 36, WM_ERROR)                                                         \
    ROW(mWMGRLZPAL, mMSGWINDOW, 90, WM_REALIZEPALETTE)                                             \
    ROW(mWMGRENFMT, mMSGWINDOW, 89, WM_RENDERFMT)                                                  \
    ROW(mWMGRENALLFMT, mMSGWINDOW, 88, WM_RENDERALLFMTS)                                           \
    ROW(mWMGDESCLPBRD, mMSGEXCHANGE, 27, WM_DESTROYCLIPBOARD)                                      \
    ROW(mWMGVISUPDCLPBRD, mMSGEXCHANGE, 118, WM_PAINTCLIPBOARD)                                    \
    ROW(mWMGSIZCLPBRD, mMSGEXCHANGE, 105, WM_SIZECLIPBOARD)                                        \
    ROW(mWMGHRZSCLCLPBRD, mMSGEXCHANGE, 42, WM_HSCROLLCLIPBOARD)                                   \
    ROW(mWMGVRTSCLCLPBRD, mMSGEXCHANGE, 119, WM_VSCROLLCLIPBOARD)                                  \
    ROW(mWMGDRWCLPBRD, mMSGEXCHANGE, 31, WM_DRAWCLIPBOARD)                                         \
    ROW(mWMGMSEMOV, mMSGMOUSE, 70, WM_MOUSEMOVE)                                                   \
    ROW(mWMGMSEBUT1PRS, mMSGBUTTON1, 56, WM_BUTTON1DOWN)                                           \
    ROW(mWMGMSEBUT1RLS, mMSGBUTTON1, 57, WM_BUTTON1UP)                                             \
    ROW(mWMGMSEBUT1DBLCLK, mMSGBUTTON1, 53, WM_BUTTON1DBLCLK)                                      \
    ROW(mWMGMSEBUT2PRS, mMSGBUTTON2, 62, WM_BUTTON2DOWN)                                           \
    ROW(mWMGMSEBUT2RLS, mMSGBUTTON2, 63, WM_BUTTON2UP)                                             \
    ROW(mWMGMSEBUT2DBLCLK, mMSGBUTTON2, 59, WM_BUTTON2DBLCLK)                                      \
    ROW(mWMGMSEBUT3PRS, mMSGBUTTON3, 68, WM_BUTTON3DOWN)                                           \
    ROW(mWMGMSEBUT3RLS, mMSGBUTTON3, 69, WM_BUTTON3UP)                                             \
    ROW(mWMGMSEBUT3DBLCLK, mMSGBUTTON3, 65, WM_BUTTON3DBLCLK)                                      \
    ROW(mWMGCHR, mMSGKEYBOARD, 6, WM_CHAR)                                                         \
    ROW(mWMGVIOCHR, mMSGKEYBOARD, 116, WM_VIOCHAR)                                                 \
    ROW(mWMGJRNNFY, mMSGWINDOW, 46, WM_JOURNALNOTIFY)                                              \
    ROW(mWMGDDEINI, mMSGEXCHANGE, 21, WM_DDE_INITIATE)                                             \
    ROW(mWMGDDEREQ, mMSGEXCHANGE, 25, WM_DDE_REQUEST)                                              \
    ROW(mWMGDDEACK, mMSGEXCHANGE, 17, WM_DDE_ACK)                                                  \
    ROW(mWMGDDEDTA, mMSGEXCHANGE, 19, WM_DDE_DATA)                                                 \
    ROW(mWMGDDEADV, mMSGEXCHANGE, 18, WM_DDE_ADVISE)                                               \
    ROW(mWMGDDENIXADC, mMSGEXCHANGE, 23, WM_DDE_UNADVISE)                                          \
    ROW(mWMGDDEPUT, mMSGEXCHANGE, 24, WM_DDE_POKE)                                                 \
    ROW(mWMGDDEEXE, mMSGEXCHANGE, 20, WM_DDE_EXECUTE)                                              \
    ROW(mWMGDDETRM, mMSGEXCHANGE, 26, WM_DDE_TERMINATE)                                            \
    ROW(mWMGDDEINIACK, mMSGEXCHANGE, 22, WM_DDE_INITIATEACK)                                       \
    ROW(mWMGDBLBUTPRS, mMSGMOUSE, 16, WM_CHORD)                                                    \
    ROW(mWMGMSEBUT1MOVBGN, mMSGBUTTON1, 54, WM_BUTTON1MOTIONSTART)                                 \
    ROW(mWMGMSEBUT1MOVEND, mMSGBUTTON1, 55, WM_BUTTON1MOTIONEND)                                   \
    ROW(mWMGMSEBUT1CLK, mMSGBUTTON1, 52, WM_BUTTON1CLICK)                                          \
    ROW(mWMGMSEBUT2MOVBGN, mMSGBUTTON2, 60, WM_BUTTON2MOTIONSTART)                                 \
    ROW(mWMGMSEBUT2MOVEND, mMSGBUTTON2, 61, WM_BUTTON2MOTIONEND)                                   \
    ROW(mWMGMSEBUT2CLK, mMSGBUTTON2, 58, WM_BUTTON2CLICK)                                          \
    ROW(mWMGMSEBUT3MOVBGN, mMSGBUTTON3, 66, WM_BUTTON3MOTIONSTART)                                 \
    ROW(mWMGMSEBUT3MOVEND, mMSGBUTTON3, 67, WM_BUTTON3MOTIONEND)                                   \
    ROW(mWMGMSEBUT3CLK, mMSGBUTTON3, 64, WM_BUTTON3CLICK)                                          \
    ROW(mWMGDRGBGN, mMSGMOUSE, 29, WM_BEGINDRAG)                                                   \
    ROW(mWMGDRGEND, mMSGMOUSE, 30, WM_ENDDRAG)                                                     \
    ROW(mWMGSNGSEL, mMSGWINDOW, 107, WM_SINGLESELECT)                                              \
    ROW(mWMGOPN, mMSGWINDOW, 74, WM_OPEN)                                                          \
    ROW(mWMGCTXMNU, mMSGWINDOW, 15, WM_CONTEXTMENU)                                                \
    ROW(mWMGCTXHLP, mMSGWINDOW, 14, WM_CONTEXTHELP)                                                \
    ROW(mWMGTXTEDT, mMSGWINDOW, 113, WM_TEXTEDIT)                                                  \
    ROW(mWMGBGNSEL, mMSGWINDOW, 5, WM_BEGINSELECT)                                                 \
    ROW(mWMGENDSEL, mMSGWINDOW, 34, WM_ENDSELECT)                                                  \
    ROW(mWMGUSRCMD, mMSGUSER, 115, WM_USER)

#define TESSEL_DEFINE_CODE(name, messageClass, ordinal, hostName)                                  \
    inline constexpr int name = mJoinHalves(messageClass, ordinal);
TESSEL_MESSAGE_CODES(TESSEL_DEFINE_CODE)
#undef TESSEL_DEFINE_CODE
