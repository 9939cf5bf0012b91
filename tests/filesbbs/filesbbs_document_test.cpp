// The line store: the bounds of the document, insertion and deletion with their tags, texts
// that keep their place, the memory limit, and any run of operations against a plain model.
#include "filesbbs/filesbbs_document.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/filesbbs/document_fixture.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

using testing::Fill;
using testing::Lines;
using Strings = std::vector<std::string>;

TEST(FilesBbsDocumentTest, LinesOutsideTheDocumentReadEmptyAndWriteNothing) {
  FilesBbsDocument document;
  Fill(document, {"one", "two"});
  for (uint32_t line : {uint32_t{0}, uint32_t{3}, uint32_t{65536}, UINT32_MAX}) {
    SCOPED_TRACE(line);
    document.SetText(line, "x");
    document.SetTagged(line, true);
    EXPECT_EQ(document.GetText(line), "");
    EXPECT_FALSE(document.IsTagged(line));
    EXPECT_FALSE(document.DeleteLine(line));
  }
  EXPECT_FALSE(document.InsertLine(0));
  EXPECT_FALSE(document.InsertLine(4)) << "would leave a gap";
  EXPECT_FALSE(document.InsertLine(UINT32_MAX));
  EXPECT_EQ(document.TaggedCount(), 0u);
  EXPECT_EQ(Lines(document), (Strings{"one", "two"}));
}

TEST(FilesBbsDocumentTest, StoredTextsAreCut) {
  FilesBbsDocument document;
  Fill(document, {""});
  document.SetText(1, std::string(300, 'x'));
  EXPECT_EQ(document.GetText(1), std::string(150, 'x'));
  ASSERT_TRUE(document.AppendLine(std::string(151, 'y')));
  EXPECT_EQ(document.GetText(2), std::string(150, 'y'));
}

TEST(FilesBbsDocumentTest, InsertAndDeleteMoveTextAndTagTogether) {
  FilesBbsDocument document;
  Fill(document, {"a", "b", "c"});
  document.SetTagged(2, true);
  document.SetTagged(2, true);  // tagging twice counts once

  ASSERT_TRUE(document.InsertLine(2));
  EXPECT_TRUE(document.Modified);
  EXPECT_EQ(Lines(document), (Strings{"a", "", "b", "c"}));
  EXPECT_TRUE(document.IsTagged(3));
  EXPECT_FALSE(document.IsTagged(2));
  EXPECT_EQ(document.TaggedCount(), 1u);

  ASSERT_TRUE(document.InsertLine(5));  // after the last line
  EXPECT_FALSE(document.InsertLine(7)) << "would leave a gap";
  EXPECT_FALSE(document.InsertLine(0));
  EXPECT_EQ(document.LineCount(), 5u);

  document.Modified = false;
  ASSERT_TRUE(document.DeleteLine(3));
  EXPECT_TRUE(document.Modified);
  EXPECT_EQ(Lines(document), (Strings{"a", "", "c", ""}));
  EXPECT_FALSE(document.IsTagged(3));
  EXPECT_EQ(document.TaggedCount(), 0u) << "the deleted line took its tag along";

  document.SetTagged(4, true);
  document.TruncateTo(3);
  EXPECT_EQ(document.TaggedCount(), 0u);
  ASSERT_TRUE(document.ExtendTo(4));
  EXPECT_EQ(document.GetText(4), "") << "a truncated line does not come back";
  EXPECT_FALSE(document.IsTagged(4));
}

TEST(FilesBbsDocumentTest, DeletingTheOnlyLineLeavesOneEmptyLine) {
  FilesBbsDocument document;
  Fill(document, {"only"});
  document.SetTagged(1, true);
  ASSERT_TRUE(document.DeleteLine(1));
  EXPECT_EQ(document.LineCount(), 1u);
  EXPECT_EQ(document.GetText(1), "");
  EXPECT_FALSE(document.IsTagged(1));
  EXPECT_EQ(document.TaggedCount(), 0u);
}

