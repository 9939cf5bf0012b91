// Seeded fuzzing of the terminal emulator: random byte streams rich in the bytes that start and
// end sequences, and mutations of real screens and of streams that use every code, into windows
// of several sizes. Whatever comes in, nothing is asked of the window outside it, the cursor
// stays inside, a sequence never grows past its bound, and the bell rings at most once per bell
// byte. The same stream given as text in pieces of random length (EmulateText takes runs of
// plain text and sequence bytes its own quicker way) leaves exactly the same cells and state.
#include "inspect/terminal_emulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

// Bytes that matter to the emulator, drawn far more often than chance would.
constexpr char kInteresting[] = "\x07\x08\x0a\x0c\x0d\x0e\x16\x19\x1b[[;;0123456789=?mABCDsufHhJKlnRMFB";

std::string RandomStream(std::mt19937& random, size_t length) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_int_distribution<size_t> interesting(0, sizeof kInteresting - 2);
  std::string s;
  for (size_t i = 0; i < length; ++i) {
    s += pick(random) < 6 ? kInteresting[interesting(random)] : static_cast<char>(byte(random));
  }
  return s;
}

std::string Mutate(std::mt19937& random, std::string s) {
  std::uniform_int_distribution<int> byte(0, 255);
  const int edits = std::uniform_int_distribution<int>(1, 24)(random);
  for (int i = 0; i < edits && !s.empty(); ++i) {
    const size_t at = std::uniform_int_distribution<size_t>(0, s.size() - 1)(random);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0: s[at] = static_cast<char>(byte(random)); break;
      case 1: s.insert(at, 1, static_cast<char>(byte(random))); break;
      case 2: s.erase(at, std::min<size_t>(s.size() - at, 8)); break;
      default: s.insert(at, s.substr(at / 2, 16)); break;  // a piece repeated elsewhere
    }
  }
  return s;
}

// Every ANSI final and every AVATAR code once, with parameters at their edges.
std::string EveryCode() {
  std::string s = "\x1b[2J\x1b[0;0H\x1b[999;999f\x1b[s\x1b[99A\x1b[99B\x1b[99C\x1b[99D\x1b[u"
                  "\x1b[K\x1b[=7l\x1b[?7h\x1b[6n\x1b[1R\x1b[0;1;5;31;47m\x1b[MFT120CDE\x0e\x0c\x07";
  auto add = [&s](std::initializer_list<int> codes) {
    for (int c : codes) s += static_cast<char>(c);
  };
  add({25, '#', 255, 22, 1, 0xFF, 22, 2, 22, 3, 22, 4, 22, 5, 22, 6, 22, 7, 22, 8, 0, 255, 22, 9});
  add({22, 10, 255, 0, 0, 255, 255, 22, 11, 255, 255, 255, 0, 0, 22, 12, 0xFF, 255, 255});
  add({22, 13, 0x8F, 'x', 255, 255, 22, 25, 2, 'a', 'b', 255, 22, 99});
  return s;
}

std::string DemoScreen() {
  return testing::ReadFile(testing::SourceDir() + "tools/demo-assets/WELCOME.ANS");
}

bool SameState(const TerminalState& a, const TerminalState& b) {
  return a.mode == b.mode && a.sequence == b.sequence && a.attr == b.attr &&
         a.ansiForeground == b.ansiForeground && a.bold == b.bold && a.column == b.column &&
         a.row == b.row && a.savedColumn == b.savedColumn && a.savedRow == b.savedRow &&
         a.insertMode == b.insertMode && a.avatarLength == b.avatarLength;
}

void CheckStream(const std::string& stream, int columns, int rows, std::mt19937& random) {
  CellGrid grid(columns, rows);
  int bells = 0;
  TerminalEmulator emulator(grid, [&bells] { ++bells; });
  emulator.ResetTerminal();
  size_t firstBad = stream.size();
  for (size_t i = 0; i < stream.size() && firstBad == stream.size(); ++i) {
    emulator.EmulateByte(static_cast<uint8_t>(stream[i]));
    const TerminalState& state = emulator.State();
    const bool inside = state.column >= 1 && state.column <= columns && state.row >= 1 && state.row <= rows;
    if (!inside || state.sequence.size() > 3u + 255u + 1u) firstBad = i;
  }
  EXPECT_EQ(firstBad, stream.size()) << "cursor or sequence out of bounds after this byte";
  EXPECT_EQ(grid.OutsideRequests(), 0);
  EXPECT_LE(bells, std::count(stream.begin(), stream.end(), '\x07'));

  CellGrid pieces(columns, rows);
  int pieceBells = 0;
  TerminalEmulator textEmulator(pieces, [&pieceBells] { ++pieceBells; });
  textEmulator.ResetTerminal();
  std::uniform_int_distribution<size_t> length(0, 300);
  for (size_t at = 0; at < stream.size();) {
    const size_t n = std::min(length(random), stream.size() - at);
    textEmulator.EmulateText(std::string_view(stream).substr(at, n));
    at += n;
  }
  EXPECT_TRUE(std::equal(grid.Cells().begin(), grid.Cells().end(), pieces.Cells().begin()))
      << "EmulateText drew other cells than EmulateByte";
  EXPECT_TRUE(SameState(emulator.State(), textEmulator.State()));
  EXPECT_EQ(pieceBells, bells);
  EXPECT_EQ(pieces.OutsideRequests(), 0);
}

struct WindowSize {
  int columns, rows;
};
constexpr WindowSize kSizes[] = {{80, 25}, {80, 50}, {1, 1}, {3, 2}};

TEST(TerminalEmulatorFuzz, RandomStreams) {
  const uint32_t first = kalmo::testing::TestSeed(1);
  for (uint32_t seed = first; seed - first < 64; ++seed) {
    std::mt19937 random(seed);
    const std::string stream = RandomStream(random, 4096);
    for (const WindowSize& size : kSizes) {
      SCOPED_TRACE(kalmo::testing::SeedNote(seed) + ", window " + std::to_string(size.columns) + "x" +
                   std::to_string(size.rows));
      CheckStream(stream, size.columns, size.rows, random);
    }
  }
}

TEST(TerminalEmulatorFuzz, MutatedScreens) {
  const std::vector<std::string> corpus = {EveryCode(), DemoScreen()};
  ASSERT_FALSE(corpus[1].empty()) << "the demo screen is missing";
  const uint32_t first = kalmo::testing::TestSeed(1);
  for (uint32_t seed = first; seed - first < 150; ++seed) {
    std::mt19937 random(seed);
    const std::string stream = Mutate(random, corpus[seed % corpus.size()]);
    for (const WindowSize& size : kSizes) {
      SCOPED_TRACE(kalmo::testing::SeedNote(seed) + ", window " + std::to_string(size.columns) + "x" +
                   std::to_string(size.rows));
      CheckStream(stream, size.columns, size.rows, random);
    }
  }
}

}  // namespace
}  // namespace kalmo
