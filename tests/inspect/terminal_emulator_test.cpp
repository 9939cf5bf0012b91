// The terminal emulator, cell by cell: ANSI finals and parameters, music, every AVATAR code,
// repeats, the bell, and the three mended faults (an unknown Ctrl-V code, the 255-character
// bound, clipping to the window).
#include "inspect/terminal_emulator.h"

#include <gtest/gtest.h>

#include <string>

namespace kalmo {
namespace {

std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

// An 80x25 window with an emulator that counts bells.
struct Terminal {
  Terminal() : grid(80, 25), emulator(grid, [this] { ++bells; }) { emulator.ResetTerminal(); }

  Terminal& Feed(std::string_view bytes) {
    emulator.EmulateText(bytes);
    return *this;
  }
  std::string Row(int row, int length = 80) const {
    std::string text;
    for (int column = 1; column <= length; ++column) text += static_cast<char>(grid.At(column, row).ch);
    return text;
  }
  std::string RowStart(int row, int length) const { return Row(row, length); }
  uint8_t Attr(int column, int row) const { return grid.At(column, row).attr; }
  std::pair<int, int> Cursor() const { return {emulator.State().column, emulator.State().row}; }

  CellGrid grid;
  int bells = 0;
  TerminalEmulator emulator;
};

// --- ANSI ------------------------------------------------------------------------------------

TEST(AnsiColours, BoldYellowThenReset) {
  Terminal t;
  t.Feed("\x1b[1;33mYes\x1b[0mNo");
  EXPECT_EQ(t.RowStart(1, 5), "YesNo");
  EXPECT_EQ(t.Attr(1, 1), 0x0E);
  EXPECT_EQ(t.Attr(4, 1), 0x07);
}

TEST(AnsiColours, AttributeTable) {
  struct Case {
    const char* sequence;
    uint8_t attr;
  };
  const Case cases[] = {
      {"\x1b[31m", 0x04},             // ANSI red is PC colour 4
      {"\x1b[34m", 0x01},             // ANSI blue is PC colour 1
      {"\x1b[36;41m", 0x43},          // cyan on red
      {"\x1b[31m\x1b[1m", 0x0C},      // bold brightens the foreground already set
      {"\x1b[1m\x1b[32m", 0x0A},      // and the foreground set while bold
      {"\x1b[31m\x1b[0m\x1b[1m", 0x0F},  // 0 also resets the ANSI foreground to 7
      {"\x1b[5;44m", 0x97},           // blink bit and background
      {"\x1b[44m\x1b[37m", 0x17},     // the foreground keeps the background
      {"\x1b[m", 0x07},               // an empty list changes nothing
      {"\x1b[31m\x1b[m", 0x04},
      {"\x1b[31;22;99;x;4m", 0x04},   // other numbers and junk are ignored
      {"\x1b[1;30m", 0x08},           // bright black
      // Inverse (7) swaps the colours; the bright bit stays with the foreground, blink put.
      {"\x1b[7m", 0x70},
      {"\x1b[1;33;44m\x1b[7m", 0x69},   // bold yellow on blue: bright blue on brown
      {"\x1b[5;31;42m\x1b[7m", 0xC2},   // blinking red on green: blinking green on red
      {"\x1b[7;31m", 0x40},             // a colour set while inverse shows swapped
      {"\x1b[7m\x1b[44m", 0x71},        // the background set while inverse is the text's
      {"\x1b[36;41m\x1b[7m\x1b[27m", 0x43},  // 27 ends inverse: the colours as they were
      {"\x1b[7m\x1b[32m\x1b[27m", 0x02},   // with what was set meanwhile
      {"\x1b[7m\x1b[0m", 0x07},         // 0 ends inverse too
      {"\x1b[7m\x1b[7m", 0x70},         // twice on is still on
      {"\x1b[27m", 0x07},               // off while off changes nothing
  };
  for (const Case& c : cases) {
    Terminal t;
    t.Feed(c.sequence).Feed("x");
    EXPECT_EQ(t.Attr(1, 1), c.attr) << "after " << (c.sequence + 1);
  }
}

TEST(AnsiColours, InverseRunsUntilTurnedOffAndAvatarAttributesEndIt) {
  // Real screens put a bar in inverse inside a line and go back: "ab" inverse, "cd" not.
  Terminal t;
  t.Feed("\x1b[1;37;44mx\x1b[7mab\x1b[27mcd");
  EXPECT_EQ(t.RowStart(1, 5), "xabcd");
  EXPECT_EQ(t.Attr(1, 1), 0x1F);
  EXPECT_EQ(t.Attr(2, 1), 0x79);  // bright blue on grey
  EXPECT_EQ(t.Attr(3, 1), 0x79);
  EXPECT_EQ(t.Attr(4, 1), 0x1F);
  // An AVATAR attribute is a whole attribute: a later SGR does not swap it back.
  Terminal avatar;
  avatar.Feed("\x1b[7m").Feed(Bytes({22, 1, 0x1E})).Feed("\x1b[31mz");
  EXPECT_EQ(avatar.Attr(1, 1), 0x14);  // red on the blue of the AVATAR attribute
}

TEST(AnsiCursor, MovesAndTheirLimits) {
  struct Case {
    const char* bytes;
    int column, row;
  };
  const Case cases[] = {
      {"\x1b[10;20H", 20, 10},
      {"\x1b[10;20f", 20, 10},
      {"\x1b[H", 1, 1},
      {"\x1b[5H", 1, 5},
      {"\x1b[;7H", 7, 1},
      {"\x1b[0;0H", 1, 1},            // zero is clipped to the window
      {"\x1b[999;999H", 80, 25},      // so is a huge position
      {"\x1b[99999999999999999999;3H", 3, 25},
      {"\x1b[10;10H\x1b[3A", 10, 7},
      {"\x1b[10;10H\x1b[A", 10, 9},   // default 1
      {"\x1b[10;10H\x1b[0A", 10, 10}, // an explicit 0 moves nothing
      {"\x1b[10;10H\x1b[99A", 10, 1},
      {"\x1b[20;10H\x1b[5B", 10, 25},   // row + n = 25: the bottom row
      {"\x1b[20;10H\x1b[6B", 10, 24},   // row + n = 26 or more: the row above it
      {"\x1b[20;10H\x1b[999B", 10, 24},
      {"\x1b[10;10H\x1b[5C", 15, 10},
      {"\x1b[10;10H\x1b[200C", 80, 10},
      {"\x1b[10;10H\x1b[4D", 6, 10},
      {"\x1b[10;10H\x1b[200D", 1, 10},
      {"\x1b[3;4H\x1b[s\x1b[20;30H\x1b[u", 4, 3},
      {"\x1b[u", 1, 1},                 // nothing saved yet: home
      {"\x1b[3;4H\x1b[6n\x1b[?7h\x1b[=7l\x1b[1R", 4, 3},  // n, h, l, R move nothing
      {"\x1b" "A\x1b[3;4H", 4, 3},         // ESC without "[": ignored
  };
  for (const Case& c : cases) {
    Terminal t;
    t.Feed(c.bytes);
    EXPECT_EQ(t.Cursor(), std::make_pair(c.column, c.row)) << "after " << (c.bytes + 1);
    EXPECT_EQ(t.grid.OutsideRequests(), 0);
  }
}

TEST(AnsiErase, ClearScreenAndLineOnlyWithTheirParameters) {
  Terminal t;
  t.Feed("\x1b[44mabcdef\x1b[4D\x1b[0K\x1b[1K\x1b[K");
  EXPECT_EQ(t.RowStart(1, 7), "ab     ");
  EXPECT_EQ(t.Attr(5, 1), 0x17);  // cleared in the current attribute
  t.Feed("\x1b[J\x1b[0J");
  EXPECT_EQ(t.RowStart(1, 2), "ab");
  t.Feed("\x1b[2J");
  EXPECT_EQ(t.RowStart(1, 2), "  ");
  EXPECT_EQ(t.Attr(80, 25), 0x17);
  EXPECT_EQ(t.Cursor(), std::make_pair(1, 1));
}

TEST(AnsiMusic, IsSkippedUpToCtrlNOrReturn) {
  Terminal t;
  t.Feed("A\x1b[MFT120O3L8CDEFGAB\x0e" "B\x1b[Mbmusic\rC\x1b[MFnotes\nD");
  EXPECT_EQ(t.RowStart(1, 3), "ABC");
  EXPECT_EQ(t.RowStart(2, 4), "   D");  // the LF ended the music and went down a row
  EXPECT_EQ(t.bells, 0);
}

TEST(AnsiBound, AnEndlessSequenceIsDroppedAt255Characters) {
  Terminal t;
  // ESC and 254 digits make 255 characters without a final: dropped; what follows is text.
  t.Feed("\x1b[" + std::string(253, '1') + "23456Hello");
  EXPECT_EQ(t.RowStart(1, 10), "23456Hello");
  // A final as the 255th character still counts.
  Terminal u;
  u.Feed("\x1b[" + std::string(250, '0') + "33mX");
  EXPECT_EQ(u.Attr(1, 1), 0x06);
}

// --- text output -----------------------------------------------------------------------------

TEST(TextOutput, ControlCharactersWrapAndScroll) {
  Terminal t;
  t.Feed("abc\rX\nY\x08Z\x01\x09");
  EXPECT_EQ(t.RowStart(1, 3), "Xbc");
  EXPECT_EQ(t.RowStart(2, 4), " Z\x01\x09");  // BS went back over Y; other controls are glyphs
  Terminal w;
  w.Feed(std::string(80, 'A') + "\r\nB");
  EXPECT_EQ(w.Row(1), std::string(80, 'A'));
  EXPECT_EQ(w.RowStart(2, 1), " ");  // the 80th character moved the cursor on already
  EXPECT_EQ(w.RowStart(3, 1), "B");
  Terminal s;
  for (int i = 1; i <= 26; ++i) s.Feed("line " + std::to_string(i) + "\r\n");
  EXPECT_EQ(s.RowStart(1, 6), "line 3");
  EXPECT_EQ(s.RowStart(24, 7), "line 26");
  EXPECT_EQ(s.Cursor(), std::make_pair(1, 25));
}

TEST(Bell, RingsOnceAndWritesNothingUnlessSilenced) {
  Terminal t;
  t.Feed("a\x07" "b\x07");
  EXPECT_EQ(t.bells, 2);
  EXPECT_EQ(t.RowStart(1, 3), "ab ");
  t.emulator.SetNoSound(true);
  t.Feed("\x07");
  EXPECT_EQ(t.bells, 2);
  t.Feed(Bytes({25, 7, 200}));  // a repeated bell character is a glyph, not 200 bells
  EXPECT_EQ(t.bells, 2);
}

TEST(FormFeed, ClearsTheWindowToAttribute3) {
  Terminal t;
  t.Feed("\x1b[44mtext\x0cX");
  EXPECT_EQ(t.RowStart(1, 4), "X   ");
  EXPECT_EQ(t.Attr(1, 1), 0x03);
  EXPECT_EQ(t.Attr(80, 25), 0x03);
}

// --- AVATAR ----------------------------------------------------------------------------------

TEST(AvatarRepeat, CtrlYWritesTheCharacterCountTimes) {
  Terminal t;
  t.Feed(Bytes({25, '*', 40}) + "|" + Bytes({25, '-', 0}) + "|");
  EXPECT_EQ(t.RowStart(1, 42), std::string(40, '*') + "||");
}

TEST(AvatarCodes, AttributesAndClearToEndOfLine) {
  Terminal t;
  t.Feed(Bytes({22, 1, 0x1E}) + "a" + Bytes({22, 2}) + "b");
  EXPECT_EQ(t.Attr(1, 1), 0x1E);
  EXPECT_EQ(t.Attr(2, 1), 0x9E);
  t.Feed("cdef" + Bytes({22, 5, 22, 5, 22, 7}));
  EXPECT_EQ(t.RowStart(1, 6), "abcd  ");
}

TEST(AvatarCodes, CursorMovesStopAtTheEdges) {
  struct Case {
    std::string bytes;
    int column, row;
  };
  const Case cases[] = {
      {Bytes({22, 8, 5, 10}), 10, 5},
      {Bytes({22, 8, 0, 0}), 1, 1},
      {Bytes({22, 8, 200, 255}), 80, 25},
      {Bytes({22, 8, 5, 10, 22, 3, 22, 6}), 11, 4},
      {Bytes({22, 8, 5, 10, 22, 4, 22, 5}), 9, 6},
      {Bytes({22, 3, 22, 5}), 1, 1},
      {Bytes({22, 8, 25, 80, 22, 4, 22, 6}), 80, 25},
  };
  for (const Case& c : cases) {
    Terminal t;
    t.Feed(c.bytes);
    EXPECT_EQ(t.Cursor(), std::make_pair(c.column, c.row));
  }
}

TEST(AvatarCodes, InsertModeIsKeptAndCtrlVCtrlISwallowsNothing) {
  Terminal t;
  t.Feed(Bytes({22, 9}) + "after");
  EXPECT_TRUE(t.emulator.State().insertMode);
  EXPECT_EQ(t.RowStart(1, 5), "after");
  t.Feed(Bytes({22, 25, 1, 'x', 1}));  // the pattern repeat keeps insert mode
  EXPECT_TRUE(t.emulator.State().insertMode);
  t.Feed(Bytes({22, 3}));              // any other code turns it off
  EXPECT_FALSE(t.emulator.State().insertMode);
}

TEST(AvatarCodes, ScrollAreasUpAndDown) {
  Terminal t;
  t.Feed("11111\r\n22222\r\n33333\r\n44444");
  t.Feed(Bytes({22, 8, 10, 10}));              // cursor somewhere else
  t.Feed(Bytes({22, 10, 1, 1, 2, 3, 4}));      // rows 1-3, columns 2-4 up by one
  EXPECT_EQ(t.RowStart(1, 5), "12221");
  EXPECT_EQ(t.RowStart(2, 5), "23332");
  EXPECT_EQ(t.RowStart(3, 5), "3   3");
  EXPECT_EQ(t.RowStart(4, 5), "44444");
  EXPECT_EQ(t.Cursor(), std::make_pair(10, 10));
  t.Feed(Bytes({22, 11, 2, 1, 1, 4, 5}));      // rows 1-4, columns 1-5 down by two
  EXPECT_EQ(t.RowStart(1, 5), "     ");
  EXPECT_EQ(t.RowStart(2, 5), "     ");
  EXPECT_EQ(t.RowStart(3, 5), "12221");
  EXPECT_EQ(t.RowStart(4, 5), "23332");
  t.Feed(Bytes({22, 10, 200, 1, 1, 4, 5}));    // more lines than the area has: cleared
  EXPECT_EQ(t.RowStart(3, 5), "     ");
}

TEST(AvatarCodes, ClearAndFillAreasFromTheCursor) {
  Terminal t;
  t.Feed(std::string(10, 'x') + "\r\n" + std::string(10, 'x') + "\r\n" + std::string(10, 'x'));
  t.Feed(Bytes({22, 8, 1, 2, 22, 12, 0x9C, 2, 3}));  // clear 2 rows x 3 columns at (2,1)
  EXPECT_EQ(t.RowStart(1, 6), "x   xx");
  EXPECT_EQ(t.RowStart(2, 6), "x   xx");
  EXPECT_EQ(t.Attr(2, 1), 0x1C);                    // without the blink bit
  EXPECT_EQ(t.emulator.State().attr, 0x1C);          // which is now the attribute
  EXPECT_EQ(t.Cursor(), std::make_pair(2, 1));
  t.Feed(Bytes({22, 13, 0x2A, '#', 1, 2}));         // fill without blink: attribute kept
  EXPECT_EQ(t.RowStart(1, 6), "x## xx");
  EXPECT_EQ(t.Attr(2, 1), 0x2A);
  EXPECT_EQ(t.emulator.State().attr, 0x1C);
  t.Feed(Bytes({22, 13, 0xB4, '+', 1, 1}));         // fill with blink: attribute without it
  EXPECT_EQ(t.Attr(2, 1), 0xB4);
  EXPECT_EQ(t.emulator.State().attr, 0x34);
}

TEST(AvatarCodes, PatternRepeatOfAnyLength) {
  Terminal t;
  t.Feed(Bytes({22, 25, 3, 'a', 'b', 'c', 4}) + "|");
  EXPECT_EQ(t.RowStart(1, 13), "abcabcabcabc|");
  // A pattern of 255 bytes is longer than an ANSI sequence may be; it still completes.
  Terminal u;
  u.Feed(Bytes({22, 25, 255}) + std::string(255, 'p') + Bytes({1}) + "|");
  EXPECT_EQ(u.Row(4, 16), std::string(15, 'p') + "|");
}

TEST(AvatarMended, AnUnknownCodeEndsTheSequenceAtOnce) {
  for (int code : {0, 14, 20, 26, 127, 255}) {
    Terminal t;
    t.Feed(Bytes({22, code}) + "visible");
    EXPECT_EQ(t.RowStart(1, 7), "visible") << "code " << code;
    EXPECT_EQ(t.emulator.State().mode, TerminalMode::Normal);
  }
}

TEST(AvatarMended, AreasAndMovesAreClippedToTheWindow) {
  Terminal t;
  t.Feed(Bytes({22, 8, 24, 79}));
  t.Feed(Bytes({22, 13, 0x1F, '#', 255, 255}));      // fills to the window's corner only
  EXPECT_EQ(t.RowStart(24, 80).substr(78), "##");
  EXPECT_EQ(t.Row(25).substr(78), "##");
  EXPECT_EQ(t.Row(23).substr(78), "  ");
  t.Feed(Bytes({22, 12, 0x07, 0, 200}));              // zero rows: nothing
  EXPECT_EQ(t.Row(24).substr(78), "##");
  t.Feed(Bytes({22, 10, 3, 0, 0, 255, 255}));         // the whole window, clipped
  t.Feed(Bytes({22, 11, 1, 30, 1, 2, 80}));           // top below bottom: nothing
  t.Feed(Bytes({22, 10, 0, 1, 1, 25, 80}));           // zero lines: nothing
  EXPECT_EQ(t.Row(21).substr(78), "##");
  EXPECT_EQ(t.grid.OutsideRequests(), 0);
}

}  // namespace
}  // namespace kalmo
