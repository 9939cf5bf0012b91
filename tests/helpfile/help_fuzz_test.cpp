// Seeded fuzzing: random help sources through the pre-pass and the compiler, random damage to
// compiled files through the reader. Nothing may crash or hang; whatever the compiler accepts,
// the reader must accept and decode, and whatever the reader accepts must lay out.
#include <gtest/gtest.h>

#include <random>

#include "helpfile/key_names_pass.h"
#include "tests/helpfile/help_test_support.h"
#include "tests/support/test_seed.h"
#include "toolkit/help_layout.h"

namespace kalmo::testing {
namespace {

// Two seeded loops share the random source and one check. The first builds a small main source and
// an include file line by line, compiles them in one directory and passes each accepted output on
// to be loaded, decoded and laid out. The second compiles one fixed source, then damages a fresh
// copy of its bytes in each round and puts it through the same check, where a refusal by the
// reader is also a pass. Draws depend on all earlier ones, so adding or moving a call to the
// random source changes every later round for a given seed.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  // The range includes both ends, so n must be at least 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  template <size_t N>
  const char* Pick(const char* const (&items)[N]) { return items[Below(static_cast<int>(N))]; }

 private:
  std::mt19937 engine_;
};

// Mostly text, sometimes a directive; now and then something wrong, so that the errors are
// reached too but most sources still compile.
std::string RandomLine(Random& r, int* nextTopic) {
  static const char* const kDirectives[] = {
      "!LINE", "!PAGE", "!INDEX ", "!NOINDEX", "!WRAP", "!NOWRAP", "!INCLUDE PART.TXT",
      "; note", "!INDEX $", "!INDEX 0x"};
  static const char* const kRare[] = {"!TOPIC ", "!WIDTH 30", "!INCLUDE NONE.TXT", "!", "!FOO",
                                      "\x04x\x05", "!TOPIC 0"};
  // The literals are split after a hex escape because a following digit would be read as part of
  // it.
  static const char* const kWords[] = {"help", "the", "key", "\x01", "\x02", "\x03", "\x05",
                                       "\x04" "7\x05", "\x04" "300\x05", "\x13" "002",
                                       "\x13" "0x", "  ", "12", "\x0C", "\xFF"};
  const int kind = r.Below(20);
  if (kind == 0) return std::string(r.Pick(kRare)) + std::to_string(r.Below(70000));
  if (kind < 3) return "!TOPIC " + std::to_string((*nextTopic)++) + " Name" + std::to_string(r.Below(9));
  if (kind < 6) {
    std::string line = r.Pick(kDirectives);
    // Only the INDEX forms end this way; "!INDEX 0x" becomes, say, "!INDEX 0x42".
    if (line.back() == ' ' || line.back() == '$' || line.back() == 'x') line += std::to_string(r.Below(99));
    return line;
  }
  if (kind < 8) return std::string();
  std::string line;
  for (int i = r.Below(30); i > 0; --i) {
    line += r.Pick(kWords);
    // Gives 32 to 255, never CR or LF, so the result stays a single line.
    if (r.Below(8) == 0) line += static_cast<char>(32 + r.Below(224));
    if (r.Below(2) == 0) line += ' ';
  }
  return line;
}

void CheckReadable(const std::string& bytes, bool mustBeOk) {
  HelpFile file;
  const HelpFileStatus status = file.Load(Bytes(bytes));
  if (mustBeOk) {
    ASSERT_EQ(status, HelpFileStatus::Ok);
  }
  if (status != HelpFileStatus::Ok) return;
  std::vector<uint8_t> codes;
  // The counter is wider than a topic number: 16 bits would wrap from 65535 to 0 and might never
  // pass the highest topic.
  for (uint32_t t = 1; t <= file.Header().highestTopic; ++t) {
    if (!file.HasTopic(static_cast<uint16_t>(t))) continue;
    ASSERT_TRUE(file.TopicCodes(static_cast<uint16_t>(t), &codes)) << t;
    const std::vector<toolkit::HelpPage> pages = toolkit::LayOutHelpTopic(codes);
    ASSERT_FALSE(pages.empty());
  }
  for (const toolkit::HelpIndexEntry& entry : file.Index()) ASSERT_TRUE(file.HasTopic(entry.topic));
}

TEST(HelpFuzz, RandomSourcesCompileOrFailCleanly) {
  const uint32_t seed = kalmo::testing::TestSeed(20240611);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  Random r(seed);
  // Shared by all rounds, so the output of an earlier round is still there when a later compile
  // fails.
  TempDir dir;
  int compiled = 0;
  std::string lastCompiled;  // the output of the last round that compiled ("" before one did)
  for (int round = 0; round < 300; ++round) {
    std::string part, main;
    int nextTopic = 1 + r.Below(3);
    for (int i = r.Below(5); i > 0; --i) part += RandomLine(r, &nextTopic) + "\r\n";
    WriteFile(dir / "PART.TXT", part);
    for (int i = r.Below(40); i > 0; --i) {
      const std::string line = RandomLine(r, &nextTopic);
      // A text line has at most 29 x 7 = 203 characters, so only the insertion could push it past
      // 255. The result is just measured; the raw line is compiled.
      EXPECT_LE(InsertKeyNamesInLine(line, DefaultKeyTable()).size(), 255u);
      main += line + "\r\n";
    }
    // Leaves a wide gap in the numbers: the counted topics reach 45 at most (start 3, 43 lines).
    if (r.Below(2) == 0) main = "!TOPIC 500\r\n" + main;
    const CompileRun run = CompileText(dir, main);
    if (run.result == HelpCompileResult::Compiled) {
      ++compiled;
      CheckReadable(run.bytes, true);
      lastCompiled = run.bytes;
    } else {
      EXPECT_EQ(run.bytes, lastCompiled) << "a failed compile touched the output";
    }
  }
  EXPECT_GT(compiled, 50);  // the generator reaches the coding, not only the errors
}

TEST(HelpFuzz, DamagedFilesNeverCrashTheReader) {
  TempDir dir;
  std::string source = Source({"!WIDTH 50", "!TOPIC 1 One", "\x04" "2\x05two\x05 \x01x\x01"});
  for (int t = 2; t <= 12; ++t) {
    source += "!TOPIC " + std::to_string(t) + " Topic " + std::to_string(t) + "\r\n";
    source += "Some text for topic \x04" + std::to_string(t + 300) + "\x05next\x05 " +
              std::string(static_cast<size_t>(t * 7), 'x') + "\r\n!PAGE\r\nmore\r\n";
  }
  const CompileRun run = CompileText(dir, source);
  ASSERT_EQ(run.result, HelpCompileResult::Compiled);
  const uint32_t seed = kalmo::testing::TestSeed(7);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  Random r(seed);
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = run.bytes;
    for (int i = 1 + r.Below(4); i > 0; --i) {
      switch (r.Below(4)) {
        // The + 1 allows keeping the full size and keeps the argument valid when an earlier cut
        // left nothing.
        case 0: bytes.resize(static_cast<size_t>(r.Below(static_cast<int>(bytes.size()) + 1))); break;
        case 1: bytes += std::string(static_cast<size_t>(r.Below(40)), static_cast<char>(r.Below(256))); break;
        default:
          if (!bytes.empty()) {
            bytes[static_cast<size_t>(r.Below(static_cast<int>(bytes.size())))] =
                static_cast<char>(r.Below(256));
          }
      }
    }
    // Damage may leave a valid file, for instance when a byte is replaced by itself, so either
    // status is accepted.
    CheckReadable(bytes, false);
  }
}

}  // namespace
}  // namespace kalmo::testing
