// The terminal emulator of the screen viewers: ANSI escape sequences and AVATAR codes, as a
// board's caller's terminal shows them, drawn into a cell window (inspect/cell_grid.h). It
// needs no screen: the bell goes to a callback the owner gives (the program plays one rising
// tone through its sound sink), so the emulator can be driven and fuzzed alone.
//
// Normal text is written at the cursor in the current attribute, the way a text console writes:
// CR goes to column 1, LF one row down, BS one column left (never past column 1). For a screen
// file (SetFileLineEnds) a lone LF, one not right after a CR, ends the line as CR LF does: art
// that went through Unix tools keeps its line ends that way, and a console would draw it as a
// staircase. The stream of a live caller keeps the console's rule. A character
// written in the last column moves the cursor to the start of the next row, and a row below the
// window scrolls the window up. Other control characters are shown as their glyphs.
//
// Recognised in the byte stream:
//   7 (bell)             the bell callback (unless no-sound is set); nothing is written
//   12 (form feed)       attribute 3, window cleared, cursor home
//   ESC [ params final   ANSI; the finals m A B C D s u f H h J K l n R and Ctrl-N end a
//                        sequence (see TerminalEmulator::CarryOutAnsi for what each does)
//   ESC [ M B / ESC [ M F  ANSI music: skipped up to CR or Ctrl-N (any other control byte
//                        ends it too and is then handled as usual)
//   Ctrl-Y ch count      ch written count times
//   Ctrl-V code ...      the AVATAR codes 1..13 and Ctrl-Y (pattern repeat), each with its
//                        fixed length (see AvatarLength in the source); an unknown code ends
//                        the sequence at once and the next byte is handled as usual
// An ANSI sequence that reaches 255 characters without a final is dropped.
// Every position and area is clipped to the window, so no parameter writes outside it, and
// every sequence does a bounded amount of work (at most one window clear or 255 x 255 cells).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "inspect/cell_grid.h"

namespace kalmo {

enum class TerminalMode : uint8_t { Normal, Escape, Avatar, Music };

// The emulator's whole state; ResetTerminal gives the initial values.
struct TerminalState {
  TerminalMode mode = TerminalMode::Normal;
  std::string sequence;           // the sequence being collected, from its first byte
  uint8_t attr = 0x07;            // current attribute
  uint8_t ansiForeground = 7;     // ANSI colour index 0..7 of the foreground
  bool bold = false;
  bool inverse = false;           // ESC [ 7 m: the attribute shows with its colours swapped
  int column = 1;                 // cursor, window coordinates
  int row = 1;
  int savedColumn = 1;            // ESC [ s / ESC [ u
  int savedRow = 1;
  bool insertMode = false;        // AVATAR insert mode: kept, no effect on output
  size_t avatarLength = 0;        // bytes the AVATAR sequence being collected will have
  bool noSound = false;           // the bell stays silent
  bool afterReturn = false;       // the byte before was a CR
};

// Longest ANSI sequence collected; one that reaches it without a final is dropped.
inline constexpr size_t kMaxAnsiSequence = 255;

// The PC colour of ANSI colour n (0..7): 0 0, 1 4, 2 2, 3 6, 4 1, 5 5, 6 3, 7 7.
uint8_t PcColourOfAnsi(int n);

class TerminalEmulator {
 public:
  // The emulator draws into window, which must outlive it. bell may be empty.
  explicit TerminalEmulator(CellGrid& window, std::function<void()> bell = {});

  // The initial state; the window is left as it is.
  void ResetTerminal();
  void EmulateByte(uint8_t byte);
  void EmulateText(std::string_view text);

  const TerminalState& State() const { return state_; }
  void SetNoSound(bool on) { state_.noSound = on; }
  // A lone LF also goes to column 1 (screen files); kept across ResetTerminal.
  void SetFileLineEnds(bool on) { fileLineEnds_ = on; }
  CellGrid& Window() { return window_; }

  // Clears the window in the current attribute and puts the cursor home.
  void ClearWindow();

 private:
  void Normal(uint8_t byte);
  void Escape(uint8_t byte);
  void Avatar(uint8_t byte);
  void Music(uint8_t byte);

  // Text output at the cursor.
  void Output(uint8_t byte);
  void PutGlyph(uint8_t ch);
  void PutGlyphs(const uint8_t* chars, size_t count);  // the same for a run of characters
  void LineFeed();
  void ClearToEndOfLine();

  void CarryOutAnsi();
  void SetGraphicRendition(std::string_view params);
  void CarryOutAvatar();
  void ScrollAvatarArea(bool up);
  void FillAtCursor(uint8_t ch, uint8_t attr, int rows, int columns);

  int ClampColumn(int column) const;
  int ClampRow(int row) const;
  void MoveTo(int column, int row);

  CellGrid& window_;
  std::function<void()> bell_;
  TerminalState state_;
  bool fileLineEnds_ = false;
};

}  // namespace kalmo
