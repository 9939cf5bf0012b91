// The key-name pre-pass: markers become the names of the keys bound to their commands, as the
// sysop bound them, in fields of 8 characters; the intermediate file keeps every line.
#include "helpfile/key_names_pass.h"

#include <gtest/gtest.h>

#include "tests/helpfile/help_test_support.h"

namespace kalmo::testing {
namespace {

constexpr char kMark = kKeyMarker;

std::string Marker(const char* digits) { return std::string(1, kMark) + digits; }

TEST(KeyNamesPass, MarkersBecomeKeyNamesOfEightCharacters) {
  KeyDefinitionTable rebound = DefaultKeyTable();
  rebound[1].firstKey = 0x8500;  // "Save current Files.Bbs" on F11
  rebound[3].firstKey = 0x0E00;  // "Quit editing" on Alt-Backspace, a name of 9 characters
  struct Case {
    std::string line;
    const KeyDefinitionTable& keys;
    std::string expected;
  };
  const Case cases[] = {
      {Marker("001") + " Help", DefaultKeyTable(), "<F1>     Help"},
      {Marker("002") + " Save", DefaultKeyTable(), "<F2>     Save"},
      {Marker("002") + " Save", rebound, "<F11>    Save"},
      {Marker("003"), rebound, "<AltBksp"},
      {"Keys " + Marker("002") + " and " + Marker("002") + ".", rebound,
       "Keys <F11>    and <F11>   ."},
      {Marker("099") + "|", DefaultKeyTable(), "        |"},   // no such command: blanks
      {Marker("0a1") + Marker("001"), DefaultKeyTable(), Marker("0a1") + "<F1>    "},
      {"end " + Marker("00"), DefaultKeyTable(), "end " + Marker("00")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsertKeyNamesInLine(c.line, c.keys), c.expected) << c.line;
  }
  // The line stays within 255 characters.
  EXPECT_EQ(InsertKeyNamesInLine(std::string(250, 'x') + Marker("001"), DefaultKeyTable()),
            std::string(250, 'x') + "<F1> ");
}

TEST(KeyNamesPass, CopiesEveryLineAndCountsThem) {
  TempDir dir;
  const KeyNamesFiles files{dir / "KALMO.TXT", "Kalmo.Txt", dir / "Help.$$$", "Help.$$$"};
  WriteFile(files.sourcePath, "!TOPIC 2\r\nPress " + Marker("002") + "\r\n\r\nend\r\n");
  CompilerTranscript console;
  ASSERT_TRUE(InsertKeyNames(files, DefaultKeyTable(), console));
  EXPECT_EQ(ReadFile(files.targetPath), "!TOPIC 2\r\nPress <F2>    \r\n\r\nend\r\n");
  EXPECT_EQ(console.Lines(), std::vector<std::string>{"Keynames are being inserted :     4"});

  // An empty source still gives one (empty) line.
  WriteFile(files.sourcePath, "");
  ASSERT_TRUE(InsertKeyNames(files, DefaultKeyTable(), console));
  EXPECT_EQ(ReadFile(files.targetPath), "\r\n");
}

TEST(KeyNamesPass, SaysWhichFileFailedWhereAndWhy) {
  TempDir dir;
  CompilerTranscript console;
  EXPECT_FALSE(InsertKeyNames({dir / "KALMO.TXT", "Kalmo.Txt", dir / "Help.$$$", "Help.$$$"},
                              DefaultKeyTable(), console));
  WriteFile(dir / "KALMO.TXT", "x\r\n");
  EXPECT_FALSE(InsertKeyNames({dir / "KALMO.TXT", "Kalmo.Txt", dir / "NO/Help.$$$", "Help.$$$"},
                              DefaultKeyTable(), console));
  EXPECT_EQ(console.Lines(),
            (std::vector<std::string>{"Couldn't open Kalmo.Txt : 2 (file not found)", dir / "KALMO.TXT",
                                      "Couldn't create Help.$$$ : 3 (path not found)", dir / "NO/Help.$$$"}));
}

}  // namespace
}  // namespace kalmo::testing