// A text read from the document may be written to any line of it, its own too, and a view of
// a text stays readable while other lines change and grow.
TEST(FilesBbsDocumentTest, TextsKeepTheirPlace) {
  FilesBbsDocument document;
  Fill(document, {"FILE.ZIP     first", "second"});
  const std::string_view first = document.GetText(1);
  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(document.AppendLine(std::string(100, 'a' + i % 26)));
  document.SetText(2, std::string(140, 's'));  // grows out of its place
  EXPECT_EQ(first, "FILE.ZIP     first");

  document.SetText(1, document.GetText(1).substr(13));  // a part of itself, in place
  EXPECT_EQ(document.GetText(1), "first");
  document.SetText(1, document.GetText(2));  // another line's text, longer than its place
  EXPECT_EQ(document.GetText(1), std::string(140, 's'));
  document.SetText(3, "x");
  document.SetText(3, document.GetText(3).substr(0, 0));
  EXPECT_EQ(document.GetText(3), "");
}

TEST(FilesBbsDocumentTest, CompactingGivesTheUnusedTextBack) {
  FilesBbsDocument document;
  Fill(document, {});
  for (int i = 0; i < 20000; ++i) ASSERT_TRUE(document.AppendLine("- line " + std::to_string(i)));
  EXPECT_FALSE(document.CompactText()) << "nothing unused yet";
  // Every line grows out of its place four times: most of the blocks hold old texts.
  for (uint32_t line = 1; line <= document.LineCount(); ++line)
    for (char c : {'.', ':', '.', ':'}) document.SetText(line, std::string(document.GetText(line)) + std::string(20, c));
  const size_t before = document.MemoryInUse();
  ASSERT_TRUE(document.CompactText());
  EXPECT_LT(document.MemoryInUse(), before * 2 / 3);
  const std::string grown = std::string(20, '.') + std::string(20, ':') + std::string(20, '.') + std::string(20, ':');
  EXPECT_EQ(document.GetText(7), "- line 6" + grown);
  EXPECT_EQ(document.GetText(20000), "- line 19999" + grown);
  document.SetText(7, "short");  // a compacted line still takes a new text
  EXPECT_EQ(document.GetText(7), "short");
}

// The memory limit stands for "no more memory": a document that reaches it refuses new
// lines and stays as it was.
TEST(FilesBbsDocumentTest, AFullDocumentRefusesNewLines) {
  FilesBbsDocument document;
  Fill(document, {"a", "b"});
  document.SetMemoryLimit(document.MemoryInUse() + 64 * 1024);
  uint32_t appended = 0;
  while (document.AppendLine("- filler line of some length for the limit") && appended < 100000) ++appended;
  EXPECT_GT(appended, 100u);
  EXPECT_LT(appended, 100000u);
  EXPECT_TRUE(document.IsFull());
  EXPECT_LE(document.MemoryInUse(), document.MemoryLimit());
  const uint32_t count = document.LineCount();
  document.Modified = false;
  EXPECT_FALSE(document.InsertLine(1));
  EXPECT_FALSE(document.ExtendTo(count + 1));
  EXPECT_EQ(document.LineCount(), count);
  EXPECT_FALSE(document.Modified);
  ASSERT_TRUE(document.DeleteLine(1));
  EXPECT_EQ(document.GetText(1), "b");
  document.SetMemoryLimit(SIZE_MAX);
  EXPECT_TRUE(document.InsertLine(1));
}

// 200,000 lines of a board's biggest areas: numbered past 65,535, each costing its record and
// its characters, edited in the middle.
TEST(FilesBbsDocumentTest, HoldsTwoHundredThousandLines) {
  FilesBbsDocument document;
  Fill(document, {});
  size_t fileBytes = 0;
  for (uint32_t i = 1; i <= 200000; ++i) {
    std::string text = "FILE" + std::to_string(i) + ".ZIP  description of the file";
    fileBytes += text.size() + 2;
    ASSERT_TRUE(document.AppendLine(text));
  }
  EXPECT_EQ(document.LineCount(), 200000u);
  EXPECT_LT(document.MemoryInUse(), 2 * fileBytes) << "short lines of 40 characters";
  ASSERT_TRUE(document.InsertLine(100000));
  document.SetText(100000, "NEW.ZIP      inserted");
  document.SetTagged(150000, true);
  ASSERT_TRUE(document.DeleteLine(3));
  EXPECT_EQ(document.GetText(99999), "NEW.ZIP      inserted");
  EXPECT_EQ(document.GetText(100000), "FILE100000.ZIP  description of the file");
  EXPECT_EQ(document.GetText(200000), "FILE200000.ZIP  description of the file");
  EXPECT_TRUE(document.IsTagged(149999));
  EXPECT_EQ(document.TaggedCount(), 1u);
}

