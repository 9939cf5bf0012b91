// BIOS key codes: scan code x 256 + character code, as the programs always read them.
// Mouse clicks are no keys: they come as events of their own (toolkit/input_event.h).
#pragma once

#include <cstdint>

namespace kalmo::toolkit {

using KeyCode = uint16_t;

inline constexpr KeyCode kKeyNone = 0x0000;
inline constexpr KeyCode kKeyEsc = 0x011B;
inline constexpr KeyCode kKeyEnter = 0x1C0D;
inline constexpr KeyCode kKeyCtrlEnter = 0x1C0A;
inline constexpr KeyCode kKeyTab = 0x0F09;
inline constexpr KeyCode kKeyShiftTab = 0x0F00;
inline constexpr KeyCode kKeyBackspace = 0x0E08;
inline constexpr KeyCode kKeyCtrlBackspace = 0x0E7F;
inline constexpr KeyCode kKeySpace = 0x3920;
inline constexpr KeyCode kKeyUp = 0x4800;
inline constexpr KeyCode kKeyDown = 0x5000;
inline constexpr KeyCode kKeyLeft = 0x4B00;
inline constexpr KeyCode kKeyRight = 0x4D00;
inline constexpr KeyCode kKeyHome = 0x4700;
inline constexpr KeyCode kKeyEnd = 0x4F00;
inline constexpr KeyCode kKeyPgUp = 0x4900;
inline constexpr KeyCode kKeyPgDn = 0x5100;
inline constexpr KeyCode kKeyIns = 0x5200;
inline constexpr KeyCode kKeyDel = 0x5300;
inline constexpr KeyCode kKeyCtrlLeft = 0x7300;
inline constexpr KeyCode kKeyCtrlRight = 0x7400;
inline constexpr KeyCode kKeyCtrlEnd = 0x7500;
inline constexpr KeyCode kKeyCtrlPgDn = 0x7600;
inline constexpr KeyCode kKeyCtrlHome = 0x7700;
inline constexpr KeyCode kKeyCtrlPgUp = 0x8400;
inline constexpr KeyCode kKeyF1 = 0x3B00;
inline constexpr KeyCode kKeyF2 = 0x3C00;
inline constexpr KeyCode kKeyF3 = 0x3D00;
inline constexpr KeyCode kKeyF4 = 0x3E00;
inline constexpr KeyCode kKeyF5 = 0x3F00;
inline constexpr KeyCode kKeyF10 = 0x4400;
inline constexpr KeyCode kKeyCtrlC = 0x2E03;
inline constexpr KeyCode kKeyCtrlZ = 0x2C1A;

inline constexpr uint8_t KeyChar(KeyCode key) { return static_cast<uint8_t>(key & 0xFF); }
inline constexpr uint8_t KeyScan(KeyCode key) { return static_cast<uint8_t>(key >> 8); }

// The BIOS code of a typed code page 437 character (scan code of its key on a US keyboard for
// ASCII letters, digits and punctuation; 0 as scan code for other characters).
KeyCode KeyForCharacter(uint8_t ch);

// The BIOS code of Alt + an ASCII letter or digit (Alt-X = 0x2D00), 0 when there is none.
KeyCode AltKeyFor(uint8_t ch);

// The ASCII letter or digit of an Alt key code (0x2D00 -> 'X'), 0 when it is none.
uint8_t CharacterOfAltKey(KeyCode key);

}  // namespace kalmo::toolkit
