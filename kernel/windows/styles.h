#pragma once

// The flags and codes with which windows are described and placed.

/// The style of a top-level window.
inline constexpr int mSTDAPPERASES = 0x0001;    ///< The handlers get mWMGERABKG and erase.
inline constexpr int mSTDALWAYSERASE = 0x0002;  ///< Every paint begins with the background.
inline constexpr int mSTDTILE = 0x0004;         ///< The background bitmap is tiled.
inline constexpr int mSTDSTRETCH = 0x0008;      ///< It is stretched, unless it is tiled.
inline constexpr int mSTDONDESKTOP = 0x0010;    ///< An owned window lies on the desktop.
inline constexpr int mSTDSTAYSPUT = 0x0020;     ///< The frame does not move with its owner.
inline constexpr int mSTDWINDOWLIST = 0x0040;   ///< The window has a Window List entry.
inline constexpr int mSTDQUITONCLOSE = 0x0080;  ///< Closing quits the loop instead of hiding.
inline constexpr int mSTDCLIPSIBLINGS = 0x0200; ///< It clips its siblings and shows below them.

/// The style of a control or a selector.
inline constexpr int mCTLNOOUTLINE = 0x01;
inline constexpr int mCTLNOFILL = 0x02;
inline constexpr int mCTLSWAPPEN = 0x04;   ///< The pen's colours change places while pressed.
inline constexpr int mCTLSWAPBRUSH = 0x08; ///< So do the brush's.
inline constexpr int mCTLSWAPTEXT = 0x10;  ///< So do the text style's.

/// The further style of a shape control.
inline constexpr int mSHPTHICK = 0x20;
inline constexpr int mSHPELLIPSE = 0x40;

/// The further style of a selector.
inline constexpr int mSELTOGGLE = 0x20;     ///< A cell stays on until the next click.
inline constexpr int mSELSHIFTLABEL = 0x40; ///< The label of a pressed cell sinks by a pixel.

/// Anchors, in a control's style or an item's anchor word. When the owner's client is resized, an
/// edge moves by the change, or is scaled with it. With neither bit, or both, it stays.
inline constexpr int mMOVETOP = 0x0100;
inline constexpr int mSCALETOP = 0x0200;
inline constexpr int mMOVEBOTTOM = 0x0400;
inline constexpr int mSCALEBOTTOM = 0x0800;
inline constexpr int mMOVELEFT = 0x1000;
inline constexpr int mSCALELEFT = 0x2000;
inline constexpr int mMOVERIGHT = 0x4000;
inline constexpr int mSCALERIGHT = 0x8000;

/// The parts of a top-level window's frame.
inline constexpr int mFRMBORDER = 0x0001;
inline constexpr int mFRMDLGBORDER = 0x0002;
inline constexpr int mFRMSIZEBORDER = 0x0004;
inline constexpr int mFRMTITLEBAR = 0x0010;
inline constexpr int mFRMSYSMENU = 0x0020;
inline constexpr int mFRMMINBUTTON = 0x0040;
inline constexpr int mFRMMAXBUTTON = 0x0080;
inline constexpr int mFRMHORZSCROLL = 0x0100;
inline constexpr int mFRMVERTSCROLL = 0x0200;
inline constexpr int mFRMMENU = 0x1000;

/// Places among a window's siblings. Every value but mZBOTTOM means the top.
inline constexpr int mZTOP = 0;
inline constexpr int mZBOTTOM = 2;