// Any run of operations gives what a plain list of lines would, and the counts kept beside
// the lines are what counting them gives.
TEST(FilesBbsDocumentTest, AnyOperationsActAsOnAPlainList) {
  const uint32_t seed = kalmo::testing::TestSeed(2027);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  struct Line {
    std::string text;
    bool tagged = false;
  };
  FilesBbsDocument document;
  Fill(document, {""});
  std::vector<Line> model{Line{}};
  auto pick = [&](size_t n) { return static_cast<uint32_t>(random() % n); };
  auto text = [&] { return std::string(pick(170), static_cast<char>('a' + pick(26))); };
  for (int step = 0; step < 20000; ++step) {
    const uint32_t count = document.LineCount();
    const uint32_t line = 1 + pick(count);
    switch (pick(8)) {
      case 0:
      case 1: {
        const uint32_t at = 1 + pick(count + 1);
        ASSERT_TRUE(document.InsertLine(at));
        model.insert(model.begin() + (at - 1), Line{});
        break;
      }
      case 2:
        ASSERT_TRUE(document.DeleteLine(line));
        if (model.size() == 1) {
          model[0] = Line{};
        } else {
          model.erase(model.begin() + (line - 1));
        }
        break;
      case 3:
      case 4: {
        const std::string t = text();
        document.SetText(line, t);
        model[line - 1].text = t.substr(0, kMaxLineLength);
        break;
      }
      case 5: {
        const bool tagged = pick(2) == 0;
        document.SetTagged(line, tagged);
        model[line - 1].tagged = tagged;
        break;
      }
      case 6: {  // a part of another line's text, or of its own
        const uint32_t other = 1 + pick(count);
        const std::string& from = model[other - 1].text;
        const size_t skip = std::min<size_t>(pick(10), from.size());
        document.SetText(line, document.GetText(other).substr(skip));
        model[line - 1].text = from.substr(skip);
        break;
      }
      case 7:
        if (pick(50) == 0) {
          document.TruncateTo(std::max<uint32_t>(1, count / 2));
          model.resize(std::max<uint32_t>(1, count / 2));
        } else if (pick(20) == 0) {
          document.CompactText();
        }
        break;
    }
    ASSERT_EQ(document.LineCount(), model.size()) << "step " << step;
    const uint32_t probe = 1 + pick(document.LineCount());
    ASSERT_EQ(document.GetText(probe), model[probe - 1].text) << "step " << step << ", line " << probe;
  }
  uint32_t tagged = 0;
  for (uint32_t n = 1; n <= document.LineCount(); ++n) {
    ASSERT_EQ(document.GetText(n), model[n - 1].text) << "line " << n;
    ASSERT_EQ(document.IsTagged(n), model[n - 1].tagged) << "line " << n;
    tagged += model[n - 1].tagged ? 1 : 0;
  }
  EXPECT_EQ(document.TaggedCount(), tagged);
}

TEST(FilesBbsDocumentTest, NormalizeRewritesOnlyFileLines) {
  FilesBbsDocument document;
  Fill(document, {"readme.txt   Read this first", "  continued text", "+ more", "ABCDEFGHIJKLM xx"});
  document.NormalizeFileLines();
  EXPECT_EQ(Lines(document), (Strings{"README.TXT   Read this first", "  continued text", "+ more",
                                      "ABCDEFGHIJKLM xx"}));
  EXPECT_EQ(document.CurrentFileName(), "README.TXT");
  EXPECT_EQ(document.LineFileName(2), "");
}

}  // namespace
}  // namespace kalmo
