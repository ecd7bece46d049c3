#pragma once

/// Horizontal alignments, of text and of a rectangle's anchor. Each is a single bit.
inline constexpr int mALIGNLEFT = 0x01;
inline constexpr int mALIGNCENTER = 0x02;
inline constexpr int mALIGNRIGHT = 0x04;
