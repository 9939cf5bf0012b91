// The key decoder's data: escape sequences to base keys (xterm, linux console, rxvt forms) and
// base key x modifier to the BIOS code the PC keyboard gives for that combination.
#include "toolkit/key_decoder_tables.h"

#include <array>
#include <iterator>

namespace kalmo::toolkit::key_tables {

namespace {

using enum BaseKey;

constexpr FinalKey kCsiFinals[] = {
    {'A', Up, 0},     {'B', Down, 0},   {'C', Right, 0},  {'D', Left, 0},
    {'H', Home, 0},   {'F', End, 0},    {'E', Center, 0}, {'G', Center, 0},
    {'P', F1, 0},     {'Q', F2, 0},     {'R', F3, 0},     {'S', F4, 0},
    {'Z', Tab, kShift},
    {'a', Up, kShift}, {'b', Down, kShift}, {'c', Right, kShift}, {'d', Left, kShift},
};

constexpr FinalKey kSs3Finals[] = {
    {'A', Up, 0},     {'B', Down, 0},   {'C', Right, 0},  {'D', Left, 0},
    {'H', Home, 0},   {'F', End, 0},    {'E', Center, 0}, {'M', Enter, 0},
    {'P', F1, 0},     {'Q', F2, 0},     {'R', F3, 0},     {'S', F4, 0},
    {'a', Up, kCtrl}, {'b', Down, kCtrl}, {'c', Right, kCtrl}, {'d', Left, kCtrl},
};

constexpr FinalKey kLinuxFinals[] = {
    {'A', F1, 0}, {'B', F2, 0}, {'C', F3, 0}, {'D', F4, 0}, {'E', F5, 0},
};

// xterm and tmux number the editing and function keys; 7 and 8 are rxvt's Home and End;
// 25 to 34 are the linux console's shifted F1 to F8.
constexpr TildeKey kTildeNumbers[] = {
    {1, Home, 0},  {2, Ins, 0},   {3, Del, 0},   {4, End, 0},   {5, PgUp, 0},  {6, PgDn, 0},
    {7, Home, 0},  {8, End, 0},   {11, F1, 0},   {12, F2, 0},   {13, F3, 0},   {14, F4, 0},
    {15, F5, 0},   {17, F6, 0},   {18, F7, 0},   {19, F8, 0},   {20, F9, 0},   {21, F10, 0},
    {23, F11, 0},  {24, F12, 0},  {25, F1, kShift}, {26, F2, kShift}, {28, F3, kShift},
    {29, F4, kShift}, {31, F5, kShift}, {32, F6, kShift}, {33, F7, kShift}, {34, F8, kShift},
};

constexpr TildeSuffix kTildeSuffixes[] = {
    {'~', 0}, {'$', kShift}, {'^', kCtrl}, {'@', kCtrl | kShift},
};

constexpr KeypadKey kKeypadKeys[] = {
    {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'}, {'n', '.'}, {'o', '/'}, {'X', '='},
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'}, {'v', '6'},
    {'w', '7'}, {'x', '8'}, {'y', '9'},
};

constexpr CodePointKey kCodePointKeys[] = {
    {9, Tab}, {13, Enter}, {8, Backspace}, {127, Backspace}, {27, Esc}, {32, Space},
};

// LF is what tmux sends for the keypad Enter and some terminals for Ctrl-Enter; the BIOS code
// of Ctrl-Enter is the one with LF as its character.
constexpr ControlByteKey kControlByteKeys[] = {
    {0x09, Tab, 0}, {0x0D, Enter, 0}, {0x0A, Enter, kCtrl}, {0x7F, Backspace, 0},
};

// Ctrl-2 is NUL, Ctrl-6 is RS and Ctrl-minus is US on the PC keyboard.
constexpr CtrlCharacter kCtrlCharacters[] = {
    {'2', 0x00}, {'6', 0x1E}, {'-', 0x1F},
};

// BIOS codes by base key; columns: plain, Shift, Ctrl, Alt.
constexpr std::array<std::array<KeyCode, 4>, static_cast<size_t>(Count)> kBiosCodes = {{
    /* Up        */ {0x4800, 0x4800, 0x8D00, 0x9800},
    /* Down      */ {0x5000, 0x5000, 0x9100, 0xA000},
    /* Right     */ {0x4D00, 0x4D00, 0x7400, 0x9D00},
    /* Left      */ {0x4B00, 0x4B00, 0x7300, 0x9B00},
    /* Home      */ {0x4700, 0x4700, 0x7700, 0x9700},
    /* End       */ {0x4F00, 0x4F00, 0x7500, 0x9F00},
    /* PgUp      */ {0x4900, 0x4900, 0x8400, 0x9900},
    /* PgDn      */ {0x5100, 0x5100, 0x7600, 0xA100},
    /* Ins       */ {0x5200, 0x5200, 0x9200, 0xA200},
    /* Del       */ {0x5300, 0x5300, 0x9300, 0xA300},
    /* Center    */ {0x4C00, 0x4C00, 0x8F00, 0x9C00},
    /* F1        */ {0x3B00, 0x5400, 0x5E00, 0x6800},
    /* F2        */ {0x3C00, 0x5500, 0x5F00, 0x6900},
    /* F3        */ {0x3D00, 0x5600, 0x6000, 0x6A00},
    /* F4        */ {0x3E00, 0x5700, 0x6100, 0x6B00},
    /* F5        */ {0x3F00, 0x5800, 0x6200, 0x6C00},
    /* F6        */ {0x4000, 0x5900, 0x6300, 0x6D00},
    /* F7        */ {0x4100, 0x5A00, 0x6400, 0x6E00},
    /* F8        */ {0x4200, 0x5B00, 0x6500, 0x6F00},
    /* F9        */ {0x4300, 0x5C00, 0x6600, 0x7000},
    /* F10       */ {0x4400, 0x5D00, 0x6700, 0x7100},
    /* F11       */ {0x8500, 0x8700, 0x8900, 0x8B00},
    /* F12       */ {0x8600, 0x8800, 0x8A00, 0x8C00},
    /* Tab       */ {0x0F09, 0x0F00, 0x9400, 0xA500},
    /* Enter     */ {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    /* Backspace */ {0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    /* Esc       */ {0x011B, 0x011B, 0x011B, 0x0100},
    /* Space     */ {0x3920, 0x3920, 0x3920, 0x3920},
}};

// The column of kBiosCodes for a set of modifier bits: Alt (or Meta) wins over Ctrl, Ctrl over
// Shift, as the PC keyboard reports only one of them for these keys.
constexpr int ColumnFor(uint8_t modifiers) {
  if (modifiers & (kAlt | kMeta)) return 3;
  if (modifiers & kCtrl) return 2;
  if (modifiers & kShift) return 1;
  return 0;
}

}  // namespace

std::span<const FinalKey> CsiFinals() { return kCsiFinals; }
std::span<const FinalKey> Ss3Finals() { return kSs3Finals; }
std::span<const FinalKey> LinuxFinals() { return kLinuxFinals; }
std::span<const TildeKey> TildeNumbers() { return kTildeNumbers; }
std::span<const TildeSuffix> TildeSuffixes() { return kTildeSuffixes; }
std::span<const KeypadKey> KeypadKeys() { return kKeypadKeys; }
std::span<const CodePointKey> CodePointKeys() { return kCodePointKeys; }
std::span<const ControlByteKey> ControlByteKeys() { return kControlByteKeys; }
std::span<const CtrlCharacter> CtrlCharacters() { return kCtrlCharacters; }

KeyCode BiosCode(BaseKey key, uint8_t modifiers) noexcept {
  size_t index = static_cast<size_t>(key);
  if (index >= kBiosCodes.size()) return kKeyNone;
  return kBiosCodes[index][static_cast<size_t>(ColumnFor(modifiers))];
}

}  // namespace kalmo::toolkit::key_tables
