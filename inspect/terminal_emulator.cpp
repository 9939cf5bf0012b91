// The ANSI/AVATAR terminal emulator.
#include "inspect/terminal_emulator.h"

#include <algorithm>

namespace kalmo {

namespace {

constexpr uint8_t kBell = 7;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kFormFeed = 12;
constexpr uint8_t kReturn = 13;
constexpr uint8_t kCtrlN = 14;
constexpr uint8_t kCtrlV = 22;
constexpr uint8_t kCtrlY = 25;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kBlinkBit = 0x80;
constexpr uint8_t kFormFeedAttr = 3;

constexpr uint8_t kPcColourOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The bytes that end an ANSI sequence, and the bytes Normal mode does more with than write
// them, as tables (the emulator looks at every byte of a screen).
struct ByteClasses {
  bool ansiFinal[256] = {};
  bool special[256] = {};
  constexpr ByteClasses() {
    for (uint8_t b : {'m', 'A', 'B', 'C', 'D', 's', 'u', 'f', 'H', 'h', 'J', 'K', 'l', 'n', 'R'}) {
      ansiFinal[b] = true;
    }
    ansiFinal[kCtrlN] = true;
    for (uint8_t b : {kBell, kBackspace, kLineFeed, kFormFeed, kReturn, kCtrlV, kCtrlY, kEsc}) special[b] = true;
  }
};
constexpr ByteClasses kClasses;

bool IsAnsiFinal(uint8_t byte) { return kClasses.ansiFinal[byte]; }

// The attribute with foreground and background colours swapped (inverse video). The bright
// bit stays with the foreground and blink where it is, as the PC's background has only three
// bits; swapping twice gives the attribute back.
uint8_t SwappedColours(uint8_t attr) {
  return static_cast<uint8_t>((attr & (kBlinkBit | 0x08)) | ((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
}

// Bytes an AVATAR sequence Ctrl-V code ... has in all, or 0 for a code that has none. The
// pattern repeat (Ctrl-V Ctrl-Y n pattern count) is 3 + n + 1 and is worked out once n is in.
size_t AvatarLength(uint8_t code) {
  switch (code) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 9: return 2;
    case 1: return 3;
    case 8: return 4;
    case 12: return 5;
    case 13: return 6;
    case 10: case 11: return 7;
    case kCtrlY: return 3;  // until n is known
    default: return 0;
  }
}

// Reads one ";"-separated parameter from the front of params and removes it (with its ";").
// -1 when the parameter is empty or not a decimal number; large numbers stop at 9999, which
// is beyond every window.
int TakeParameter(std::string_view* params) {
  size_t end = 0;
  int value = 0;
  bool number = true;
  for (; end < params->size() && (*params)[end] != ';'; ++end) {
    const char c = (*params)[end];
    if (c < '0' || c > '9') {
      number = false;
    } else if (number) {
      value = std::min(value * 10 + (c - '0'), 9999);
    }
  }
  const bool empty = end == 0;
  params->remove_prefix(std::min(end + 1, params->size()));
  return (empty || !number) ? -1 : value;
}

int OrDefault(int value, int fallback) { return value < 0 ? fallback : value; }

}  // namespace

uint8_t PcColourOfAnsi(int n) { return kPcColourOfAnsi[n & 7]; }

TerminalEmulator::TerminalEmulator(CellGrid& window, std::function<void()> bell)
    : window_(window), bell_(std::move(bell)) {
  state_.sequence.reserve(kMaxAnsiSequence + 5);
}

void TerminalEmulator::ResetTerminal() {
  std::string keep = std::move(state_.sequence);
  state_ = TerminalState{};
  keep.clear();
  state_.sequence = std::move(keep);
}

void TerminalEmulator::EmulateText(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const size_t size = text.size();
  for (size_t i = 0; i < size; ++i) {
    // The bulk of a screen, plain text and the middle of ANSI sequences, is taken here
    // without going through EmulateByte for every byte.
    if (state_.mode == TerminalMode::Normal) {
      size_t end = i;
      while (end < size && !kClasses.special[bytes[end]]) ++end;
      if (end > i) {
        PutGlyphs(bytes + i, end - i);
        state_.afterReturn = false;
      }
      i = end;
      if (i == size) break;
    } else if (state_.mode == TerminalMode::Escape) {
      // Up to the final, the bound, or the byte after ESC "[M" (which may start music).
      std::string& sequence = state_.sequence;
      while (i + 1 < size && !kClasses.ansiFinal[bytes[i]] && sequence.size() + 1 < kMaxAnsiSequence &&
             sequence.size() != 3) {
        sequence += static_cast<char>(bytes[i++]);
      }
    }
    EmulateByte(bytes[i]);
  }
}

void TerminalEmulator::EmulateByte(uint8_t byte) {
  switch (state_.mode) {
    case TerminalMode::Normal: Normal(byte); break;
    case TerminalMode::Escape: Escape(byte); break;
    case TerminalMode::Avatar: Avatar(byte); break;
    case TerminalMode::Music: Music(byte); break;
  }
  state_.afterReturn = byte == kReturn;
}

void TerminalEmulator::Normal(uint8_t byte) {
  switch (byte) {
    case kBell:
      if (!state_.noSound && bell_) bell_();
      return;
    case kFormFeed:
      state_.attr = kFormFeedAttr;
      ClearWindow();
      return;
    case kCtrlV:
    case kCtrlY:
      state_.mode = TerminalMode::Avatar;
      state_.sequence.assign(1, static_cast<char>(byte));
      return;
    case kEsc:
      state_.mode = TerminalMode::Escape;
      state_.sequence.assign(1, static_cast<char>(byte));
      return;
    case kLineFeed:
      if (fileLineEnds_ && !state_.afterReturn) state_.column = 1;
      Output(byte);
      return;
    default:
      Output(byte);
  }
}

void TerminalEmulator::Escape(uint8_t byte) {
  std::string& sequence = state_.sequence;
  if (sequence.size() == 3 && sequence == "\x1b[M" &&
      (byte == 'B' || byte == 'b' || byte == 'F' || byte == 'f')) {
    state_.mode = TerminalMode::Music;  // the speaker is silent already
    return;
  }
  sequence += static_cast<char>(byte);
  if (IsAnsiFinal(byte)) {
    state_.mode = TerminalMode::Normal;
    CarryOutAnsi();
  } else if (sequence.size() >= kMaxAnsiSequence) {
    state_.mode = TerminalMode::Normal;  // never ended: dropped
  }
}

void TerminalEmulator::Music(uint8_t byte) {
  if (byte >= 32) return;
  state_.mode = TerminalMode::Normal;
  if (byte != kReturn && byte != kCtrlN) Normal(byte);
}

void TerminalEmulator::Avatar(uint8_t byte) {
  std::string& sequence = state_.sequence;
  sequence += static_cast<char>(byte);
  if (static_cast<uint8_t>(sequence[0]) == kCtrlY) {
    if (sequence.size() < 3) return;
    state_.mode = TerminalMode::Normal;
    const uint8_t ch = static_cast<uint8_t>(sequence[1]);
    for (int n = static_cast<uint8_t>(sequence[2]); n > 0; --n) Output(ch);
    return;
  }
  if (sequence.size() == 2) {
    if (byte != kCtrlY) state_.insertMode = false;
    state_.avatarLength = AvatarLength(byte);
    if (state_.avatarLength == 0) {  // unknown code: the sequence ends here
      state_.mode = TerminalMode::Normal;
      return;
    }
  } else if (sequence.size() == 3 && static_cast<uint8_t>(sequence[1]) == kCtrlY) {
    state_.avatarLength = 3 + static_cast<size_t>(byte) + 1;
  }
  if (sequence.size() < state_.avatarLength) return;
  state_.mode = TerminalMode::Normal;
  CarryOutAvatar();
}

// --- text output ---------------------------------------------------------------------------

void TerminalEmulator::Output(uint8_t byte) {
  switch (byte) {
    case kReturn: state_.column = 1; return;
    case kLineFeed: LineFeed(); return;
    case kBackspace:
      if (state_.column > 1) --state_.column;
      return;
    default: PutGlyph(byte);
  }
}

void TerminalEmulator::PutGlyph(uint8_t ch) {
  window_.Put(state_.column, state_.row, Cell{ch, state_.attr});
  if (++state_.column > window_.Columns()) {
    state_.column = 1;
    LineFeed();
  }
}

void TerminalEmulator::PutGlyphs(const uint8_t* chars, size_t count) {
  while (count > 0) {
    const size_t room = static_cast<size_t>(window_.Columns() - state_.column + 1);
    const size_t n = std::min(count, room);
    window_.PutRun(state_.column, state_.row, chars, static_cast<int>(n), state_.attr);
    chars += n;
    count -= n;
    state_.column += static_cast<int>(n);
    if (state_.column > window_.Columns()) {
      state_.column = 1;
      LineFeed();
    }
  }
}

void TerminalEmulator::LineFeed() {
  if (state_.row < window_.Rows()) {
    ++state_.row;
    return;
  }
  window_.ScrollUp(CellArea{1, 1, window_.Columns(), window_.Rows()}, 1, state_.attr);
}

void TerminalEmulator::ClearWindow() {
  window_.Fill(CellArea{1, 1, window_.Columns(), window_.Rows()}, Cell{' ', state_.attr});
  MoveTo(1, 1);
}

void TerminalEmulator::ClearToEndOfLine() {
  window_.Fill(CellArea{state_.column, state_.row, window_.Columns(), state_.row},
               Cell{' ', state_.attr});
}

int TerminalEmulator::ClampColumn(int column) const { return std::clamp(column, 1, window_.Columns()); }
int TerminalEmulator::ClampRow(int row) const { return std::clamp(row, 1, window_.Rows()); }

void TerminalEmulator::MoveTo(int column, int row) {
  state_.column = ClampColumn(column);
  state_.row = ClampRow(row);
}

// --- ANSI ------------------------------------------------------------------------------------

// The sequence is ESC "[" parameters final; one without the "[" does nothing.
//   A n  up n rows (default 1), to row 1 at most
//   B n  down n rows; when that would pass the bottom row, to the row above it
//   C n  right n columns, to the last column at most;  D n  left n columns, to column 1
//   H, f row;column (each default 1), clipped to the window
//   J    "2": clear the window (other parameters: nothing)
//   K    no parameters: clear to the end of the line (with parameters: nothing)
//   l    "=7": line wrap on, which it always is
//   m    attributes (SetGraphicRendition);  s / u  save / restore the cursor
//   h, n, R, Ctrl-N  nothing
void TerminalEmulator::CarryOutAnsi() {
  const std::string_view sequence = state_.sequence;
  if (sequence.size() < 3 || sequence[1] != '[') return;
  const std::string_view whole = sequence.substr(2, sequence.size() - 3);
  const char final = sequence.back();
  if (final == 'm') {
    SetGraphicRendition(whole);
    return;
  }
  std::string_view params = whole;
  const int first = TakeParameter(&params);
  const int second = TakeParameter(&params);
  const int count = OrDefault(first, 1);
  switch (final) {
    case 'A': MoveTo(state_.column, state_.row - count); break;
    case 'B':
      if (state_.row + count > window_.Rows()) {
        MoveTo(state_.column, window_.Rows() - 1);
      } else {
        MoveTo(state_.column, state_.row + count);
      }
      break;
    case 'C': MoveTo(state_.column + count, state_.row); break;
    case 'D': MoveTo(state_.column - count, state_.row); break;
    case 'H':
    case 'f': MoveTo(OrDefault(second, 1), OrDefault(first, 1)); break;
    case 'J':
      if (whole == "2") ClearWindow();
      break;
    case 'K':
      if (whole.empty()) ClearToEndOfLine();
      break;
    case 's':
      state_.savedColumn = state_.column;
      state_.savedRow = state_.row;
      break;
    case 'u': MoveTo(state_.savedColumn, state_.savedRow); break;
    default: break;  // l (wrap is always on), h, n, R, Ctrl-N
  }
}

//   0  bold off, inverse off, attribute 7 (foreground 7)
//   1  bold on: the foreground becomes the bright form of the ANSI foreground
//   5  blink bit on
//   7  inverse on: the colours show swapped;  27  inverse off
//   30..37  foreground n - 30 (bright while bold);  40..47  background n - 40
// Other numbers, and a list without numbers, change nothing. Colours set while inverse is on
// are the ones that show swapped, as on a real terminal: the list works on the attribute
// as it would be without inverse, which is swapped again at the end when inverse is on.
void TerminalEmulator::SetGraphicRendition(std::string_view params) {
  uint8_t attr = state_.inverse ? SwappedColours(state_.attr) : state_.attr;
  while (!params.empty()) {
    const int n = TakeParameter(&params);
    if (n == 0) {
      state_.bold = false;
      state_.inverse = false;
      state_.ansiForeground = 7;
      attr = 0x07;
    } else if (n == 7 || n == 27) {
      state_.inverse = n == 7;
    } else if (n == 1) {
      state_.bold = true;
      attr = static_cast<uint8_t>((attr & 0xF0) | PcColourOfAnsi(state_.ansiForeground) | 0x08);
    } else if (n == 5) {
      attr |= kBlinkBit;
    } else if (n >= 30 && n <= 37) {
      state_.ansiForeground = static_cast<uint8_t>(n - 30);
      attr = static_cast<uint8_t>((attr & 0xF0) | PcColourOfAnsi(n - 30) | (state_.bold ? 0x08 : 0));
    } else if (n >= 40 && n <= 47) {
      attr = static_cast<uint8_t>((attr & 0x8F) | (PcColourOfAnsi(n - 40) << 4));
    }
  }
  state_.attr = state_.inverse ? SwappedColours(attr) : attr;
}

// --- AVATAR ----------------------------------------------------------------------------------

// Ctrl-V and its code, then the code's bytes:
//   1 attr        current attribute = attr
//   2             blink bit on
//   3 / 4 / 5 / 6 cursor up / down / left / right, not past the window's edge
//   7             clear to the end of the line
//   8 row column  cursor to that position (clipped)
//   9             insert mode on
//   10 / 11 lines top left bottom right  scroll that area up / down (cursor stays)
//   12 attr rows columns      clear rows x columns from the cursor in attr without blink;
//                             that becomes the current attribute
//   13 attr ch rows columns   fill rows x columns from the cursor with ch in attr; an attr
//                             with blink makes attr without blink the current attribute
//   Ctrl-Y n pattern count    the n pattern bytes written count times
void TerminalEmulator::CarryOutAvatar() {
  const std::string& s = state_.sequence;
  auto at = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  switch (at(1)) {
    case 1:
      state_.attr = at(2);
      state_.inverse = false;  // a whole attribute: nothing of ANSI's inverse is left
      break;
    case 2: state_.attr |= kBlinkBit; break;
    case 3: MoveTo(state_.column, state_.row - 1); break;
    case 4: MoveTo(state_.column, state_.row + 1); break;
    case 5: MoveTo(state_.column - 1, state_.row); break;
    case 6: MoveTo(state_.column + 1, state_.row); break;
    case 7: ClearToEndOfLine(); break;
    case 8: MoveTo(at(3), at(2)); break;
    case 9: state_.insertMode = true; break;
    case 10: ScrollAvatarArea(true); break;
    case 11: ScrollAvatarArea(false); break;
    case 12: {
      const uint8_t attr = at(2) & ~kBlinkBit;
      FillAtCursor(' ', attr, at(3), at(4));
      state_.attr = attr;
      state_.inverse = false;
      break;
    }
    case 13:
      FillAtCursor(at(3), at(2), at(4), at(5));
      if (at(2) & kBlinkBit) {
        state_.attr = at(2) & ~kBlinkBit;
        state_.inverse = false;
      }
      break;
    case kCtrlY: {
      const std::string_view pattern = std::string_view(s).substr(3, at(2));
      for (int n = at(s.size() - 1); n > 0; --n) {
        for (char c : pattern) Output(static_cast<uint8_t>(c));
      }
      break;
    }
    default: break;
  }
}

void TerminalEmulator::ScrollAvatarArea(bool up) {
  const std::string& s = state_.sequence;
  auto at = [&](size_t i) { return static_cast<int>(static_cast<uint8_t>(s[i])); };
  const CellArea area{ClampColumn(at(4)), ClampRow(at(3)), ClampColumn(at(6)), ClampRow(at(5))};
  if (up) {
    window_.ScrollUp(area, at(2), state_.attr);
  } else {
    window_.ScrollDown(area, at(2), state_.attr);
  }
}

void TerminalEmulator::FillAtCursor(uint8_t ch, uint8_t attr, int rows, int columns) {
  if (rows <= 0 || columns <= 0) return;
  const CellArea area{state_.column, state_.row, ClampColumn(state_.column + columns - 1),
                      ClampRow(state_.row + rows - 1)};
  window_.Fill(area, Cell{ch, attr});
}

}  // namespace kalmo
