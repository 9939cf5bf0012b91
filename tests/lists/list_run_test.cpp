// The list run beyond its golden output: the scanning and progress windows, lists that cannot
// be created, statistics files and logs that fail, unreadable files.bbs, runs without the
// total list, interactive runs without a log.
#include "lists/list_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <filesystem>

#include "platform/fault_injection.h"
#include "platform/stop_signals.h"
#include "tests/listformat/list_test_support.h"
#include "tests/lists/golden_file.h"
#include "tests/lists/list_board_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/screen_glyphs.h"

namespace kalmo {
namespace {

using testing::TestApp;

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

// Whether a line of the scanning window, as last shown, starts with text.
bool ScanningWindowShowed(const toolkit::HeadlessBackend& backend, const std::string& text) {
  const toolkit::Screen* screen = LastScanningScreen(backend);
  if (screen == nullptr) return false;
  for (int row = 4; row <= 21; ++row)
    if (screen->Text(3, row, 50).starts_with(text)) return true;
  return false;
}

constexpr std::string_view kOldLog =
    "\r\n----------  Mon 18 Dec 95, Kalmo 1.96\r\n> 03.00.00 End, Kalmo 1.96\r\n";

class ListRun : public ::testing::Test {
 protected:
  ~ListRun() override { platform::ClearFaults(); }
  TestApp& app() { return board.App(); }
  toolkit::HeadlessBackend& backend() { return board.App().backend; }
  // A batch run; its exit status.
  int Batch(bool total, bool news, bool condensed) {
    app().options.makeTotal = total;
    app().options.makeNews = news;
    app().options.makeCondensed = condensed;
    int status = -1;
    EXPECT_TRUE(CreateFileListsBatch(app().ui, app().areas, app().batchLog, app().options, &status));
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
  EXPECT_FALSE(CreateFileListsBatch(app().ui, app().areas, app().batchLog, app().options));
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
                               "The Largest Listed Area", "Past The Old Limit"};
  int row = 4;
  for (std::string_view name : names) {
    EXPECT_EQ(text(3, row, static_cast<int>(name.size())), name) << "row " << row;
    ++row;
  }
  EXPECT_EQ(last.at(3, 4).attr, app().ui.Colour(Colour::MenuNormal));
  EXPECT_EQ(last.at(2, 3).attr, app().ui.Colour(Colour::MenuBorder));
  // The √ marks and the frames are the screen's own drawing (√ is a letter in code page 850).
  EXPECT_EQ(testing::TextCellsAbove127(last), "");
  EXPECT_TRUE(SameCells(board.App().console.screen(), before));
}

// The terminal grows while the run shows its windows: the scanning window stretches to the
// new ScreenRows - 3, the progress window stays as it was.
TEST_F(ListRun, WindowsFollowAResizeDuringTheRun) {
  app().ui.console.SetRowsRule([](int rows) { return rows; });
  backend().QueueResize(80, 40);
  backend().RecordScreens(true);
  Batch(true, false, false);
  const toolkit::Screen* shown = LastScanningScreen(backend());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->Rows(), 40);
  EXPECT_EQ(shown->Text(53, 37, 1), "\xD9");
  EXPECT_EQ(shown->Text(57, 3, 20), "Creating filelist(s)");
  EXPECT_EQ(shown->Text(3, 4, 17), "General Utilities");
  EXPECT_EQ(shown->Text(3, 14, 18), "Past The Old Limit");
}

TEST_F(ListRun, InteractiveRunWritesNoLog) {
  CreateFileLists(app().ui, app().areas, true, true, true);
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
  CreateFileLists(app().ui, app().areas, false, true, false);
  platform::InstallClock(nullptr);
  std::string expected =
      "News of 01-06-96\r\nThat was all\r\n"
      "          Total Number of Files :         0  Total Size :       0 MByte\r\n";
  std::string credit = Golden("NEWFILES.TXT");
  expected += credit.substr(credit.size() - 3 * 79);
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/NEWFILES.TXT"), expected), "");
}

// Every file of the run.
constexpr const char* kRunFiles[] = {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC",
                                     "BESTDL.ANS",   "BESTDL.AVT",   "AREAS.ASC",    "AREAS.ANS",
                                     "AREAS.AVT",    "DIRLIST.TXT",  "MISSING.TXT"};

std::string LastNights(std::string_view name) { return "last night's " + std::string(name) + "\r\n"; }

// A list that cannot be created is left out: the window says so with the bell and a second's
// pause, the log says why, standard error says what to do, and the other lists are made
// (without the total list, nothing that is made with it). Exit status 2.
TEST(ListRunFaults, ListThatCannotBeCreated) {
  struct Case {
    const char* what;
    Setting setting;
    const char* name;
    platform::FaultRule fault;
    const char* logged;
    const char* told;                   // on standard error
    std::vector<std::string> keptLists;  // last night's still; the others as the golden run
  } cases[] = {
      {"blank total list name", Setting::TotalListName, "  ", {.op = platform::FileOp::Open, .pathContains = "NOTHING"},
       "Error : 3 (path not found) when creating :   ",
       "kalmo: the total list has no name: set \"Total list name\" in kalset (List Setup)\n",
       {"ALLFILES.TXT", "BESTDL.ASC", "BESTDL.ANS", "BESTDL.AVT", "AREAS.ASC", "AREAS.ANS", "AREAS.AVT",
        "DIRLIST.TXT", "MISSING.TXT"}},
      {"missing directory", Setting::NewsListName, "C:\\NODIR\\NEWS.TXT",
       {.op = platform::FileOp::Open, .pathContains = "NOTHING"},
       "Error : 3 (path not found) when creating : C:\\NODIR\\NEWS.TXT",
       "kalmo: the news list C:\\NODIR\\NEWS.TXT cannot be created: 3 (path not found): create the "
       "directory C:\\NODIR\\, or change \"News list name\" in kalset\n",
       {"NEWFILES.TXT"}},
      {"access denied", Setting::CondensedListName, "C:\\LISTS\\CONDENSE.TXT",
       {.op = platform::FileOp::Create, .pathContains = "CONDENSE.TXT", .times = -1,
        .error = platform::kDosAccessDenied},
       "Error : 5 (access denied) when creating : C:\\LISTS\\CONDENSE.TXT",
       "kalmo: the condensed list C:\\LISTS\\CONDENSE.TXT cannot be created: 5 (access denied): let "
       "the user kalmo runs as write in C:\\LISTS\\\n",
       {"CONDENSE.TXT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureBoard fresh;
    fresh.ListOnlyReadableAreas();
    for (const char* name : kRunFiles) testing::WriteFile(fresh.Native("LISTS/" + std::string(name)), LastNights(name));
    TestApp& app = fresh.App();
    app.setup.SetText(c.setting, c.name);
    platform::InjectFault(c.fault);
    fresh.App().backend.RecordScreens(true);
    app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
    int status = -1;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options, &status));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
    platform::ClearFaults();
    EXPECT_EQ(status, 2);

    std::string log = fresh.Read("LISTS/KALMO.LOG");
    EXPECT_NE(log.find("> 14.03.07 " + std::string(c.logged) + "\r\n"), std::string::npos) << log;
    EXPECT_TRUE(ScanningWindowShowed(fresh.App().backend,
                                     " \xFE Couldn't Create " + std::string(c.name).substr(0, 30)));
    const toolkit::Screen* screen = LastScanningScreen(fresh.App().backend);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(testing::TextCellsAbove127(*screen), "");  // the \xFE is drawing, not text
    const auto& delays = fresh.App().backend.Delays();
    EXPECT_NE(std::find(delays.begin(), delays.end(), 1000), delays.end());
    EXPECT_FALSE(fresh.App().backend.Tones().empty());
    for (const char* name : kRunFiles) {
      const std::string file = fresh.Read("LISTS/" + std::string(name));
      if (std::find(c.keptLists.begin(), c.keptLists.end(), name) != c.keptLists.end()) {
        EXPECT_EQ(file, LastNights(name)) << name;
      } else {
        EXPECT_EQ(CompareWithGolden(file, GoldenBytes(GoldenPath("board/" + std::string(name)))), "") << name;
      }
    }
  }
}

// A statistics file that cannot be made is left out; everything else is complete.
TEST_F(ListRun, StatisticsFileThatCannotBeCreated) {
  app().setup.SetText(Setting::BestDownloadAnsi, "C:\\NODIR\\BESTDL.ANS");
  platform::InjectFault({.op = platform::FileOp::Create, .pathContains = "AREAS.AVT", .times = -1,
                         .error = platform::kDosAccessDenied});
  Batch(true, true, true);
  EXPECT_TRUE(Logged("Error : 3 (path not found) when Creating : C:\\NODIR\\BESTDL.ANS"));
  EXPECT_TRUE(Logged("Error : 5 (access denied) when Creating : C:\\LISTS\\AREAS.AVT"));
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
      {platform::FileOp::Open, "Error : 5 (access denied), Couldn't find (or access) : C:\\FILES\\TINY2\\FILES.BBS"},
      {platform::FileOp::Read, "Error : 30 (read fault), Couldn't find (or access) : C:\\FILES\\TINY2\\FILES.BBS"},
  };
  for (const Case& c : cases) {
    FixtureBoard fresh;
    platform::InjectFault({.op = c.op, .pathContains = "TINY2\\FILES.BBS", .times = -1,
                           .error = c.op == platform::FileOp::Open ? platform::kDosAccessDenied
                                                                    : platform::kDosReadFault});
    TestApp& app = fresh.App();
    app.options.makeTotal = true;
    ASSERT_TRUE(CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options));
    platform::ClearFaults();
    std::string log = fresh.Read("LISTS/KALMO.LOG");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find("Total List 25 Files, 12 MByte"), std::string::npos) << log;
    std::string list = fresh.Read("LISTS/ALLFILES.TXT");
    EXPECT_EQ(list.find("Tiny Two"), std::string::npos);
    EXPECT_NE(list.find("Tiny One"), std::string::npos);
    EXPECT_EQ(fresh.Read("LISTS/AREAS.ASC").find("Tiny Two"), std::string::npos);
  }
}

