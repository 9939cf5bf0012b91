// The line store: copy on write, the bounds of the document, insertion and deletion.
#include "filesbbs/filesbbs_document.h"

#include <gtest/gtest.h>

#include "tests/filesbbs/document_fixture.h"

namespace kalmo {
namespace {

using testing::Fill;
using testing::Lines;
using Strings = std::vector<std::string>;

TEST(FilesBbsDocumentTest, SlotsGetARecordOnlyWhenWritten) {
  FilesBbsDocument document;
  Fill(document, {"FILE.ZIP     text", "", "second"});
  EXPECT_EQ(document.RecordCount(), 2u);  // the empty line still refers to EmptyLine
  EXPECT_FALSE(document.HasOwnRecord(2));

  document.SetTagged(2, false);
  EXPECT_FALSE(document.HasOwnRecord(2)) << "writing the zero value needs no record";
  document.SetTagged(2, true);
  EXPECT_TRUE(document.HasOwnRecord(2));
  EXPECT_TRUE(document.IsTagged(2));

  document.ResetDocument();
  EXPECT_EQ(document.RecordCount(), 0u);
  EXPECT_EQ(document.LineCount(), 0);
  EXPECT_EQ(FilesBbsDocument::EmptyLine, FilesBbsLine());
}

TEST(FilesBbsDocumentTest, LinesOutsideTheDocumentReadEmptyAndWriteNothing) {
  FilesBbsDocument document;
  Fill(document, {"one", "two"});
  for (uint16_t line : {uint16_t{0}, uint16_t{3}, uint16_t{2500}, uint16_t{65535}}) {
    SCOPED_TRACE(line);
    document.SetText(line, "x");
    document.SetTagged(line, true);
    EXPECT_EQ(document.GetText(line), "");
    EXPECT_FALSE(document.IsTagged(line));
    EXPECT_FALSE(document.DeleteLine(line));
  }
  EXPECT_EQ(document.RecordCount(), 2u);
  EXPECT_EQ(Lines(document), (Strings{"one", "two"}));
}

TEST(FilesBbsDocumentTest, StoredTextsAreCut) {
  FilesBbsDocument document;
  Fill(document, {""});
  document.SetText(1, std::string(300, 'x'));
  EXPECT_EQ(document.GetText(1), std::string(150, 'x'));
}

TEST(FilesBbsDocumentTest, InsertAndDeleteMoveTheWholeRecord) {
  FilesBbsDocument document;
  Fill(document, {"a", "b", "c"});
  document.SetTagged(2, true);

  ASSERT_TRUE(document.InsertLine(2));
  EXPECT_TRUE(document.Modified);
  EXPECT_EQ(Lines(document), (Strings{"a", "", "b", "c"}));
  EXPECT_TRUE(document.IsTagged(3));
  EXPECT_FALSE(document.IsTagged(2));

  ASSERT_TRUE(document.InsertLine(5));  // after the last line
  EXPECT_FALSE(document.InsertLine(7)) << "would leave a gap";
  EXPECT_FALSE(document.InsertLine(0));
  EXPECT_EQ(document.LineCount(), 5);

  document.Modified = false;
  ASSERT_TRUE(document.DeleteLine(3));
  EXPECT_TRUE(document.Modified);
  EXPECT_EQ(Lines(document), (Strings{"a", "", "c", ""}));
  EXPECT_FALSE(document.IsTagged(3));
}

TEST(FilesBbsDocumentTest, DeletingTheOnlyLineLeavesOneEmptyLine) {
  FilesBbsDocument document;
  Fill(document, {"only"});
  ASSERT_TRUE(document.DeleteLine(1));
  EXPECT_EQ(document.LineCount(), 1);
  EXPECT_EQ(document.GetText(1), "");
  EXPECT_EQ(document.RecordCount(), 0u);
}

// The table holds 2500 slots and slot 2500 never gets a record: a full document refuses
// insertions instead of writing past the table, and its lines stay as they were.
TEST(FilesBbsDocumentTest, FullDocumentRefusesInsertion) {
  FilesBbsDocument document;
  document.ResetDocument();
  for (int i = 1; i <= kMaxEditLines; ++i) ASSERT_TRUE(document.AppendLine("line " + std::to_string(i)));
  EXPECT_FALSE(document.AppendLine("one more"));
  document.Modified = false;
  EXPECT_FALSE(document.InsertLine(1));
  EXPECT_FALSE(document.InsertLine(kMaxEditLines + 1));
  EXPECT_FALSE(document.Modified);
  EXPECT_EQ(document.LineCount(), kMaxEditLines);
  EXPECT_EQ(document.GetText(1), "line 1");
  EXPECT_EQ(document.GetText(kMaxEditLines), "line 2499");

  // A list run counts one empty line more; line 2500 reads empty and cannot be written.
  ASSERT_TRUE(document.ExtendTo(kMaxLines));
  EXPECT_FALSE(document.ExtendTo(kMaxLines + 1));
  document.SetText(kMaxLines, "x");
  document.SetTagged(kMaxLines, true);
  EXPECT_EQ(document.GetText(kMaxLines), "");
  EXPECT_FALSE(document.HasOwnRecord(kMaxLines));
  EXPECT_FALSE(document.InsertLine(1));
  ASSERT_TRUE(document.DeleteLine(1));
  EXPECT_EQ(document.GetText(kMaxEditLines), "");
  EXPECT_EQ(document.GetText(kMaxEditLines - 1), "line 2499");
}

TEST(FilesBbsDocumentTest, TruncatedLinesDoNotComeBack) {
  FilesBbsDocument document;
  Fill(document, {"a", "b", "stale"});
  document.TruncateTo(2);
  ASSERT_TRUE(document.ExtendTo(3));
  EXPECT_EQ(document.GetText(3), "");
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
