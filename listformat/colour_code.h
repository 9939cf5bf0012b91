// PC text attributes turned into the colour codes of the statistics lists: nothing for plain
// ASCII, ANSI escape sequences, or AVATAR control codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalmo {

enum class ColourStyle : uint8_t { Ascii = 0, Ansi = 1, Avatar = 2 };

inline constexpr ColourStyle kColourStyles[] = {ColourStyle::Ascii, ColourStyle::Ansi,
                                                ColourStyle::Avatar};

// "ASCII", "ANSI", "AVATAR" (as the log names the styles).
std::string_view ColourStyleName(ColourStyle style);

// The code that switches to an attribute (bits 0-3 foreground, 4-6 background, 7 blink).
std::string ColourCode(uint8_t attribute, ColourStyle style);

// The code that clears the caller's screen: a form feed, the ANSI reset and clear sequences,
// or AVATAR colour 7 and clear screen.
std::string ClearCode(ColourStyle style);

}  // namespace kalmo