// A log that cannot be opened leaves the existing file untouched; what the log would have
// said goes to standard error, for cron to mail.
TEST_F(ListRun, LogThatCannotBeOpenedGoesToStandardError) {
  board.ListOnlyReadableAreas();  // nothing else on standard error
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
    fresh.App().setup.SetText(Setting::NameOfLogfile, name);
    fresh.App().options.makeTotal = true;
    ASSERT_TRUE(CreateFileListsBatch(fresh.App().ui, fresh.App().areas, fresh.App().batchLog, fresh.App().options));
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
  EXPECT_TRUE(Logged("Error : 5 (access denied) when closing : C:\\LISTS\\MISSING.TXT"));
  ExpectGolden("ALLFILES.TXT");
}

// A stored "Indent to Column" outside 2..77 is taken as 32.
TEST_F(ListRun, IndentOutOfRange) {
  app().setup.SetNumber(Setting::IndentToColumn, 90);
  CreateFileLists(app().ui, app().areas, true, false, false);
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
    EXPECT_TRUE(Logged("Error : 39 (disk full) when writing : C:\\LISTS\\" + std::string(name))) << name;
  EXPECT_TRUE(Logged("Error : 39 (disk full) when closing : C:\\LISTS\\MISSING.TXT"));
  EXPECT_TRUE(Logged("Condensed List 26 Files, 12 MByte"));
  for (const std::string& entry : LogEntries()) EXPECT_FALSE(entry.starts_with("Total List")) << entry;
  EXPECT_TRUE(ScanningWindowShowed(backend(), " \xFE Couldn't Write C:\\LISTS\\ALLFILES.TXT"));
  // Nothing but the run's files and the log in the directory: no temporary file is left.
  size_t names = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(board.Native("LISTS"))) ++names;
  EXPECT_EQ(names, std::size(kRunFiles) + 1);
}

