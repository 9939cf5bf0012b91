// Tables from characters to BIOS key codes (US keyboard layout, as the BIOS reports them).
#include "toolkit/keys.h"

#include <array>

namespace kalmo::toolkit {

namespace {

// Scan code of the key that types each ASCII character (shifted or not); 0 = no key.
constexpr std::array<uint8_t, 128> MakeScanTable() {
  std::array<uint8_t, 128> scan{};
  const char* letters = "abcdefghijklmnopqrstuvwxyz";
  const uint8_t letterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                   0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                   0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  for (int i = 0; i < 26; ++i) {
    scan[static_cast<uint8_t>(letters[i])] = letterScans[i];
    scan[static_cast<uint8_t>(letters[i] - 32)] = letterScans[i];
    scan[static_cast<uint8_t>(i + 1)] = letterScans[i];  // Ctrl-A .. Ctrl-Z
  }
  const char* plain = "1234567890-=";
  const char* shifted = "!@#$%^&*()_+";
  for (int i = 0; i < 12; ++i) {
    // The twelve keys of the top row have consecutive scan codes: '1' gets 0x02 and '=' (i = 11)
    // gets 0x0D.
    scan[static_cast<uint8_t>(plain[i])] = static_cast<uint8_t>(0x02 + i);
    scan[static_cast<uint8_t>(shifted[i])] = static_cast<uint8_t>(0x02 + i);
  }
  struct Pair { char plain, shifted; uint8_t scan; };
  const Pair pairs[] = {{'[', '{', 0x1A}, {']', '}', 0x1B}, {';', ':', 0x27}, {'\'', '"', 0x28},
                        {'`', '~', 0x29}, {'\\', '|', 0x2B}, {',', '<', 0x33}, {'.', '>', 0x34},
                        {'/', '?', 0x35}};
  for (const Pair& p : pairs) {
    scan[static_cast<uint8_t>(p.plain)] = p.scan;
    scan[static_cast<uint8_t>(p.shifted)] = p.scan;
  }
  scan[' '] = 0x39;
  // These must come after the letter loop: byte 8 then stands for Backspace (0x0E) and no longer
  // for Ctrl-H (0x23).
  scan[8] = 0x0E;    // Backspace
  scan[9] = 0x0F;    // Tab
  scan[13] = 0x1C;   // Enter
  scan[27] = 0x01;   // Esc
  scan[0x1C] = 0x2B; // Ctrl-backslash
  scan[0x1D] = 0x1B; // Ctrl-]
  scan[0x1E] = 0x07; // Ctrl-^
  scan[0x1F] = 0x0C; // Ctrl-_
  scan[127] = 0x0E;  // Ctrl-Backspace
  return scan;
}

constexpr std::array<uint8_t, 128> kScanOf = MakeScanTable();

}  // namespace

KeyCode KeyForCharacter(uint8_t ch) {
  if (ch == 0) return 0x0300;  // Ctrl-@
  // The table has 128 entries, so the range test comes before the lookup. 'a' gives 0x1E61; byte
  // 0xE1 has no key and gives 0x00E1.
  uint8_t scan = ch < 128 ? kScanOf[ch] : 0;
  return static_cast<KeyCode>(scan << 8 | ch);
}

KeyCode AltKeyFor(uint8_t ch) {
  // Digits use a code range of their own, not their scan codes: '1' gives 0x7800 and '9' gives
  // 0x8000.
  if (ch >= '1' && ch <= '9') return static_cast<KeyCode>((0x78 + ch - '1') << 8);
  if (ch == '0') return 0x8100;
  if (ch == '-') return 0x8200;
  if (ch == '=') return 0x8300;
  if (ch >= 128) return 0;
  uint8_t scan = kScanOf[ch];
  bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  bool punctuation = ch == '[' || ch == ']' || ch == ';' || ch == '\'' || ch == '`' ||
                     ch == '\\' || ch == ',' || ch == '.' || ch == '/';
  // Space, control characters and shifted signs such as '{' have a scan code in the table but give
  // no Alt code.
  if (!letter && !punctuation) return 0;
  return static_cast<KeyCode>(scan << 8);
}

uint8_t CharacterOfAltKey(KeyCode key) {
  if (KeyChar(key) != 0) return 0;
  uint8_t scan = KeyScan(key);
  if (scan >= 0x78 && scan <= 0x80) return static_cast<uint8_t>('1' + scan - 0x78);
  if (scan == 0x81) return '0';
  // Only capitals are tried, so a letter comes back in upper case. Alt with punctuation, such as
  // 0x1A00 for '[', matches no letter and gives 0.
  for (uint8_t c = 'A'; c <= 'Z'; ++c)
    if (kScanOf[c] == scan) return c;
  return 0;
}

}  // namespace kalmo::toolkit
