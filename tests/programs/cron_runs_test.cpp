// kalmo as cron runs it -- the built program, in a session of its own without a terminal -- on
// the fixture board of the list tests: the batch runs (exit status, what standard error says,
// which lists changed, what the log keeps) and the setup check /CHECK.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/setup_file.h"
#include "tests/lists/list_board_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {
namespace {

// Runs the built kalmo as a child process on a fresh board for each table row and compares what it
// leaves behind. A row's arrange function changes the board and its settings in memory;
// SaveSettings must follow it, because the child learns the settings from KALMO.CTL. RunAsCronDoes
// then returns the exit status and both output streams. Batch runs are judged by standard error,
// the lists and the log, while the setup check is judged by standard output.
constexpr const char* kRunFiles[] = {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC",
                                     "BESTDL.ANS",   "BESTDL.AVT",   "AREAS.ASC",    "AREAS.ANS",
                                     "AREAS.AVT",    "DIRLIST.TXT",  "MISSING.TXT"};
// Same order as kRunFiles. The changed files are collected in that order and compared as vectors,
// so expected lists must keep it.
const std::vector<std::string> kEveryList(std::begin(kRunFiles), std::end(kRunFiles));

// The text holds the file's name, so a list that received another one's old content would count as
// changed.
std::string LastNights(std::string_view name) { return "last night's " + std::string(name) + "\r\n"; }

std::string Kalmo() { return BinaryDir() + "kalmo"; }

// The board with its settings in KALMO.CTL, as kalset would have saved them.
void SaveSettings(FixtureBoard& board) {
  // A failed ASSERT_EQ leaves only this function; the calling test records the failure and goes
  // on.
  ASSERT_EQ(WriteSetupFile(board.Native("KALMO.CTL"), board.App().setup, DefaultKeyTable()), platform::kDosOk);
}

// The lines of a text that start with prefix, without it.
std::vector<std::string> LinesStartingWith(const std::string& text, std::string_view prefix) {
  // An empty prefix matches every line, which the batch test uses to count them. A final "\n" adds
  // no empty line: "a\nb\n" gives "a" and "b", and so does "a\nb".
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its "\n"; start then becomes size + 1 and the loop ends.
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    if (line.starts_with(prefix)) lines.emplace_back(line.substr(prefix.size()));
    start = end + 1;
  }
  return lines;
}

// One batch run. told must match in full and in order, while logged is only looked for among the
// other lines of the log.
struct BatchCase {
  const char* what;
  std::function<void(FixtureBoard&)> arrange;
  int status;
  std::vector<std::string> told;     // standard error, line by line (without "kalmo: ")
  std::vector<std::string> changed;  // the files of the run that are not last night's any more
  std::string logged;                // a line the log holds ("" for none to look for)
};

