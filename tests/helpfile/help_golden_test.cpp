// Golden bytes of a compiled file: three topics, one of them read from an included file, a
// cross-reference, an INDEX key and a NOWRAP line. Worked out by hand from the format:
//
//   counts of pass 1: CR 3, 'e' 3, 5 2, 'a' 2, then once each 4 ' ' '.' B H S b i t (the
//   cross-reference number is not counted) -> table 0D 65 05 61 04 20 2E 42 48 53 62 69 74 00
//   00 00; the end code 0 is the one-nibble code 13.
//   topic 1 "See {4:2}<5>Beta<5>. " + end: nibbles 9 1 1 5 4 F,2,0 D 2 7 1 C 3 2 6 5 D -> 9 bytes
//   topic 2 "Hi " + end: 8 B 5 D -> 2 bytes; topic 3 "ab|" + end: 3 A 0 D -> 2 bytes
//   texts start at 28 + 3 x (6 + 8) = 70; the largest topic has 16 codes -> 16 + 64 = 0x50;
//   Gamma's key 5 sorts it before Alpha and Beta (both 0x7777): order 3 1 2, all three indexed.
#include <gtest/gtest.h>

#include "tests/helpfile/help_test_support.h"

namespace kalmo::testing {
namespace {

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    text += digits[b >> 4];
    text += digits[b & 15];
    text += (i % 16 == 15) ? '\n' : ' ';
  }
  return text;
}

TEST(HelpGolden, ThreeTopicsWithACrossReferenceAndAnInclude) {
  TempDir dir;
  WriteFile(dir / "PART.TXT", Source({"!TOPIC 2 Beta", "Hi"}));
  const CompileRun run = CompileText(dir, Source({"!WIDTH 30", "!TOPIC 1 Alpha",
                                                  "See \x04" "2\x05" "Beta\x05.",
                                                  "!INCLUDE PART.TXT", "!TOPIC 3 Gamma",
                                                  "!INDEX 5", "!NOWRAP", "ab"}));
  ASSERT_EQ(run.result, HelpCompileResult::Compiled);
  const char expected[] =
      // header: tag, H 3, biggest 0x50, index count 3, name size 6, width 30, table
      "TPH2\x03\x00\x50\x00\x03\x00\x06\x1E"
      "\x0D\x65\x05\x61\x04\x20\x2E\x42\x48\x53\x62\x69\x74\x00\x00\x00"
      // names
      "\x05" "Alpha" "\x04" "Beta\x00" "\x05" "Gamma"
      // index: offset, length
      "\x46\x00\x00\x00\x09\x00" "\x4F\x00\x00\x00\x02\x00" "\x51\x00\x00\x00\x02\x00"
      // topic order
      "\x03\x00\x01\x00\x02\x00"
      // texts
      "\x19\x51\xF4\x02\x2D\x17\x3C\x62\xD5" "\xB8\xD5" "\xA3\xD0";
  EXPECT_EQ(Hex(run.bytes), Hex(std::string(expected, sizeof expected - 1)));

  EXPECT_EQ(TopicText(run.bytes, 1), "See {4:2}<5>Beta<5>. ");
  EXPECT_EQ(TopicText(run.bytes, 2), "Hi ");
  EXPECT_EQ(TopicText(run.bytes, 3), "ab|");
}

}  // namespace
}  // namespace kalmo::testing