// The files of a run are put in place together, so that the waits for the disk are paid once:
// every file is flushed before the first takes its name, and the directory is flushed once,
// after the last rename.
TEST_F(ListRun, FilesAreCommittedTogether) {
  std::string order;  // S a flush, R a rename
  for (platform::FileOp op : {platform::FileOp::Sync, platform::FileOp::Rename})
    platform::InjectFault({.op = op, .pathContains = "LISTS\\", .times = -1, .error = platform::kDosOk,
                           .action = [&order, op] { order += op == platform::FileOp::Sync ? 'S' : 'R'; }});
  Batch(true, true, true);
  platform::ClearFaults();
  EXPECT_EQ(order, std::string(std::size(kRunFiles), 'S') + std::string(std::size(kRunFiles), 'R') + "S");
}

// A batch run of all three lists in a child (whose limits and signal handling are its own),
// once prepare has set the child up; its exit status is the run's (99 when prepare failed).
testing::ChildResult BatchInChild(TestApp& app, const std::function<bool()>& prepare) {
  return testing::RunInChild(
      [&] {
        if (!prepare()) return 99;
        app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
        int status = -1;
        CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options, &status);
        return status;
      },
      std::chrono::seconds(60));
}

// The same with the kernel saying no: past the file size limit (SIGXFSZ ignored) a write fails
// with EFBIG, which is a full disk. In a child, whose limit is its own.
TEST(ListRunFaults, FileSizeLimitIsAFullDiskToo) {
  FixtureBoard board;
  for (const char* name : kRunFiles) testing::WriteFile(board.Native("LISTS/" + std::string(name)), LastNights(name));
  TestApp& app = board.App();
  testing::ChildResult child = BatchInChild(app, [] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{6000, 6000};  // the total and the condensed list are larger, the rest not
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  ASSERT_TRUE(child.finished);
  EXPECT_EQ(child.exitStatus, 2);
  EXPECT_EQ(board.Read("LISTS/ALLFILES.TXT"), LastNights("ALLFILES.TXT"));
  EXPECT_EQ(board.Read("LISTS/CONDENSE.TXT"), LastNights("CONDENSE.TXT"));
  EXPECT_EQ(CompareWithGolden(board.Read("LISTS/NEWFILES.TXT"), GoldenBytes(GoldenPath("board/NEWFILES.TXT"))), "");
  const std::string log = board.Read("LISTS/KALMO.LOG");
  EXPECT_NE(log.find("> 14.03.07 Error : 39 (disk full) when writing : C:\\LISTS\\ALLFILES.TXT\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("> 14.03.07 Error : 39 (disk full) when writing : C:\\LISTS\\CONDENSE.TXT\r\n"), std::string::npos) << log;
}

// The exit status of a batch run and what standard error says: 0 and nothing when everything
// asked for was written, 1 when no list could be made, 2 when some lists or reports failed.
// (The areas that cannot be read are in tests/programs/batch_run_test.cpp.)
TEST(ListRunFaults, BatchExitStatusAndStandardError) {
  const struct {
    const char* what;
    Setting setting;
    const char* value;
    std::vector<std::string> fullLists;  // lists on a disk that is full for them
    int status;
    std::string told;
  } cases[] = {
      {"everything written", Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG", {}, 0, ""},
      {"area database unreadable", Setting::PathToBbsFiles, "C:\\NOBBS\\", {}, 1,
       "kalmo: the BBS's area database cannot be read: C:\\NOBBS\\FILECFG.DAT : 3 (path not found): "
       "check \"BBS System\" and \"Path to BBS files\" in kalset\n"},
      {"list directory missing", Setting::TotalListName, "C:\\NODIR\\ALLFILES.TXT", {}, 2,
       "kalmo: the total list C:\\NODIR\\ALLFILES.TXT cannot be created: 3 (path not found): create the "
       "directory C:\\NODIR\\, or change \"Total list name\" in kalset\n"},
      {"no list can be written", Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG",
       {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT"}, 1,
       "kalmo: the total list C:\\LISTS\\ALLFILES.TXT could not be written, the old one stays: 39 (disk "
       "full): make room on the disk\n"
       "kalmo: the condensed list C:\\LISTS\\CONDENSE.TXT could not be written, the old one stays: 39 "
       "(disk full): make room on the disk\n"
       "kalmo: the news list C:\\LISTS\\NEWFILES.TXT could not be written, the old one stays: 39 (disk "
       "full): make room on the disk\n"},
      {"one list cannot be written", Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG", {"NEWFILES.TXT"}, 2,
       "kalmo: the news list C:\\LISTS\\NEWFILES.TXT could not be written, the old one stays: 39 (disk "
       "full): make room on the disk\n"},
      {"a statistics file cannot be made", Setting::BestDownloadAnsi, "C:\\NODIR\\BESTDL.ANS", {}, 2,
       "kalmo: the statistics files, area directory list or missing-files report could not all be made "
       "(the log C:\\LISTS\\KALMO.LOG says which)\n"},
      {"a list asked for has no name", Setting::NewsListName, "", {}, 2,
       "kalmo: the news list has no name: set \"News list name\" in kalset (List Setup)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureBoard board;
    board.ListOnlyReadableAreas();
    TestApp& app = board.App();
    app.setup.SetText(c.setting, c.value);
    for (const std::string& name : c.fullLists)
      platform::InjectFault({.op = platform::FileOp::Write, .pathContains = "LISTS\\" + name, .times = -1,
                             .error = platform::kDosDiskFull});
    app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
    int status = -1;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options, &status));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
    platform::ClearFaults();
    EXPECT_EQ(status, c.status);
  }
}

// The names in the lists directory.
std::vector<std::string> ListsDirectory(const FixtureBoard& board) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(board.Native("LISTS")))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// SIGTERM, SIGINT or SIGHUP in the middle of a batch run (here: as area 8 is read): the run
// gives up at once, no temporary file is left, last night's lists stay (the area directory
// list, complete before the first area, is new), the log and standard error say so, and the
// status is 128 + the signal. In a child, whose signal handling is its own.
TEST(ListRunSignals, AStopSignalEndsTheRunCleanly) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    FixtureBoard board;
    for (const char* name : kRunFiles) testing::WriteFile(board.Native("LISTS/" + std::string(name)), LastNights(name));
    const std::vector<std::string> before = ListsDirectory(board);
    const std::string told = board.Native("stderr.txt");
    TestApp& app = board.App();
    testing::ChildResult child = BatchInChild(app, [&] {
      std::freopen(told.c_str(), "w", stderr);
      platform::InjectFault({.op = platform::FileOp::Open, .pathContains = "TINY1\\FILES.BBS",
                             .error = platform::kDosOk, .action = [signal] { raise(signal); }});
      return true;
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.exitStatus, 128 + signal);
    EXPECT_EQ(ListsDirectory(board), before);
    for (const char* name : kRunFiles) {
      const std::string file = board.Read("LISTS/" + std::string(name));
      if (std::string_view(name) == "DIRLIST.TXT") {
        EXPECT_EQ(CompareWithGolden(file, GoldenBytes(GoldenPath("board/DIRLIST.TXT"))), "");
      } else {
        EXPECT_EQ(file, LastNights(name)) << name;
      }
    }
    const std::string name = platform::StopSignalName(signal);
    EXPECT_TRUE(board.Read("LISTS/KALMO.LOG")
                    .ends_with("> 14.03.07 Interrupted by " + name +
                               ", the lists were not replaced\r\n> 14.03.07 End, Kalmo 1.96\r\n"));
    EXPECT_EQ(board.Read("stderr.txt"), "kalmo: interrupted by " + name + ": the lists were not replaced\n");
  }
}

// Inside a large area the run looks at the signal every few hundred files: it does not read
// the rest of a directory of thousands first.
TEST(ListRunSignals, ALargeAreaIsGivenUpOnTheWay) {
  FixtureBoard board;
  for (int i = 0; i < 2000; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "C:\\FILES\\UTIL\\F%07d.ZIP", i);
    testing::PutSizedFile(name, 0, testing::Day(1995, 12, 1));
  }
  TestApp& app = board.App();
  testing::ChildResult child = testing::RunInChild(
      [&] {
        std::freopen("/dev/null", "w", stderr);
        int searched = 0;
        platform::InjectFault({.op = platform::FileOp::FindNext, .pathContains = "FILES\\UTIL\\", .times = -1,
                               .error = platform::kDosOk, .action = [&searched] {
                                 if (++searched == 10) raise(SIGTERM);
                               }});
        app.options.makeTotal = true;
        int status = -1;
        CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options, &status);
        return status == 128 + SIGTERM && searched < 300 ? 0 : 1;
      },
      std::chrono::seconds(60));
  ASSERT_TRUE(child.finished);
  EXPECT_EQ(child.exitStatus, 0);
}

// Not one area of the lists readable: the window says so before it closes, no list is
// replaced, and the run ends with 1 -- also on the keyboard, where nobody reads the log.
TEST_F(ListRun, NoAreaReadableKeepsLastNightsLists) {
  unsetenv("KALMO_DRIVE_E");
  board.PutAreasOnDrive({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 'E');
  for (const char* name : {"ALLFILES.TXT", "NEWFILES.TXT"})
    testing::WriteFile(board.Native("LISTS/" + std::string(name)), LastNights(name));
  backend().RecordScreens(true);
  EXPECT_EQ(CreateFileLists(app().ui, app().areas, true, true, false), ListRunOutcome::NoneWritten);
  for (const char* name : {"ALLFILES.TXT", "NEWFILES.TXT"})
    EXPECT_EQ(board.Read("LISTS/" + std::string(name)), LastNights(name));
  EXPECT_TRUE(ScanningWindowShowed(backend(), " \xFE Couldn't read any area, lists kept"));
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
  board.App().settings.settingsDirectory = board.Native("OTHER/");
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