// kalmo F N C from cron on the board as each case leaves it, last night's lists in place.
TEST(CronBatchRun, ExitStatusStandardErrorAndTheListsChanged) {
  // erase keeps the order of the remaining names, as the comparison of changed files needs.
  const std::vector<std::string> exceptNews = [] {
    std::vector<std::string> lists = kEveryList;
    lists.erase(std::find(lists.begin(), lists.end(), "NEWFILES.TXT"));
    return lists;
  }();
  // Status 0 means no complaint, 2 that lists were written but something was wrong, and 1 that the
  // lists were not replaced. In the third row all 13 areas move to drive E:, yet the message names
  // 1-5 and 8-13: areas 6 and 7 are not marked for the lists, which leaves the 11 it counts.
  const BatchCase cases[] = {
      {"every area readable", [](FixtureBoard& b) { b.ListOnlyReadableAreas(); }, 0, {}, kEveryList, ""},
      {"areas on a drive without its variable",
       [](FixtureBoard& b) {
         // Takes the areas without a readable listing out first, so that the unmapped drive is the
         // only complaint.
         b.ListOnlyReadableAreas();
         // Consecutive numbers are joined in the message: 1, 2, 3 and 9 become "areas 1-3, 9".
         b.PutAreasOnDrive({1, 2, 3, 9}, 'E');
       },
       2,
       {"drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-3, 9)"},
       kEveryList,
       "Error : 15 (invalid drive), Couldn't find (or access) : E:\\FILES\\TINY2\\FILES.BBS"},
      {"no area readable: last night's lists stay",
       [](FixtureBoard& b) { b.PutAreasOnDrive({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 'E'); },
       1,
       {"drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-5, 8-13)",
        "not one of the 11 areas marked for the lists could be read: the lists were not replaced"},
       {"DIRLIST.TXT"},  // made from the area database alone, before the first area is read
       "Error : not one of the 11 areas marked for the lists could be read, the lists were not replaced"},
      {"a zero-length files.bbs", [](FixtureBoard& b) { b.UnlistAreas({11}); }, 2,
       {"C:\\FILES\\ZERO\\FILES.BBS is empty (zero length): write its lines in kalmo, or take the area out of "
        "the lists in kalset (Areas to List) (area 10)"},
       kEveryList, "Error : files.bbs file is zero length : C:\\FILES\\ZERO\\FILES.BBS"},
      {"a list that cannot be created",
       [](FixtureBoard& b) {
         b.ListOnlyReadableAreas();
         // Only the news list points into the missing directory. The other lists are still
         // replaced, and LISTS/NEWFILES.TXT keeps last night's text.
         b.App().setup.SetText(Setting::NewsListName, "C:\\NODIR\\NEWFILES.TXT");
       },
       2,
       {"the news list C:\\NODIR\\NEWFILES.TXT cannot be created: 3 (path not found): create the directory "
        "C:\\NODIR\\, or change \"News list name\" in kalset"},
       exceptNews, "Error : 3 (path not found) when creating : C:\\NODIR\\NEWFILES.TXT"},
  };
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureBoard board;
    // Seeded before arrange and the run, so that any file still holding its own marker afterwards
    // was left alone.
    for (const char* name : kRunFiles) WriteFile(board.Native("LISTS/" + std::string(name)), LastNights(name));
    c.arrange(board);
    SaveSettings(board);
    // Drive E: is removed from the child's environment, so a mapping in the shell that starts the
    // tests cannot make those areas readable.
    const ProgramOutput run = RunAsCronDoes(Kalmo(), {"F", "N", "C"}, {{"KALMO_DRIVE_E", std::nullopt}});
    // The exit status means something only if the program ended by itself, so a run that did not
    // stops the test here.
    ASSERT_TRUE(run.result.finished) << "signal " << run.result.signal;
    EXPECT_EQ(run.result.exitStatus, c.status);
    EXPECT_EQ(run.standardOutput, "");
    std::vector<std::string> told = LinesStartingWith(run.standardError, "kalmo: ");
    EXPECT_EQ(told, c.told) << run.standardError;
    // Equal counts prove that no line on standard error lacks the "kalmo: " prefix.
    EXPECT_EQ(LinesStartingWith(run.standardError, "").size(), told.size()) << run.standardError;
    std::vector<std::string> changed;
    for (const char* name : kRunFiles)
      if (board.Read("LISTS/" + std::string(name)) != LastNights(name)) changed.emplace_back(name);
    EXPECT_EQ(changed, c.changed);
    if (!c.logged.empty()) {
      // The blank in front and the CR LF behind make the message reach the end of its log line;
      // what stands before it is not compared.
      EXPECT_NE(board.Read("LISTS/KALMO.LOG").find(" " + c.logged + "\r\n"), std::string::npos) << c.logged;
    }
  }
}

// One run of the setup check. problems must be complete and in order; areaLines is only a
// selection, each looked for by itself.
struct CheckCase {
  const char* what;
  std::function<void(FixtureBoard&)> arrange;
  int status;
  std::vector<std::string> problems;  // the "problem: " lines
  std::vector<std::string> areaLines; // some of the area lines ("<DIR>" stands for the board)
};

