// The list run beyond its golden output: the scanning and progress windows, lists that cannot
// be created, statistics files and logs that fail, unreadable files.bbs, runs without the
// total list, interactive runs without a log.
#include "lists/list_run.h"

#include <gtest/gtest.h>

#include "platform/fault_injection.h"
#include "tests/lists/golden_file.h"
#include "tests/lists/list_board_fixture.h"
#include "tests/lists/list_test_support.h"

namespace kalmo {
namespace {

using testing::CompareWithGolden;
using testing::FixtureBoard;
using testing::GoldenBytes;
using testing::GoldenPath;

bool SameCells(const toolkit::Screen& a, const toolkit::Screen& b) {
  for (int row = 1; row <= a.Rows(); ++row)
    for (int column = 1; column <= a.Columns(); ++column)
      if (!(a.at(column, row) == b.at(column, row))) return false;
  return true;
}

// The last screen shown while the scanning window was open.
const toolkit::Screen* LastScanningScreen(const toolkit::HeadlessBackend& backend) {
  const std::string title = "\xB4 Scanning areas and creating list \xC3";
  const toolkit::Screen* shown = nullptr;
  for (const toolkit::Screen& screen : backend.Screens())
    if (screen.RowText(3).find(title) != std::string::npos) shown = &screen;
  return shown;
}

constexpr std::string_view kOldLog =
    "\r\n----------  Mon 18 Dec 95, Kalmo 1.96\r\n> 03.00.00 End, Kalmo 1.96\r\n";

class ListRun : public ::testing::Test {
 protected:
  ~ListRun() override { platform::ClearFaults(); }
  KalmoApp& app() { return board.App().app; }
  toolkit::HeadlessBackend& backend() { return board.App().backend; }
  void Batch(bool total, bool news, bool condensed) {
    app().options.makeTotal = total;
    app().options.makeNews = news;
    app().options.makeCondensed = condensed;
    ASSERT_TRUE(CreateFileListsBatch(app()));
  }
  std::string Golden(std::string_view name) {
    return GoldenBytes(GoldenPath("board/" + std::string(name)));
  }
  void ExpectGolden(std::string_view name) {
    EXPECT_EQ(CompareWithGolden(board.Read("LISTS/" + std::string(name)), Golden(name)), "")
        << name;
  }
  // The entries of this run's log block, without their time stamps.
  std::vector<std::string> LogEntries() {
    std::vector<std::string> entries;
    std::string log = board.Read("LISTS/KALMO.LOG");
    EXPECT_TRUE(log.starts_with(kOldLog));
    for (const std::string& line : testing::CrLfLines(log.substr(kOldLog.size())))
      if (line.starts_with("> 14.03.07 ")) entries.push_back(line.substr(11));
    return entries;
  }
  bool Logged(std::string_view text) {
    for (const std::string& entry : LogEntries())
      if (entry == text) return true;
    return false;
  }
  FixtureBoard board;
};

TEST_F(ListRun, NothingAskedForDoesNothing) {
  EXPECT_FALSE(CreateFileListsBatch(app()));
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG"), kOldLog);
  EXPECT_FALSE(testing::FileExists(board.Native("LISTS/ALLFILES.TXT")));
  EXPECT_EQ(backend().PresentCount(), 0);
}

// What the screen showed while the run went on, and that it is as before afterwards.
TEST_F(ListRun, ProgressAndScanningWindows) {
  toolkit::Screen before = board.App().console.screen();
  backend().RecordScreens(true);
  Batch(true, false, true);
  const toolkit::Screen* shown = LastScanningScreen(backend());
  ASSERT_NE(shown, nullptr);
  const toolkit::Screen& last = *shown;
  auto text = [&](int column, int row, int length) { return last.Text(column, row, length); };
  // The progress window: columns 54-78, rows 2-8, texts from window column 3.
  EXPECT_EQ(text(57, 3, 20), "Creating filelist(s)");
  EXPECT_EQ(text(57, 5, 13), "\xFB Total files");
  EXPECT_EQ(text(57, 6, 11), "  New files");
  EXPECT_EQ(text(57, 7, 17), "\xFB Condensed files");
  // The scanning window: columns 2-53, rows 3-22, its title in the top frame, one listed
  // area per line from the first area of the list on.
  EXPECT_EQ(text(2, 3, 1), "\xDA");
  EXPECT_EQ(text(53, 22, 1), "\xD9");
  const char* const names[] = {"General Utilities", "Text Files, Documents, Magazines and Manuals",
                               "Future Dates", "News Window Edges", "Password Protected",
                               "Tiny One", "Tiny Two", "Empty List File", "No List File",
                               "The Largest Listed Area", "One Line Too Many"};
  int row = 4;
  for (std::string_view name : names) {
    EXPECT_EQ(text(3, row, static_cast<int>(name.size())), name) << "row " << row;
    ++row;
  }
  EXPECT_EQ(last.at(3, 4).attr, app().Colour(Colour::MenuNormal));
  EXPECT_EQ(last.at(2, 3).attr, app().Colour(Colour::MenuBorder));
  EXPECT_TRUE(SameCells(board.App().console.screen(), before));
}

// The terminal grows while the run shows its windows: the scanning window stretches to the
// new ScreenRows - 3, the progress window stays as it was.
TEST_F(ListRun, WindowsFollowAResizeDuringTheRun) {
  app().console.SetRowsRule([](int rows) { return rows; });
  backend().QueueResize(80, 40);
  backend().RecordScreens(true);
  Batch(true, false, false);
  const toolkit::Screen* shown = LastScanningScreen(backend());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->Rows(), 40);
  EXPECT_EQ(shown->Text(53, 37, 1), "\xD9");
  EXPECT_EQ(shown->Text(57, 3, 20), "Creating filelist(s)");
  EXPECT_EQ(shown->Text(3, 4, 17), "General Utilities");
  EXPECT_EQ(shown->Text(3, 14, 17), "One Line Too Many");
}

TEST_F(ListRun, InteractiveRunWritesNoLog) {
  CreateFileLists(app(), true, true, true);
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG"), kOldLog);
  for (const char* name : {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.AVT",
                           "AREAS.ASC", "DIRLIST.TXT", "MISSING.TXT"})
    ExpectGolden(name);
}

// Without the total list there is no directory list, report or statistics.
TEST_F(ListRun, NewsAndCondensedOnly) {
  Batch(false, true, true);
  ExpectGolden("NEWFILES.TXT");
  ExpectGolden("CONDENSE.TXT");
  for (const char* name : {"ALLFILES.TXT", "DIRLIST.TXT", "MISSING.TXT", "BESTDL.ASC", "AREAS.ASC"})
    EXPECT_FALSE(testing::FileExists(board.Native(std::string("LISTS/") + name))) << name;
  EXPECT_TRUE(Logged("Using Kalmo standard header."));
  EXPECT_FALSE(Logged("Creating Total filelist : C:\\LISTS\\ALLFILES.TXT"));
}

// A news list with no new file: its header, its footer, totals of nothing and the credit box.
TEST_F(ListRun, NewsListWithoutNewFiles) {
  testing::WriteFile(board.Native("TEXT/NEWSHEAD.TXT"), "News of ~D\r\n");
  testing::WriteFile(board.Native("TEXT/NEWSFOOT.TXT"), "That was all\r\n");
  app().setup.SetText(Setting::HeaderOfNewsList, "C:\\TEXT\\NEWSHEAD.TXT");
  app().setup.SetText(Setting::FooterOfNewsList, "C:\\TEXT\\NEWSFOOT.TXT");
  platform::FixedClock later(testing::Day(1996, 6, 1, 8, 0));
  platform::InstallClock(&later);
  CreateFileLists(app(), false, true, false);
  platform::InstallClock(nullptr);
  std::string expected =
      "News of 01-06-96\r\nThat was all\r\n"
      "          Total Number of Files :         0  Total Size :       0 MByte\r\n";
  std::string credit = Golden("NEWFILES.TXT");
  expected += credit.substr(credit.size() - 3 * 79);
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/NEWFILES.TXT"), expected), "");
}

// A list that cannot be created ends the run: the window says so with the bell and a second's
// pause, the log says why, and nothing more is written.
TEST(ListRunFaults, ListThatCannotBeCreated) {
  struct Case {
    const char* what;
    Setting setting;
    const char* name;
    platform::FaultRule fault;
    const char* logged;
  } cases[] = {
      {"blank total list name", Setting::TotalListName, "  ", {.op = platform::FileOp::Open, .pathContains = "NOTHING"},
       "Error : 3 when creating :   "},
      {"missing directory", Setting::NewsListName, "C:\\NODIR\\NEWS.TXT",
       {.op = platform::FileOp::Open, .pathContains = "NOTHING"},
       "Error : 3 when creating : C:\\NODIR\\NEWS.TXT"},
      {"access denied", Setting::CondensedListName, "C:\\LISTS\\CONDENSE.TXT",
       {.op = platform::FileOp::Create, .pathContains = "CONDENSE.TXT", .times = -1,
        .error = platform::kDosAccessDenied},
       "Error : 5 when creating : C:\\LISTS\\CONDENSE.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureBoard fresh;
    KalmoApp& app = fresh.App().app;
    app.setup.SetText(c.setting, c.name);
    platform::InjectFault(c.fault);
    fresh.App().backend.RecordScreens(true);
    app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
    ASSERT_TRUE(CreateFileListsBatch(app));
    platform::ClearFaults();

    std::string log = fresh.Read("LISTS/KALMO.LOG");
    EXPECT_NE(log.find("> 14.03.07 " + std::string(c.logged) + "\r\n> 14.03.07 End, Kalmo 1.96\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Total List"), std::string::npos);
    const toolkit::Screen* screen = LastScanningScreen(fresh.App().backend);
    ASSERT_NE(screen, nullptr);
    bool shown = false;
    for (int row = 4; row <= 21; ++row)
      shown |= screen->Text(3, row, 50).starts_with(" \xFE Couldn't Create " +
                                                    std::string(c.name).substr(0, 30));
    EXPECT_TRUE(shown);
    const auto& delays = fresh.App().backend.Delays();
    EXPECT_NE(std::find(delays.begin(), delays.end(), 1000), delays.end());
    EXPECT_FALSE(fresh.App().backend.Tones().empty());
    // Lists made before the failure hold what was written up to it, and nothing else.
    if (c.setting != Setting::TotalListName) {
      EXPECT_EQ(fresh.Read("LISTS/ALLFILES.TXT"), "");
    }
  }
}

// A statistics file that cannot be made is left out; everything else is complete.
TEST_F(ListRun, StatisticsFileThatCannotBeCreated) {
  app().setup.SetText(Setting::BestDownloadAnsi, "C:\\NODIR\\BESTDL.ANS");
  platform::InjectFault({.op = platform::FileOp::Create, .pathContains = "AREAS.AVT", .times = -1,
                         .error = platform::kDosAccessDenied});
  Batch(true, true, true);
  EXPECT_TRUE(Logged("Error : 3 when Creating : C:\\NODIR\\BESTDL.ANS"));
  EXPECT_TRUE(Logged("Error : 5 when Creating : C:\\LISTS\\AREAS.AVT"));
  EXPECT_FALSE(testing::FileExists(board.Native("LISTS/AREAS.AVT")));
  for (const char* name : {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC",
                           "BESTDL.AVT", "AREAS.ASC", "AREAS.ANS", "DIRLIST.TXT", "MISSING.TXT"})
    ExpectGolden(name);
}

// An area whose files.bbs cannot be opened or read is in no list and no statistic.
TEST(ListRunFaults, UnreadableFilesBbs) {
  struct Case {
    platform::FileOp op;
    const char* logged;
  } cases[] = {
      {platform::FileOp::Open, "Error : 5, Couldn't find (or access) : C:\\FILES\\TINY2\\FILES.BBS"},
      {platform::FileOp::Read, "Error : 30, Couldn't find (or access) : C:\\FILES\\TINY2\\FILES.BBS"},
  };
  for (const Case& c : cases) {
    FixtureBoard fresh;
    platform::InjectFault({.op = c.op, .pathContains = "TINY2\\FILES.BBS", .times = -1,
                           .error = c.op == platform::FileOp::Open ? platform::kDosAccessDenied
                                                                    : platform::kDosReadFault});
    KalmoApp& app = fresh.App().app;
    app.options.makeTotal = true;
    ASSERT_TRUE(CreateFileListsBatch(app));
    platform::ClearFaults();
    std::string log = fresh.Read("LISTS/KALMO.LOG");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find("Total List 24 Files, 12 MByte"), std::string::npos) << log;
    std::string list = fresh.Read("LISTS/ALLFILES.TXT");
    EXPECT_EQ(list.find("Tiny Two"), std::string::npos);
    EXPECT_NE(list.find("Tiny One"), std::string::npos);
    EXPECT_EQ(fresh.Read("LISTS/AREAS.ASC").find("Tiny Two"), std::string::npos);
  }
}

// A log that cannot be opened leaves the run without a log; the existing file is untouched.
TEST_F(ListRun, LogThatCannotBeOpened) {
  platform::InjectFault({.op = platform::FileOp::Open, .pathContains = "KALMO.LOG", .times = -1,
                         .error = platform::kDosAccessDenied});
  Batch(true, true, true);
  platform::ClearFaults();
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG"), kOldLog);
  for (const char* name : {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC", "AREAS.ANS"})
    ExpectGolden(name);
}

TEST(ListRunFaults, BlankLogNameAndMissingLogDirectory) {
  for (const char* name : {"", "C:\\NODIR\\KALMO.LOG"}) {
    FixtureBoard fresh;
    fresh.App().app.setup.SetText(Setting::NameOfLogfile, name);
    fresh.App().app.options.makeTotal = true;
    ASSERT_TRUE(CreateFileListsBatch(fresh.App().app));
    EXPECT_EQ(fresh.Read("LISTS/KALMO.LOG"), kOldLog);
    EXPECT_FALSE(testing::FileExists(fresh.Native("NODIR")));
    EXPECT_EQ(CompareWithGolden(fresh.Read("LISTS/ALLFILES.TXT"),
                                GoldenBytes(GoldenPath("board/ALLFILES.TXT"))),
              "");
  }
}

// A report that cannot be closed says so in the log.
TEST_F(ListRun, MissingReportThatCannotBeClosed) {
  platform::InjectFault({.op = platform::FileOp::Close, .pathContains = "MISSING.TXT",
                         .error = platform::kDosAccessDenied});
  Batch(true, false, false);
  EXPECT_TRUE(Logged("Error : 5 when closing : C:\\LISTS\\MISSING.TXT"));
  ExpectGolden("ALLFILES.TXT");
}

// A stored "Indent to Column" outside 2..77 is taken as 32.
TEST_F(ListRun, IndentOutOfRange) {
  app().setup.SetNumber(Setting::IndentToColumn, 90);
  CreateFileLists(app(), true, false, false);
  ExpectGolden("ALLFILES.TXT");
}

// Without a readable area database the run makes no list at all: last night's lists stay as
// they were instead of being replaced by empty ones, and the log says why.
TEST_F(ListRun, AreaDatabaseUnreadableLeavesTheListsAlone) {
  testing::WriteFile(board.Native("LISTS/ALLFILES.TXT"), "yesterday's list\r\n");
  app().setup.SetText(Setting::PathToBbsFiles, "C:\\NOBBS\\");
  Batch(true, false, false);
  EXPECT_EQ(board.Read("LISTS/ALLFILES.TXT"), "yesterday's list\r\n");
  EXPECT_TRUE(Logged("Error reading BBS area information, no lists were made"));
  EXPECT_FALSE(Logged("Total List"));
}

}  // namespace
}  // namespace kalmo
