// The key decoder: the grammar of terminal input (control bytes, ESC + key, CSI and SS3
// sequences, mouse reports, UTF-8 characters) over the tables of key_decoder_tables.cpp.
#include "toolkit/key_decoder.h"

#include <algorithm>

#include "toolkit/key_decoder_tables.h"

namespace kalmo::toolkit {

namespace {

using key_tables::BaseKey;
using key_tables::kAlt;
using key_tables::kCtrl;
using key_tables::kMeta;

constexpr uint8_t kEsc = 0x1B;
// Longest control sequence the decoder looks at: a longer one is noise and is dropped whole,
// up to and with its final byte (DecoderContext::discarding carries that over the reads).
constexpr size_t kMaxSequenceLength = 64;
constexpr int kMaxParameters = 4;
constexpr int kParameterCap = 1000000;

// A key before it becomes a BIOS code: either a base key with modifiers (so that an ESC
// prefix can still add Alt) or a finished code.
struct Press {
  DecodedInput::Kind kind = DecodedInput::Kind::Invalid;
  size_t used = 0;
  bool hasBase = false;
  BaseKey base = BaseKey::Esc;
  uint8_t modifiers = 0;
  KeyCode code = kKeyNone;
  MouseButton button = MouseButton::Left;
  int column = 0;
  int row = 0;
  bool discarding = false;  // Invalid: the used bytes end inside a sequence being dropped
};

Press NeedMore() { return Press{DecodedInput::Kind::NeedMore, 0}; }

Press Drop(size_t used) { return Press{DecodedInput::Kind::Invalid, used}; }

// The used bytes begin a sequence too long (or too late) to decode: the rest of it goes too.
Press Discard(size_t used) {
  Press press = Drop(used);
  press.discarding = true;
  return press;
}

// A typed character the display code page lacks: the used bytes give the invalid-key sound.
Press Refuse(size_t used) { return Press{DecodedInput::Kind::Refused, used}; }

bool IsSequenceByte(uint8_t b) { return b >= 0x20 && b <= 0x3F; }  // parameter or intermediate
bool IsFinalByte(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

Press BasePress(BaseKey base, uint8_t modifiers, size_t used) {
  Press press{DecodedInput::Kind::Key, used};
  press.hasBase = true;
  press.base = base;
  press.modifiers = modifiers;
  return press;
}

// A finished code; kKeyNone (a combination the PC has no code for) drops the bytes.
Press CodePress(KeyCode code, size_t used) {
  if (code == kKeyNone) return Drop(used);
  Press press{DecodedInput::Kind::Key, used};
  press.code = code;
  return press;
}

Press ClickPress(MouseButton button, int column, int row, size_t used) {
  Press press{DecodedInput::Kind::Click, used};
  press.button = button;
  press.column = column;
  press.row = row;
  return press;
}

uint8_t Byte(std::string_view bytes, size_t index) { return static_cast<uint8_t>(bytes[index]); }

// The modifier bits of an xterm modifier parameter (1 + bits; 0 or 1 = none).
uint8_t ModifierBits(int parameter) {
  if (parameter <= 1) return 0;
  return static_cast<uint8_t>((parameter - 1) & 0x0F);
}

template <typename Entry>
const Entry* FindFinal(std::span<const Entry> table, char final) {
  auto it = std::find_if(table.begin(), table.end(),
                         [final](const Entry& entry) { return entry.final == final; });
  return it == table.end() ? nullptr : &*it;
}

// --- UTF-8 ---------------------------------------------------------------------------------

enum class Scan : uint8_t { Complete, Incomplete, Malformed, Overlong };

struct Utf8Char {
  Scan scan = Scan::Malformed;
  size_t length = 1;  // Malformed: the bytes to drop
  char32_t codePoint = 0;
};

// One UTF-8 character at bytes[start]: lead byte C2-DF, E0-EF or F0-F4 and one to three
// continuation bytes 80-BF, overlong forms and surrogates refused.
Utf8Char ScanUtf8(std::string_view bytes, size_t start) {
  uint8_t lead = Byte(bytes, start);
  size_t length;
  char32_t codePoint;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return Utf8Char{};
  }
  for (size_t i = 1; i < length; ++i) {
    if (start + i >= bytes.size()) return Utf8Char{Scan::Incomplete, i, 0};
    uint8_t next = Byte(bytes, start + i);
    uint8_t min = i == 1 ? low : 0x80, max = i == 1 ? high : 0xBF;
    if (next < min || next > max) return Utf8Char{Scan::Malformed, i, 0};
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  return Utf8Char{Scan::Complete, length, codePoint};
}

const CodePage& PageOf(DecoderContext context) {
  return context.codePage ? *context.codePage : DefaultCodePage();
}

// A typed character: the key of its byte in the display code page. Characters the page lacks,
// and the pictures of the control codes (which would read as Ctrl keys), are refused.
Press CharacterPress(char32_t codePoint, size_t used, const CodePage& page) {
  std::optional<uint8_t> ch = page.ByteOf(codePoint);
  if (!ch || *ch < 0x20 || *ch == 0x7F) return Refuse(used);
  return CodePress(KeyForCharacter(*ch), used);
}

Press DecodeUtf8(std::string_view bytes, DecoderContext context) {
  Utf8Char ch = ScanUtf8(bytes, 0);
  if (ch.scan == Scan::Incomplete) return context.escDelayPassed ? Drop(bytes.size()) : NeedMore();
  if (ch.scan == Scan::Malformed) return Drop(ch.length);
  return CharacterPress(ch.codePoint, ch.length, PageOf(context));
}

// --- Control bytes and typed ASCII -------------------------------------------------------

Press DecodeControlByte(uint8_t byte, DecoderContext context) {
  if (byte == 0x08) return BasePress(BaseKey::Backspace, context.eraseIsDel ? kCtrl : 0, 1);
  for (const auto& entry : key_tables::ControlByteKeys())
    if (entry.byte == byte) return BasePress(entry.key, entry.modifiers, 1);
  return CodePress(KeyForCharacter(byte), 1);
}

// --- CSI-u and modifyOtherKeys: a Unicode code point with modifiers ------------------------

KeyCode CtrlCharacterCode(int codePoint) {
  bool controlLetter = (codePoint >= '@' && codePoint <= '_') || (codePoint >= 'a' && codePoint <= 'z');
  if (controlLetter)
    return KeyForCharacter(static_cast<uint8_t>(codePoint & 0x1F));
  for (const auto& entry : key_tables::CtrlCharacters())
    if (entry.typed == codePoint) return KeyForCharacter(entry.control);
  return kKeyNone;
}

Press CodePointPress(int codePoint, uint8_t modifiers, size_t used, const CodePage& page) {
  for (const auto& entry : key_tables::CodePointKeys())
    if (entry.codePoint == codePoint) return BasePress(entry.key, modifiers, used);
  if (codePoint <= 0 || codePoint > 0x10FFFF) return Drop(used);
  if (modifiers & (kAlt | kMeta))
    return CodePress(codePoint < 0x80 ? AltKeyFor(static_cast<uint8_t>(codePoint)) : kKeyNone, used);
  if (modifiers & kCtrl) return CodePress(CtrlCharacterCode(codePoint), used);
  return CharacterPress(static_cast<char32_t>(codePoint), used, page);
}

// --- Mouse reports -------------------------------------------------------------------------

// Button byte of a report: bits 0-1 the button (0 left, 1 middle, 2 right, 3 release in the
// X10 form), bits 2-4 Shift/Meta/Ctrl, bit 5 motion, bit 6 wheel. Only presses of the left
// and right buttons are clicks; everything else is consumed and dropped.
Press MousePress(int button, int column, int row, bool release, size_t used) {
  if (release || (button & (32 | 64)) != 0 || column < 1 || row < 1) return Drop(used);
  if ((button & 3) == 0) return ClickPress(MouseButton::Left, column, row, used);
  if ((button & 3) == 2) return ClickPress(MouseButton::Right, column, row, used);
  return Drop(used);
}

// X10 report: ESC [ M, then button + 32, column + 32 and row + 32 as single bytes (1-based).
Press DecodeX10Mouse(std::string_view bytes, DecoderContext context) {
  constexpr size_t kLength = 6;
  if (bytes.size() < kLength) return context.escDelayPassed ? Drop(bytes.size()) : NeedMore();
  int button = Byte(bytes, 3) - 32, column = Byte(bytes, 4) - 32, row = Byte(bytes, 5) - 32;
  if (button < 0) return Drop(kLength);
  return MousePress(button, column, row, (button & 3) == 3 && (button & 64) == 0, kLength);
}

// --- CSI sequences -------------------------------------------------------------------------

// ESC [ then an optional private marker (< = > ?), parameters of digits separated by ';'
// (a ':' starts sub-parameters, which are skipped), optional intermediate bytes 20-2F, and a
// final byte 40-7E. rxvt's '$' ends a sequence too (Shift with its numbered keys).
struct Csi {
  Scan scan = Scan::Malformed;
  size_t length = 0;  // Complete: up to and with the final byte; Malformed: the bytes to drop
  char marker = 0;
  bool intermediates = false;
  int parameters[kMaxParameters] = {};
  int count = 0;  // parameters given (an empty list has none)
  char final = 0;
};

Csi ScanCsi(std::string_view bytes) {
  Csi csi;
  size_t i = 2;
  if (i < bytes.size() && std::string_view("<=>?").find(bytes[i]) != std::string_view::npos)
    csi.marker = bytes[i++];
  int field = 0;
  bool inField = false, subParameter = false;
  for (; i < bytes.size(); ++i) {
    if (i >= kMaxSequenceLength) return Csi{Scan::Overlong, i};
    uint8_t b = Byte(bytes, i);
    if (b >= '0' && b <= '9') {
      inField = true;
      if (!subParameter && field < kMaxParameters)
        csi.parameters[field] = std::min(csi.parameters[field] * 10 + (b - '0'), kParameterCap);
    } else if (b == ';') {
      inField = true;
      ++field;
      subParameter = false;
    } else if (b == ':') {
      subParameter = true;
    } else if (b == '$' || (b >= 0x40 && b <= 0x7E)) {
      csi.scan = Scan::Complete;
      csi.length = i + 1;
      csi.final = static_cast<char>(b);
      csi.count = inField ? std::min(field + 1, kMaxParameters) : 0;
      return csi;
    } else if (b >= 0x20 && b <= 0x2F) {
      csi.intermediates = true;
    } else {
      return Csi{Scan::Malformed, i};  // a control byte or 8-bit byte ends the noise before it
    }
  }
  csi.scan = Scan::Incomplete;
  return csi;
}

int Parameter(const Csi& csi, int index) { return index < csi.count ? csi.parameters[index] : 0; }

Press KeyOfCsi(const Csi& csi, const CodePage& page) {
  size_t used = csi.length;
  if (csi.marker == '<' && (csi.final == 'M' || csi.final == 'm')) {
    if (csi.count < 3) return Drop(used);
    return MousePress(Parameter(csi, 0), Parameter(csi, 1), Parameter(csi, 2), csi.final == 'm', used);
  }
  if (csi.marker != 0 || csi.intermediates) return Drop(used);
  if (csi.final == 'u') return CodePointPress(Parameter(csi, 0), ModifierBits(Parameter(csi, 1)), used, page);
  if (const auto* suffix = FindFinal(key_tables::TildeSuffixes(), csi.final)) {
    int number = Parameter(csi, 0);
    if (number == 27 && csi.final == '~' && csi.count >= 3)  // xterm modifyOtherKeys
      return CodePointPress(Parameter(csi, 2), ModifierBits(Parameter(csi, 1)), used, page);
    auto keys = key_tables::TildeNumbers();
    auto it = std::find_if(keys.begin(), keys.end(), [number](const auto& k) { return k.number == number; });
    if (it == keys.end()) return Drop(used);
    return BasePress(it->key, it->modifiers | suffix->modifiers | ModifierBits(Parameter(csi, 1)), used);
  }
  if (const auto* key = FindFinal(key_tables::CsiFinals(), csi.final))
    return BasePress(key->key, key->modifiers | ModifierBits(Parameter(csi, 1)), used);
  return Drop(used);
}

// --- SS3 sequences: ESC O [modifier digits] final ------------------------------------------

Press DecodeSs3(std::string_view bytes) {
  int modifier = 0;
  for (size_t i = 2; i < bytes.size(); ++i) {
    if (i >= kMaxSequenceLength) return Discard(i);
    uint8_t b = Byte(bytes, i);
    if (b >= '0' && b <= '9') {
      modifier = std::min(modifier * 10 + (b - '0'), kParameterCap);
      continue;
    }
    if (b < 0x40 || b > 0x7E) return Drop(i);
    char final = static_cast<char>(b);
    if (const auto* key = FindFinal(key_tables::Ss3Finals(), final))
      return BasePress(key->key, key->modifiers | ModifierBits(modifier), i + 1);
    if (const auto* pad = FindFinal(key_tables::KeypadKeys(), final))
      return CodePress(KeyForCharacter(static_cast<uint8_t>(pad->typed)), i + 1);
    return Drop(i + 1);
  }
  return NeedMore();
}

// --- ESC and what follows it ---------------------------------------------------------------

Press DecodeSequence(std::string_view bytes, DecoderContext context);

// An unfinished sequence once the delay has passed: ESC [ and ESC O alone were Alt-[ and
// Alt-O; anything longer is dropped, and so is the rest of it when it comes late.
Press Unfinished(std::string_view bytes, DecoderContext context) {
  if (!context.escDelayPassed) return NeedMore();
  if (bytes.size() == 2) return CodePress(AltKeyFor(Byte(bytes, 1)), 2);
  return Discard(bytes.size());
}

// ESC + a key: Alt + that key. Alt + a sequence (ESC ESC [ A) is the sequence's key with Alt.
Press AltPress(std::string_view bytes, DecoderContext context) {
  uint8_t next = Byte(bytes, 1);
  if (next == kEsc) {
    if (bytes.size() == 2) return context.escDelayPassed ? BasePress(BaseKey::Esc, kAlt, 2) : NeedMore();
    uint8_t third = Byte(bytes, 2);
    if (third != '[' && third != 'O') return BasePress(BaseKey::Esc, kAlt, 2);
    Press inner = DecodeSequence(bytes.substr(1), context);
    if (inner.kind == DecodedInput::Kind::NeedMore) return inner;
    inner.used += 1;
    if (inner.kind != DecodedInput::Kind::Key) {
      Press dropped = Drop(inner.used);
      dropped.discarding = inner.discarding;
      return dropped;
    }
    if (!inner.hasBase) return Drop(inner.used);
    inner.modifiers |= kAlt;
    return inner;
  }
  if (next >= 0x80) {
    Utf8Char ch = ScanUtf8(bytes, 1);
    if (ch.scan == Scan::Incomplete) return context.escDelayPassed ? Drop(bytes.size()) : NeedMore();
    return Drop(1 + ch.length);
  }
  if (next < 0x20 || next == 0x7F) {
    Press control = DecodeControlByte(next, context);
    if (!control.hasBase) return Drop(2);
    control.modifiers |= kAlt;
    control.used = 2;
    return control;
  }
  return CodePress(AltKeyFor(next), 2);
}

Press DecodeSequence(std::string_view bytes, DecoderContext context) {
  if (bytes.size() == 1) return context.escDelayPassed ? BasePress(BaseKey::Esc, 0, 1) : NeedMore();
  uint8_t next = Byte(bytes, 1);
  if (next == 'O') {
    if (bytes.size() == 2) return Unfinished(bytes, context);
    Press press = DecodeSs3(bytes);
    return press.kind == DecodedInput::Kind::NeedMore ? Unfinished(bytes, context) : press;
  }
  if (next != '[') return AltPress(bytes, context);
  if (bytes.size() == 2) return Unfinished(bytes, context);
  if (bytes[2] == '[') {  // linux console F1-F5: ESC [ [ A .. E
    if (bytes.size() == 3) return Unfinished(bytes, context);
    const auto* key = FindFinal(key_tables::LinuxFinals(), bytes[3]);
    return key ? BasePress(key->key, key->modifiers, 4) : Drop(4);
  }
  if (bytes[2] == 'M') return DecodeX10Mouse(bytes, context);
  Csi csi = ScanCsi(bytes);
  if (csi.scan == Scan::Incomplete) return Unfinished(bytes, context);
  if (csi.scan == Scan::Malformed) return Drop(csi.length);
  if (csi.scan == Scan::Overlong) return Discard(csi.length);
  return KeyOfCsi(csi, PageOf(context));
}

// The rest of a sequence being dropped: its parameter and intermediate bytes and its final
// byte. Any other byte ends it unused (a new key begins there).
Press DiscardRest(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size() && IsSequenceByte(Byte(bytes, i))) ++i;
  if (i < bytes.size() && IsFinalByte(Byte(bytes, i))) return Drop(i + 1);
  return i == bytes.size() ? Discard(i) : Drop(i);
}

}  // namespace

DecodedInput DecodeInput(std::string_view bytes, DecoderContext context) noexcept {
  if (bytes.empty()) return DecodedInput{};
  uint8_t first = Byte(bytes, 0);
  Press press;
  if (context.discarding && (IsSequenceByte(first) || IsFinalByte(first))) {
    press = DiscardRest(bytes);
  } else if (first == kEsc) {
    press = DecodeSequence(bytes, context);
  } else if (first < 0x20 || first == 0x7F) {
    press = DecodeControlByte(first, context);
  } else if (first < 0x80) {
    press = CodePress(KeyForCharacter(first), 1);
  } else {
    press = DecodeUtf8(bytes, context);
  }
  DecodedInput result;
  result.kind = press.kind;
  result.used = press.used;
  result.discarding = press.discarding;
  if (press.kind == DecodedInput::Kind::Click) {
    result.event = InputEvent::OfClick(press.button, press.column, press.row);
  } else if (press.kind == DecodedInput::Kind::Key) {
    const KeyCode key = press.hasBase ? key_tables::BiosCode(press.base, press.modifiers) : press.code;
    if (key == kKeyNone) {
      result.kind = DecodedInput::Kind::Invalid;
    } else {
      result.event = InputEvent::OfKey(key);
    }
  }
  return result;
}

}  // namespace kalmo::toolkit
