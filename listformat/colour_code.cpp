// Colour and clear-screen codes in the three list styles.
#include "listformat/colour_code.h"

namespace kalmo {

namespace {

// PC colour order (blue = 1, red = 4) to ANSI order (red = 1, blue = 4).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr char kAvatarLead = 22;      // Ctrl-V
constexpr char kAvatarColour = 1;     // Ctrl-V Ctrl-A attribute
constexpr char kAvatarBlink = 2;      // Ctrl-V Ctrl-B
constexpr uint8_t kBlinkBit = 0x80;

}  // namespace

std::string_view ColourStyleName(ColourStyle style) {
  switch (style) {
    case ColourStyle::Ansi: return "ANSI";
    case ColourStyle::Avatar: return "AVATAR";
    // Ascii leaves the switch to share the return below it, here and in the other two functions.
    case ColourStyle::Ascii: break;
  }
  return "ASCII";
}

std::string ColourCode(uint8_t attribute, ColourStyle style) {
  bool blink = (attribute & kBlinkBit) != 0;
  int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  switch (style) {
    case ColourStyle::Ansi:
      // The leading 0 resets bold and blink left from an earlier code. Attribute 0x9E has blink,
      // background 1 and foreground 14, which is bold plus colour 6, and gives 0;5;1;33;44 between
      // the bracket and the m.
      return std::string("\x1B[") + (blink ? "0;5;" : "0;") + std::to_string(foreground / 8) +
             ";" + std::to_string(30 + kAnsiColour[foreground % 8]) + ";" +
             std::to_string(40 + kAnsiColour[background]) + "m";
    case ColourStyle::Avatar: {
      // Built from single characters because the attribute can be a zero byte, which a C string
      // would end at. 0x9E gives 22, 1, 0x1E and then 22, 2 for the blink.
      std::string code = {kAvatarLead, kAvatarColour,
                          static_cast<char>(attribute & static_cast<uint8_t>(~kBlinkBit))};
      if (blink) code += {kAvatarLead, kAvatarBlink};
      return code;
    }
    case ColourStyle::Ascii: break;
  }
  return {};
}

std::string ClearCode(ColourStyle style) {
  switch (style) {
    case ColourStyle::Ansi: return "\x1B[0m\x1B[2J\x1B[1H\x1B[J";
    // The braces make these four characters the text itself: colour 7, then a form feed.
    case ColourStyle::Avatar: return std::string{kAvatarLead, kAvatarColour, 7, 12};
    case ColourStyle::Ascii: break;
  }
  return "\f";
}

}  // namespace kalmo
