// The compiled help reader on good and on damaged files: every check that keeps a hostile
// KALMO.HLP from being shown, and reading a file from disk.
#include "helpfile/help_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/helpfile/help_test_support.h"

namespace kalmo::testing {
namespace {

// Three topics: 1 "Alpha" (offset 70, 9 bytes), 2 "Beta", 3 "Gamma"; N = 6, so the names
// start at 28, the index at 46, the topic order at 64.
std::string GoodFile() {
  TempDir dir;
  WriteFile(dir / "PART.TXT", Source({"!TOPIC 2 Beta", "Hi"}));
  return CompileText(dir, Source({"!WIDTH 30", "!TOPIC 1 Alpha", "See \x04" "2\x05" "Beta\x05.",
                                  "!INCLUDE PART.TXT", "!TOPIC 3 Gamma", "!INDEX 5", "!NOWRAP",
                                  "ab"}))
      .bytes;
}

void Word(std::string* b, size_t at, uint16_t value) {
  (*b)[at] = static_cast<char>(value & 0xFF);
  (*b)[at + 1] = static_cast<char>(value >> 8);
}

TEST(HelpFile, AGoodFileGivesItsTopicsNamesAndIndex) {
  HelpFile file;
  ASSERT_EQ(file.Load(Bytes(GoodFile())), HelpFileStatus::Ok);
  EXPECT_EQ(file.WindowWidth(), 30);
  EXPECT_EQ(file.TopicName(1), "Alpha");
  EXPECT_EQ(file.TopicName(4), "");
  std::vector<uint8_t> codes;
  EXPECT_TRUE(file.TopicCodes(2, &codes));
  EXPECT_EQ(Readable(codes), "Hi ");
  EXPECT_FALSE(file.TopicCodes(0, &codes));
  EXPECT_FALSE(file.TopicCodes(4, &codes));
  const std::vector<toolkit::HelpIndexEntry> index = file.Index();
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].topic, 3);
  EXPECT_EQ(index[0].name, "Gamma");
  EXPECT_EQ(index[2].name, "Beta");
}

TEST(HelpFile, DamagedFilesAreBroken) {
  struct Case {
    const char* what;
    std::function<void(std::string*)> damage;
  };
  const Case cases[] = {
      {"empty", [](std::string* b) { b->clear(); }},
      {"cut inside the header", [](std::string* b) { b->resize(20); }},
      {"cut inside the arrays", [](std::string* b) { b->resize(60); }},
      {"cut inside a topic", [](std::string* b) { b->resize(b->size() - 1); }},
      {"another format tag", [](std::string* b) { (*b)[3] = '1'; }},
      {"no topics", [](std::string* b) { Word(b, 4, 0); }},
      {"more topics than the file holds", [](std::string* b) { Word(b, 4, 60000); }},
      {"name size 0", [](std::string* b) { (*b)[10] = 0; }},
      {"a name longer than its slot", [](std::string* b) { (*b)[28] = 6; }},
      {"an offset past the end", [](std::string* b) { Word(b, 46, 0x2000); }},
      {"a length past the end", [](std::string* b) { Word(b, 50, 40); }},
      {"a topic pointing into the arrays", [](std::string* b) { Word(b, 46, 28); }},
      {"a topic pointing into the header", [](std::string* b) { Word(b, 46, 0); }},
      {"a length of 0", [](std::string* b) { Word(b, 50, 0); }},
      {"a named topic without text", [](std::string* b) { b->replace(46, 6, std::string(6, '\xFF')); }},
      {"a topic order entry out of range", [](std::string* b) { Word(b, 64, 4); }},
      {"a topic order entry twice", [](std::string* b) { Word(b, 64, 1); }},
      {"an index count above the topics", [](std::string* b) { Word(b, 8, 4); }},
      // The end code's nibble (13) now means 'x': topic 1 never ends.
      {"a table without the end code", [](std::string* b) { (*b)[12 + 13] = 'x'; }},
      // 'e' (nibble 1) now means the end code: topic 1 ends early, bytes are left over.
      {"a table that ends a topic early", [](std::string* b) { (*b)[12 + 1] = 0; }},
      // ' ' (nibble 5) now starts a cross-reference: in topic 2, "Hi " + end, its number
      // would need two codes and only the end code is left.
      {"a table that opens an unfinished cross-reference", [](std::string* b) { (*b)[12 + 5] = 4; }},
      {"a buffer size below the largest topic", [](std::string* b) { Word(b, 6, 10); }},
  };
  const std::string good = GoodFile();
  for (const Case& c : cases) {
    std::string bytes = good;
    c.damage(&bytes);
    HelpFile file;
    EXPECT_EQ(file.Load(Bytes(bytes)), HelpFileStatus::Broken) << c.what;
  }
}

TEST(HelpFile, OpensFromDiskAndTellsAMissingFileFromABrokenOne) {
  TempDir dir;
  WriteFile(dir / "KALMO.HLP", GoodFile());
  WriteFile(dir / "BROKEN.HLP", "help");
  HelpFile file;
  EXPECT_EQ(file.Open(dir / "NONE.HLP"), HelpFileStatus::CannotOpen);
  EXPECT_EQ(file.Open(dir / "BROKEN.HLP"), HelpFileStatus::Broken);
  ASSERT_EQ(file.Open(dir / "kalmo.hlp"), HelpFileStatus::Ok);
  std::vector<uint8_t> codes;
  ASSERT_TRUE(file.TopicCodes(3, &codes));
  EXPECT_EQ(Readable(codes), "ab|");
}

}  // namespace
}  // namespace kalmo::testing
