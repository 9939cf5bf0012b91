// The whole list run on the fixture board against golden files: every list, statistics file,
// the directory list, the missing-files report and the log, byte for byte.
#include "lists/list_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/lists/golden_file.h"
#include "tests/lists/list_board_fixture.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::TestApp;

using testing::CompareWithGolden;
using testing::FixtureBoard;
using testing::GoldenBytes;
using testing::GoldenPath;

const char* const kOutputs[] = {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC",
                                "BESTDL.ANS",   "BESTDL.AVT",   "AREAS.ASC",    "AREAS.ANS",
                                "AREAS.AVT",    "DIRLIST.TXT",  "MISSING.TXT",  "KALMO.LOG"};

void RunBatch(FixtureBoard& board, bool total, bool news, bool condensed) {
  StartupOptions& options = board.App().options;
  options.makeTotal = total;
  options.makeNews = news;
  options.makeCondensed = condensed;
  ASSERT_TRUE(CreateFileListsBatch(board.App().ui, board.App().areas, board.App().batchLog, board.App().options));
}

std::set<std::string> ListsWritten(const FixtureBoard& board) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(board.Native("LISTS")))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(ListRunGolden, EveryOutputOfTheFixtureBoard) {
  FixtureBoard board;
  RunBatch(board, true, true, true);
  for (const char* name : kOutputs) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CompareWithGolden(board.Read(std::string("LISTS/") + name),
                                GoldenBytes(GoldenPath(std::string("board/") + name))),
              "");
  }
  EXPECT_EQ(ListsWritten(board), std::set<std::string>(std::begin(kOutputs), std::end(kOutputs)));
}

// A file dated in the future is shown "Error date handling" days from today, and is new as
// long as that lies within the news window.
TEST(ListRunGolden, FutureDateMovedByErrorDateHandling) {
  FixtureBoard board;
  board.App().setup.SetNumber(Setting::ErrorDateHandling, -5);
  RunBatch(board, true, false, false);
  std::string expected = GoldenBytes(GoldenPath("board/ALLFILES.TXT"));
  const std::string today = "FUTURE.ZIP     2048 19-12-95* ";
  ASSERT_NE(expected.find(today), std::string::npos);
  expected.replace(expected.find(today), today.size(), "FUTURE.ZIP     2048 14-12-95* ");
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/ALLFILES.TXT"), expected), "");
}

// A real listing of a large FidoNet file area -- 6,249 lines, 842 files, as boards have them --
// goes into the total list whole, every line as in an area of a few lines (a list run once left
// it out as "Too many lines in Files.Bbs"). Three of its files are on disk (the first, the fourth
// and one near the end, one of them new); the rest are missing.
TEST(ListRunGolden, RealAreaOfSixThousandLines) {
  FixtureBoard board;
  board.UnlistAreas({2, 3, 4, 5, 8, 9, 10, 11, 12, 13});
  testing::WriteFile(board.Native("FILES/UTIL/FILES.BBS"),
                     testing::ReadFile(testing::RealDataDir() + "filesbbs/bfds-FILES.BBS"));
  testing::PutSizedFile("C:\\FILES\\UTIL\\2ALL.ZIP", 11258, testing::Day(1995, 12, 15));
  testing::PutSizedFile("C:\\FILES\\UTIL\\ZIP221.ZIP", 50749, testing::Day(1994, 3, 1));
  testing::PutSizedFile("C:\\FILES\\UTIL\\4DECOMP1.ZIP", 13785, testing::Day(1995, 6, 30));
  RunBatch(board, true, false, false);
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/ALLFILES.TXT"),
                              GoldenBytes(GoldenPath("realdata/bfds-ALLFILES.TXT"))),
            "");
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG").find("Too many lines"), std::string::npos);
}

// The Maximus board with "fUll Maximus areanumbers": the standard header in its wide form,
// then the operator's template, whose section is read from HEADSTART to HEADEND (a second
// HEADSTART inside it is a line like any other) or to the end of the file.
class MaximusHeaders : public ::testing::Test {
 protected:
  MaximusHeaders() : board(testing::FixtureKind::Maximus) {
    for (Setting s : {Setting::HeaderOfTotalList, Setting::FooterOfTotalList,
                      Setting::HeaderOfNewsList, Setting::FooterOfNewsList})
      app().setup.SetText(s, "");
  }
  TestApp& app() { return board.App(); }
  FixtureBoard board;
};

// A control file without a HEADSTART line gives the standard header, as a blank name does on
// the full board.
TEST_F(MaximusHeaders, WideStandardHeader) {
  testing::WriteFile(board.Native("TEXT/HEADER.CTL"), "Area ~A\r\nHEADEND\r\n");
  app().setup.SetText(Setting::AreaHeaderCtlFile, "C:\\TEXT\\HEADER.CTL");
  RunBatch(board, true, false, false);
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/ALLFILES.TXT"),
                              GoldenBytes(GoldenPath("maximus/STANDARD.TXT"))),
            "");
  EXPECT_NE(board.Read("LISTS/KALMO.LOG").find("> 14.03.07 Using Kalmo standard header.\r\n"),
            std::string::npos);
}

TEST_F(MaximusHeaders, TemplateWithEveryMetaString) {
  testing::WriteFile(board.Native("TEXT/HEADER.CTL"),
                     "This line comes before the section and is ignored\r\n"
                     "HEADSTART\r\n"
                     "Area ~# \"~A\" [~B]\r\n"
                     "~L level, ~F files of ~S KB, ~D downloads\r\n"
                     "headstart is stored like any other line here\r\n"
                     "HEADEND\r\n"
                     "After the end\r\n");
  app().setup.SetText(Setting::AreaHeaderCtlFile, "C:\\TEXT\\HEADER.CTL");
  RunBatch(board, true, true, false);
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/ALLFILES.TXT"),
                              GoldenBytes(GoldenPath("maximus/TEMPLATE.TXT"))),
            "");
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/NEWFILES.TXT"),
                              GoldenBytes(GoldenPath("maximus/TEMPLATE_NEWS.TXT"))),
            "");
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG").find("standard header"), std::string::npos);
}

TEST_F(MaximusHeaders, SectionWithoutHeadEnd) {
  testing::WriteFile(board.Native("TEXT/HEADER.CTL"), "  headstart\r\nOnly ~A|\r\n");
  app().setup.SetText(Setting::AreaHeaderCtlFile, "C:\\TEXT\\HEADER.CTL");
  CreateFileLists(app().ui, app().areas, true, false, false);
  std::string list = board.Read("LISTS/ALLFILES.TXT");
  EXPECT_EQ(list.substr(0, 48), "Only Maximus Utilities                       |\r\n" + std::string());
  EXPECT_NE(list.find("\r\nOnly Games For Everyone                      |\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kalmo
