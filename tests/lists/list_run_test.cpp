// The list run beyond its golden output: the scanning and progress windows, lists that cannot
// be created, statistics files and logs that fail, unreadable files.bbs, runs without the
// total list, interactive runs without a log.
#include "lists/list_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "platform/fault_injection.h"
#include "tests/support/child_process.h"
#include "tests/lists/golden_file.h"
#include "tests/lists/list_board_fixture.h"
#include "tests/lists/list_test_support.h"
#include "tests/support/screen_glyphs.h"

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
  // A batch run; its exit status.
  int Batch(bool total, bool news, bool condensed) {
    app().options.makeTotal = total;
    app().options.makeNews = news;
    app().options.makeCondensed = condensed;
    int status = -1;
    EXPECT_TRUE(CreateFileListsBatch(app(), &status));
    return status;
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
  // The √ marks and the frames are the screen's own drawing (√ is a letter in code page 850).
  EXPECT_EQ(testing::TextCellsAbove127(last), "");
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
    testing::WriteFile(fresh.Native("LISTS/ALLFILES.TXT"), "last night's list\r\n");
    app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
    int status = -1;
    ASSERT_TRUE(CreateFileListsBatch(app, &status));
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
    EXPECT_EQ(testing::TextCellsAbove127(*screen), "");  // the ■
    const auto& delays = fresh.App().backend.Delays();
    EXPECT_NE(std::find(delays.begin(), delays.end(), 1000), delays.end());
    EXPECT_FALSE(fresh.App().backend.Tones().empty());
    // A list made before the failure is not put in place: last night's stays.
    EXPECT_EQ(fresh.Read("LISTS/ALLFILES.TXT"), "last night's list\r\n");
    EXPECT_EQ(status, 1);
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

// A log that cannot be opened leaves the existing file untouched; what the log would have
// said goes to standard error, for cron to mail.
TEST_F(ListRun, LogThatCannotBeOpenedGoesToStandardError) {
  platform::InjectFault({.op = platform::FileOp::Open, .pathContains = "KALMO.LOG", .times = -1,
                         .error = platform::kDosAccessDenied});
  ::testing::internal::CaptureStderr();
  Batch(true, true, true);
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  platform::ClearFaults();
  EXPECT_EQ(board.Read("LISTS/KALMO.LOG"), kOldLog);
  EXPECT_TRUE(stderrText.starts_with("\n----------  Tue 19 Dec 95, Kalmo 1.96\n")) << stderrText;
  EXPECT_NE(stderrText.find("\n> 14.03.07 Creating Total filelist : C:\\LISTS\\ALLFILES.TXT\n"),
            std::string::npos);
  EXPECT_TRUE(stderrText.ends_with("> 14.03.07 End, Kalmo 1.96\n"));
  EXPECT_EQ(stderrText.find('\r'), std::string::npos);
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


// Every file of the run.
constexpr const char* kRunFiles[] = {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC",
                                     "BESTDL.ANS",   "BESTDL.AVT",   "AREAS.ASC",    "AREAS.ANS",
                                     "AREAS.AVT",    "DIRLIST.TXT",  "MISSING.TXT"};

std::string LastNights(std::string_view name) { return "last night's " + std::string(name) + "\r\n"; }

// A full disk while the lists are written: every file that could not be written to its end is
// last night's file still, each failure is logged with its DOS error (a list's summary is not
// logged then), the window says so, and cron gets exit status 2. The rest is complete.
TEST_F(ListRun, DiskFullKeepsLastNightsFiles) {
  for (const char* name : kRunFiles) testing::WriteFile(board.Native("LISTS/" + std::string(name)), LastNights(name));
  const std::vector<std::string> failing = {"ALLFILES.TXT", "BESTDL.ANS", "AREAS.AVT", "DIRLIST.TXT", "MISSING.TXT"};
  for (const std::string& name : failing)
    platform::InjectFault({.op = platform::FileOp::Write, .pathContains = "LISTS\\" + name, .times = -1,
                           .error = platform::kDosDiskFull});
  backend().RecordScreens(true);
  EXPECT_EQ(Batch(true, true, true), 2);
  platform::ClearFaults();
  for (const char* name : kRunFiles) {
    if (std::find(failing.begin(), failing.end(), name) != failing.end()) {
      EXPECT_EQ(board.Read("LISTS/" + std::string(name)), LastNights(name)) << name;
    } else {
      ExpectGolden(name);
    }
  }
  for (const char* name : {"ALLFILES.TXT", "BESTDL.ANS", "AREAS.AVT", "DIRLIST.TXT"})
    EXPECT_TRUE(Logged("Error : 39 when writing : C:\\LISTS\\" + std::string(name))) << name;
  EXPECT_TRUE(Logged("Error : 39 when closing : C:\\LISTS\\MISSING.TXT"));
  EXPECT_TRUE(Logged("Condensed List 25 Files, 12 MByte"));
  for (const std::string& entry : LogEntries()) EXPECT_FALSE(entry.starts_with("Total List")) << entry;
  const toolkit::Screen* screen = LastScanningScreen(backend());
  ASSERT_NE(screen, nullptr);
  bool shown = false;
  for (int row = 4; row <= 21; ++row)
    shown |= screen->Text(3, row, 50).starts_with(" \xFE Couldn't Write C:\\LISTS\\ALLFILES.TXT");
  EXPECT_TRUE(shown);
  // Nothing but the run's files and the log in the directory: no temporary file is left.
  size_t names = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(board.Native("LISTS"))) ++names;
  EXPECT_EQ(names, std::size(kRunFiles) + 1);
}

// The same with the kernel saying no: past the file size limit (SIGXFSZ ignored) a write fails
// with EFBIG, which is a full disk. In a child, whose limit is its own.
TEST(ListRunFaults, FileSizeLimitIsAFullDiskToo) {
  FixtureBoard board;
  for (const char* name : kRunFiles) testing::WriteFile(board.Native("LISTS/" + std::string(name)), LastNights(name));
  KalmoApp& app = board.App().app;
  testing::ChildResult child = testing::RunInChild(
      [&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{5000, 5000};  // the total and the condensed list are larger, the rest not
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
        app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
        int status = -1;
        CreateFileListsBatch(app, &status);
        return status;
      },
      std::chrono::seconds(60));
  ASSERT_TRUE(child.finished);
  EXPECT_EQ(child.exitStatus, 2);
  EXPECT_EQ(board.Read("LISTS/ALLFILES.TXT"), LastNights("ALLFILES.TXT"));
  EXPECT_EQ(board.Read("LISTS/CONDENSE.TXT"), LastNights("CONDENSE.TXT"));
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/NEWFILES.TXT"), GoldenBytes(GoldenPath("board/NEWFILES.TXT"))), "");
  const std::string log = board.Read("LISTS/KALMO.LOG");
  EXPECT_NE(log.find("> 14.03.07 Error : 39 when writing : C:\\LISTS\\ALLFILES.TXT\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("> 14.03.07 Error : 39 when writing : C:\\LISTS\\CONDENSE.TXT\r\n"), std::string::npos) << log;
}

// The exit status of a batch run: 0 when everything asked for was written, 1 when no list
// could be made, 2 when some lists or reports failed.
TEST(ListRunFaults, BatchExitStatus) {
  const struct {
    const char* what;
    Setting setting;
    const char* value;
    std::vector<std::string> fullLists;  // lists on a disk that is full for them
    int status;
  } cases[] = {
      {"everything written", Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG", {}, 0},
      {"area database unreadable", Setting::PathToBbsFiles, "C:\\NOBBS\\", {}, 1},
      {"list directory missing", Setting::TotalListName, "C:\\NODIR\\ALLFILES.TXT", {}, 1},
      {"no list can be written", Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG",
       {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT"}, 1},
      {"one list cannot be written", Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG", {"NEWFILES.TXT"}, 2},
      {"a statistics file cannot be made", Setting::BestDownloadAnsi, "C:\\NODIR\\BESTDL.ANS", {}, 2},
      {"a list asked for has no name", Setting::NewsListName, "", {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureBoard board;
    KalmoApp& app = board.App().app;
    app.setup.SetText(c.setting, c.value);
    for (const std::string& name : c.fullLists)
      platform::InjectFault({.op = platform::FileOp::Write, .pathContains = "LISTS\\" + name, .times = -1,
                             .error = platform::kDosDiskFull});
    app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
    int status = -1;
    ASSERT_TRUE(CreateFileListsBatch(app, &status));
    platform::ClearFaults();
    EXPECT_EQ(status, c.status);
  }
}

// No area with the list flag (here: no areafile.klm at all) gives lists without areas, and the
// log says why.
TEST_F(ListRun, NoAreaMarkedForTheLists) {
  std::filesystem::remove(board.Native("areafile.klm"));
  EXPECT_EQ(Batch(true, false, false), 0);
  EXPECT_TRUE(Logged("No area is marked for the lists (no areafile.klm, or every List flag off)"));
  EXPECT_TRUE(Logged("Total List 0 Files, 0 MByte"));
}

// Settings named with /S: bring their own areafile.klm, the one kalset wrote beside them; the
// program directory's is not read then.
TEST_F(ListRun, AreaInclusionFileBesideNamedSettings) {
  std::filesystem::create_directories(board.Native("OTHER"));
  std::filesystem::rename(board.Native("areafile.klm"), board.Native("OTHER/areafile.klm"));
  testing::WriteFile(board.Native("areafile.klm"), "");
  board.App().app.settingsDirectory = board.Native("OTHER/");
  Batch(true, false, false);
  EXPECT_FALSE(Logged("No area is marked for the lists (no areafile.klm, or every List flag off)"));
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/ALLFILES.TXT"), Golden("ALLFILES.TXT")), "");
}

// A list rewritten keeps the spelling it has on disk; a new one is named as written.
TEST_F(ListRun, ListsKeepTheirSpellingOnDisk) {
  testing::WriteFile(board.Native("LISTS/allfiles.txt"), "last night\r\n");
  testing::WriteFile(board.Native("LISTS/Bestdl.Asc"), "last night\r\n");
  Batch(true, false, false);
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/allfiles.txt"), Golden("ALLFILES.TXT")), "");
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/Bestdl.Asc"), Golden("BESTDL.ASC")), "");
  EXPECT_FALSE(testing::FileExists(board.Native("LISTS/ALLFILES.TXT")));
  EXPECT_FALSE(testing::FileExists(board.Native("LISTS/BESTDL.ASC")));
  EXPECT_TRUE(testing::FileExists(board.Native("LISTS/BESTDL.ANS")));
}

}  // namespace
}  // namespace kalmo
