// The data the key decoder works from: which base key each escape sequence names, and the BIOS
// code of each base key under each modifier. Shared by the decoder and its table file only.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/keys.h"

namespace kalmo::toolkit::key_tables {

// The keys that arrive as escape sequences (and the few control keys that also can).
enum class BaseKey : uint8_t {
  Up, Down, Right, Left, Home, End, PgUp, PgDn, Ins, Del, Center,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Tab, Enter, Backspace, Esc, Space,
  Count
};

// Modifier bits as xterm encodes them in a sequence's modifier parameter minus one.
inline constexpr uint8_t kShift = 1;
inline constexpr uint8_t kAlt = 2;
inline constexpr uint8_t kCtrl = 4;
inline constexpr uint8_t kMeta = 8;

// A final byte that names a base key, with modifiers the form itself implies (rxvt's
// lower-case arrows are shifted, its SS3 lower-case arrows are Ctrl).
struct FinalKey {
  char final;
  BaseKey key;
  uint8_t modifiers;
};

// A number of the "CSI number ~" form.
struct TildeKey {
  int number;
  BaseKey key;
  uint8_t modifiers;
};

// rxvt ends the numbered keys with ~ $ ^ @ for none, Shift, Ctrl, Ctrl+Shift.
struct TildeSuffix {
  char final;
  uint8_t modifiers;
};

// The keypad in application mode: SS3 + final types a character.
struct KeypadKey {
  char final;
  char typed;
};

// A Unicode code point of the CSI-u and modifyOtherKeys forms that names a base key.
struct CodePointKey {
  int codePoint;
  BaseKey key;
};

// A control byte that is one of the base keys (the others are Ctrl + their character).
struct ControlByteKey {
  uint8_t byte;
  BaseKey key;
  uint8_t modifiers;
};

// Ctrl + a character that is not a letter but still gives a control code on the PC.
struct CtrlCharacter {
  char typed;
  uint8_t control;
};

std::span<const FinalKey> CsiFinals();      // ESC [ [1;mod] final
std::span<const FinalKey> Ss3Finals();      // ESC O [mod] final
std::span<const FinalKey> LinuxFinals();    // ESC [ [ final (linux console F1-F5)
std::span<const TildeKey> TildeNumbers();   // ESC [ number [;mod] ~
std::span<const TildeSuffix> TildeSuffixes();
std::span<const KeypadKey> KeypadKeys();
std::span<const CodePointKey> CodePointKeys();
std::span<const ControlByteKey> ControlByteKeys();  // 0x08 is not in it: it depends on VERASE
std::span<const CtrlCharacter> CtrlCharacters();

// The BIOS code of a base key under modifier bits; kKeyNone when the PC has none.
KeyCode BiosCode(BaseKey key, uint8_t modifiers) noexcept;

}  // namespace kalmo::toolkit::key_tables