std::string WithBoard(std::string text, const std::string& dir) {
  // The search resumes where the directory was put in, so dir must not contain "<DIR>" itself. It
  // has to end with "/": "/t/b/" turns "<DIR>FILES/UTIL" into "/t/b/FILES/UTIL".
  for (size_t at = text.find("<DIR>"); at != std::string::npos; at = text.find("<DIR>", at))
    text.replace(at, 5, dir);
  return text;
}

// A board with nothing to find: the readable areas listed, the headers and footers there.
void CleanBoard(FixtureBoard& board) {
  // Removes the faults that the second row of the check expects: the two listed areas without a
  // usable FILES.BBS, and the header and footer that cannot be read.
  board.ListOnlyReadableAreas();
  board.App().setup.SetText(Setting::HeaderOfNewsList, "C:\\TEXT\\HEADER.TXT");
  // An empty name means no footer, so there is no file to look for.
  board.App().setup.SetText(Setting::FooterOfNewsList, "");
}

// kalmo /CHECK: one line per area, one per problem, exit status 0 or 2.
TEST(CronSetupCheck, OneLinePerAreaAndPerProblem) {
  // The second row leaves the board as built, so its problems are the fixture's own. The third
  // starts from a clean board and adds its faults one by one, each giving one problem line.
  const CheckCase cases[] = {
      {"nothing to find", CleanBoard, 0, {},
       {"area 1 [L] General Utilities: C:\\FILES\\UTIL\\ = <DIR>FILES/UTIL, directory there, FILES.BBS there, "
        "14 lines",
        "area 6 [ ] Directory List Only: C:\\FILES\\DIRONLY\\ = <DIR>FILES/DIRONLY, directory there, FILES.BBS "
        "there, 1 line",
        "area 12 [L] The Largest Listed Area: C:\\FILES\\BIG\\ = <DIR>FILES/BIG, directory there, BIGLIST.BBS "
        "there, 2498 lines",
        "area 13 [L] Past The Old Limit: C:\\FILES\\TOOBIG\\ = <DIR>FILES/TOOBIG, directory there, FILES.BBS "
        "there, 4996 lines"}},
      {"the fixture's own faults", [](FixtureBoard&) {}, 2,
       {"C:\\FILES\\ZERO\\FILES.BBS is empty (zero length): write its lines in kalmo, or take the area out of "
        "the lists in kalset (Areas to List) (area 10)",
        "C:\\FILES\\NOLIST\\FILES.BBS does not exist: open the area in kalmo and save it, or take the area out "
        "of the lists in kalset (Areas to List) (area 11)",
        "the file C:\\LISTS\\NEWFILES.TXT of \"Header of news list\" cannot be read: 2 (file not found)",
        "the file C:\\TEXT\\NOFOOTER.TXT of \"Footer of news list\" cannot be read: 2 (file not found)"},
       {"area 10 [L] Empty List File: C:\\FILES\\ZERO\\ = <DIR>FILES/ZERO, directory there, FILES.BBS empty",
        "area 11 [L] No List File: C:\\FILES\\NOLIST\\ = <DIR>FILES/NOLIST, directory there, FILES.BBS "
        "missing"}},
      {"drives, directories and unpackers",
       [](FixtureBoard& b) {
         CleanBoard(b);
         // Area 7 is not marked for the lists, yet the check names it in "areas 7-9"; a batch run
         // leaves such areas out.
         b.PutAreasOnDrive({7, 8, 9}, 'E');
         std::filesystem::remove_all(b.Native("FILES/EDGES"));
         // The log file itself need not exist, but the directory that is to hold it must.
         b.App().setup.SetText(Setting::NameOfLogfile, "C:\\NOLOG\\KALMO.LOG");
         // Only the first word is looked up on PATH; the problem line names no-such-unzip without
         // its option.
         b.App().setup.SetText(Setting::ZipUnpacker, "no-such-unzip -o");
         // The counterpart that is found: sh is on the PATH given below, so this setting adds no
         // problem.
         b.App().setup.SetText(Setting::ArjUnpacker, "sh -c");
       },
       2,
       {"the directory C:\\FILES\\EDGES\\ does not exist: create it, or correct the area's path in the BBS's "
        "setup (area 4)",
        "drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 7-9)",
        "the directory C:\\NOLOG\\ does not exist: create it (it holds \"Name of Logfile\")",
        "the unpacker no-such-unzip is not found on PATH (/usr/bin:/bin): install it, or correct \"ZIP "
        "unpacker\" in kalset (Xternal Support)"},
       {"area 4 [L] News Window Edges: C:\\FILES\\EDGES\\ = <DIR>FILES/EDGES, directory missing, FILES.BBS "
        "missing",
        "area 7 [ ] Nowhere At All: E:\\FILES\\NOWHERE\\ = (drive E: not mapped), directory missing, FILES.BBS "
        "missing"}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureBoard board;
    c.arrange(board);
    SaveSettings(board);
    // PATH is fixed because the message about a missing unpacker quotes it, and because it decides
    // which unpackers are found.
    const ProgramOutput run =
        RunAsCronDoes(Kalmo(), {"/CHECK"}, {{"KALMO_DRIVE_E", std::nullopt}, {"PATH", "/usr/bin:/bin"}});
    ASSERT_TRUE(run.result.finished) << "signal " << run.result.signal;
    EXPECT_EQ(run.result.exitStatus, c.status);
    // The check reports its problems on standard output, so standard error stays empty even with
    // status 2.
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(LinesStartingWith(run.standardOutput, "problem: "), c.problems) << run.standardOutput;
    // Every area of the board gets its line, whether or not it is marked for the lists.
    EXPECT_EQ(LinesStartingWith(run.standardOutput, "area ").size(), 13u);
    for (const std::string& line : c.areaLines)
      EXPECT_NE(run.standardOutput.find(WithBoard(line, board.Dir()) + "\n"), std::string::npos) << line;
    // The rows have no problem or four. A row with exactly one would need the singular "1
    // problem", as the next test shows.
    const std::string last = c.problems.empty() ? "no problems" : std::to_string(c.problems.size()) + " problems";
    // The leading "\n" makes the total a line of its own, so "14 problems" cannot pass for "4
    // problems".
    EXPECT_TRUE(run.standardOutput.ends_with("\n" + last + "\n")) << run.standardOutput;
  }
}

// Without usable settings the check says which file and what to do.
TEST(CronSetupCheck, SettingsThatCannotBeUsed) {
  // The directory exists but holds no KALMO.CTL, which is reported differently from a missing
  // directory, tried further down.
  TempDir empty;
  const ProgramOutput run = RunAsCronDoes(Kalmo(), {"--check"}, {{"KALMO_HOME", empty.path()}});
  ASSERT_TRUE(run.result.finished);
  EXPECT_EQ(run.result.exitStatus, 2);
  // Compared as a whole: without settings the check stops after one problem and prints no area
  // lines.
  EXPECT_EQ(run.standardOutput, "settings: " + empty.path() + "KALMO.CTL\nproblem: " + empty.path() +
                                    "KALMO.CTL does not exist: run kalset to make it, or set "
                                    "KALMO_HOME to the directory that holds it\n1 problem\n");
  const ProgramOutput nowhere = RunAsCronDoes(Kalmo(), {"--check"}, {{"KALMO_HOME", empty / "gone"}});
  EXPECT_EQ(nowhere.result.exitStatus, 2);
  // "/" binds tighter than "+", so the path is joined before the text is put together. It is shown
  // as it was given, without a trailing "/".
  EXPECT_NE(nowhere.standardOutput.find("\nproblem: KALMO_HOME=" + empty / "gone" +
                                        " does not exist: make that directory or point KALMO_HOME at the "
                                        "directory of KALMO.CTL\n"),
            std::string::npos)
      << nowhere.standardOutput;
}

}  // namespace
}  // namespace kalmo::testing
