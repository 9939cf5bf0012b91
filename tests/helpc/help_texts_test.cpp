// The shipped help texts, KALMO.TXT and KALSET.TXT, through the pre-pass, the compiler and the
// reader: every topic comes back with the words of its source, every cross-reference leads to
// a topic, every line fits the window, kalmo's help topic and every help number of kalset have
// their topic, and the build puts the compiled files beside the programs.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "helpfile/key_names_pass.h"
#include "tests/helpfile/help_test_support.h"

namespace kalmo::testing {
namespace {

std::string ShippedText(const std::string& name) { return SourceDir() + "helpc/text/" + name; }

// The words of a text: runs of characters other than blanks, line and page ends; attribute
// switches, cross-reference marks and numbers left out.
void AddWords(const std::string& text, std::vector<std::string>* words) {
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words->push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c == 4) {
      while (i + 1 < text.size() && text[i + 1] != 5) ++i;
    } else if (c == ' ' || c == 12 || c == 13) {
      flush();
    } else if (c > 5) {
      word += static_cast<char>(c);
    }
  }
  flush();
}

// Topic number -> the words of its text lines, from a source after the key-name pre-pass.
std::map<uint16_t, std::vector<std::string>> SourceWords(const std::string& source) {
  std::map<uint16_t, std::vector<std::string>> topics;
  uint16_t topic = 0;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find("\r\n", start);
    if (end == std::string::npos) end = source.size();
    const std::string line = source.substr(start, end - start);
    start = end + 2;
    if (line.rfind("!TOPIC ", 0) == 0 || line.rfind("!topic ", 0) == 0) {
      topic = static_cast<uint16_t>(std::stoi(line.substr(7)));
      topics[topic];
    } else if (line.empty() || (line[0] != '!' && line[0] != ';')) {
      AddWords(line, &topics[topic]);
    }
  }
  return topics;
}

struct Shipped {
  std::string source;   // after the pre-pass
  std::string compiled;
  std::string transcript;
};

Shipped CompileShipped(const TempDir& dir, const std::string& name) {
  CompilerTranscript transcript;
  const KeyNamesFiles files{ShippedText(name), name, dir / "Help.$$$", "Help.$$$"};
  EXPECT_TRUE(InsertKeyNames(files, DefaultKeyTable(), transcript)) << transcript.Text();
  const HelpCompileResult result =
      CompileHelp({files.targetPath, name, dir / "OUT.HLP", "OUT.HLP", SourceDir() + "helpc/text/"},
                  transcript);
  EXPECT_EQ(result, HelpCompileResult::Compiled) << transcript.Text();
  return {ReadFile(files.targetPath), ReadFile(dir / "OUT.HLP"), transcript.Text()};
}

class ShippedHelpTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedHelpTest, EveryTopicKeepsItsWordsFitsItsWindowAndLeadsSomewhere) {
  TempDir dir;
  const Shipped shipped = CompileShipped(dir, GetParam());
  EXPECT_EQ(shipped.transcript.find("WARNING"), std::string::npos) << shipped.transcript;
  EXPECT_EQ(shipped.source.find(kKeyMarker), std::string::npos);  // every marker replaced

  HelpFile file;
  ASSERT_EQ(file.Load(Bytes(shipped.compiled)), HelpFileStatus::Ok);
  const size_t room = static_cast<size_t>(file.WindowWidth()) - 3;  // frame and margin
  const auto expected = SourceWords(shipped.source);
  ASSERT_FALSE(expected.empty());
  std::set<uint16_t> targets;
  for (const auto& [topic, words] : expected) {
    std::vector<uint8_t> codes;
    ASSERT_TRUE(file.TopicCodes(topic, &codes)) << topic;
    EXPECT_FALSE(file.TopicName(topic).empty()) << topic;
    std::vector<std::string> decoded;
    AddWords(std::string(codes.begin(), codes.end()), &decoded);
    EXPECT_EQ(decoded, words) << "topic " << topic;

    size_t column = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
      const uint8_t c = codes[i];
      if (c == 4 && i + 2 < codes.size()) {
        targets.insert(static_cast<uint16_t>(codes[i + 1] | codes[i + 2] << 8));
        i += 2;
      } else if (c == 13 || c == 12) {
        column = 0;
      } else if (c > 5) {
        ++column;
        EXPECT_LE(column, room + (c == ' ' ? 1 : 0)) << "topic " << topic << " " << Readable(codes);
      }
    }
  }
  for (uint16_t target : targets) EXPECT_TRUE(file.HasTopic(target)) << "cross-reference to " << target;
  EXPECT_FALSE(file.Index().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, ShippedHelpTest, ::testing::Values("KALMO.TXT", "KALSET.TXT"));

TEST(ShippedHelp, KalmoHasItsEditorTopicAndNamesTheSysopsKeys) {
  TempDir dir;
  const Shipped shipped = CompileShipped(dir, "KALMO.TXT");
  const std::string editor = TopicText(shipped.compiled, 2);
  EXPECT_NE(editor.find("<F2>     save the files.bbs"), std::string::npos) << editor;
  EXPECT_NE(editor.find("<Esc>    leave the editor"), std::string::npos) << editor;
}

TEST(ShippedHelp, KalsetHasATopicForEveryHelpNumber) {
  TempDir dir;
  HelpFile file;
  ASSERT_EQ(file.Load(Bytes(CompileShipped(dir, "KALSET.TXT").compiled)), HelpFileStatus::Ok);
  std::vector<uint16_t> numbers = {1, 6, 7, 8, 9, 10, 12, 133, 134, 111, 112, 123};
  for (uint16_t n = 20; n <= 30; ++n) numbers.push_back(n);
  for (uint16_t n = 40; n <= 54; ++n) {
    if (n != 48) numbers.push_back(n);
  }
  for (uint16_t n = 70; n <= 92; ++n) numbers.push_back(n);
  for (uint16_t n : numbers) EXPECT_TRUE(file.HasTopic(n)) << "help number " << n;
}

TEST(ShippedHelp, TheBuildPutsTheCompiledFilesBesideThePrograms) {
  for (const char* name : {"KALMO.HLP", "KALSET.HLP"}) {
    HelpFile file;
    EXPECT_EQ(file.Open(BinaryDir() + name), HelpFileStatus::Ok) << name;
  }
  EXPECT_EQ(ReadFile(BinaryDir() + "KALMO.TXT"), ReadFile(ShippedText("KALMO.TXT")));
}

}  // namespace
}  // namespace kalmo::testing
