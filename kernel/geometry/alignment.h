#pragma once

/// Horizontal alignments, of text and of a rectangle's anchor. Each is a single bit.
inline constexpr int mALIGNLEFT = 0x01;
inline constexpr int mALIGNCENTER = 0x02;
inline constexpr int mALIGNRIGHT = 0x04;

/// Vertical alignments, likewise.
inline constexpr int mALIGNBOTTOM = 0x10;
inline constexpr int mALIGNBASELINE = 0x20;
inline constexpr int mALIGNMIDDLE = 0x40;
inline constexpr int mALIGNTOP = 0x80;
