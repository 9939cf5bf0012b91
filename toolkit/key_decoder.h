// The key decoder: turns the bytes a terminal sends into input events, keys (BIOS key codes)
// and mouse clicks.
// It is a pure function over a byte string (no input, no clock): the caller says whether the
// lone-ESC delay has passed since the last byte arrived, what the terminal's erase character
// is and whether an over-long sequence is being discarded, and gets back one result and the
// number of bytes it used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/code_page.h"
#include "toolkit/input_event.h"

namespace kalmo::toolkit {

// How long a lone ESC waits for the rest of a sequence before it counts as the Esc key.
inline constexpr int kLoneEscDelayMs = 30;

struct DecoderContext {
  // No further byte arrived within kLoneEscDelayMs after the last one: an ESC (or any other
  // unfinished sequence) at the end of the bytes is complete as it stands.
  bool escDelayPassed = false;
  // The terminal's erase character (VERASE) is DEL, so Backspace sends 0x7F and a byte 0x08
  // comes from Ctrl-Backspace. When false, 0x08 is Backspace.
  bool eraseIsDel = true;
  // The bytes continue a control sequence that grew too long (or stalled) and is being
  // dropped: its parameter and intermediate bytes are used up to and with its final byte.
  bool discarding = false;
  // The display code page that typed characters become bytes of; null for code page 437.
  const CodePage* codePage = nullptr;
};

struct DecodedInput {
  enum class Kind : uint8_t {
    Key,       // event is the key
    Click,     // event is the click, with the 1-based cell
    NeedMore,  // the bytes begin a sequence that is not complete yet; nothing used
    Invalid,   // used bytes are consumed and give nothing (unknown sequence, ignored report)
    Refused,   // a typed character the code page lacks: used bytes consumed, the caller
               // gives the invalid-key sound
  };
  Kind kind = Kind::NeedMore;
  size_t used = 0;
  InputEvent event;  // Key and Click
  // The used bytes end inside a control sequence that is being dropped: the caller passes
  // discarding = true with the next bytes, so the rest of it is dropped too, however long.
  bool discarding = false;
};

// Decodes the first key, click or sequence at the start of bytes. Results: Key or Click with
// the bytes used; NeedMore (used 0) when bytes is empty or holds only the start of a sequence
// and the delay has not passed; Refused for a typed character that the code page lacks;
// Invalid with the bytes to drop otherwise. Every result but NeedMore uses at least one byte,
// so a caller that drops `used` bytes always advances.
// A sequence longer than the decoder looks at, and one still unfinished when the delay has
// passed, is dropped whole: Invalid with discarding set until its final byte has come.
DecodedInput DecodeInput(std::string_view bytes, DecoderContext context) noexcept;

}  // namespace kalmo::toolkit
