#pragma once

#include <cstdint>

/// The bits of mWinState::visual. The three size states include mVISSHOWN.
inline constexpr int mVISSHOWN = 0x01;
inline constexpr int mVISRESTORED = 0x01;
inline constexpr int mVISMINIMIZED = 0x03;
inline constexpr int mVISMAXIMIZED = 0x05;
inline constexpr int mVISSIZEMASK = 0x07;
inline constexpr int mVISPRESSED = 0x10;
inline constexpr int mVISHIGHLIGHTED = 0x20; ///< Only the application sets it.

/// The bit of mWinState::activity.
inline constexpr int mACTACTIVE = 0x04;

/// The bits of mWinState::hostFlags: what the host has created for the window.
inline constexpr int mHOSTMAINFRAME = 0x02;
inline constexpr int mHOSTCONTROL = 0x08;
inline constexpr int mHOSTOWNEDFRAME = 0x20;

/// The bits of mWinState::input.
inline constexpr int mINPFOCUSED = 0x01;
inline constexpr int mINPCAPTURED = 0x04;
/// With any of these, the host's messages to a top-level window reach its class handler alone.
inline constexpr int mINPCLASSONLY = 0xf0;

/// Sets or clears bits of one of the state bytes.
constexpr void mSetBits(std::uint8_t& byte, int bits, bool on) {
    byte = static_cast<std::uint8_t>(on ? byte | bits : byte & ~bits);
}

/// The state bits and the style of a window. Changing a bit records a state; it does not cause it.
class mWinState {
public:
    virtual ~mWinState() = default;

    /// The visual state to ask a look for: inactive, or else highlighted, or else active.
    int StateIndex() const;

    /// Whether the style has any of the bits.
    bool HasStyle(int bits) const { return (style & bits) != 0; }
    bool IsPressed() const { return (visual & mVISPRESSED) != 0; }
    bool IsCaptured() const { return (input & mINPCAPTURED) != 0; }

    void MarkShown(bool on) { mSetBits(visual, mVISSHOWN, on); }
    void MarkPressed(bool on) { mSetBits(visual, mVISPRESSED, on); }
    void MarkActive(bool on) { mSetBits(activity, mACTACTIVE, on); }
    void MarkFocused(bool on) { mSetBits(input, mINPFOCUSED, on); }
    void MarkCaptured(bool on) { mSetBits(input, mINPCAPTURED, on); }
    /// mVISRESTORED, mVISMINIMIZED or mVISMAXIMIZED.
    void MarkSizeState(int sizeState);

    std::uint8_t visual = 0;
    std::uint8_t activity = 0;
    std::uint8_t hostFlags = 0;
    std::uint8_t input = 0;
    std::uint16_t style = 0; ///< The low half of the description's style.
    /// The cell that a selector last reported as released or toggled on; mNOITEM after a press or
    /// a toggling off.
    std::int16_t lastItem = 0;
};
