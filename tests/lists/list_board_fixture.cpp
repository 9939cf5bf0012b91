// The fixture board of the list run tests.
#include "tests/lists/list_board_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dos_file.h"
#include "settings/date_format.h"
#include "tools/board_writer.h"

namespace kalmo::testing {

namespace {

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

// A files.bbs of one file line followed by comment lines, count lines in all.
std::string LongFilesBbs(std::string_view fileLine, int count) {
  std::string text = std::string(fileLine) + "\r\n";
  for (int i = 2; i <= count; ++i) text += "- filler line\r\n";
  return text;
}

// One area as two files need it: record goes into the area database, inclusion into areafile.klm.
// WriteBoardFiles writes both in the same order, which keeps the numbers in step.
struct FixtureArea {
  BoardArea record;
  const char* inclusion;  // columns 12-14 of its areafile.klm line
};

// Area numbers are the record positions 1..13.
const std::vector<FixtureArea>& Areas() {
  // The order is the numbering. An area inserted in the middle renumbers those after it, and
  // ListOnlyReadableAreas, which names 10 and 11, would then take out the wrong ones.
  static const std::vector<FixtureArea> areas = {
      {{"General Utilities", "C:\\FILES\\UTIL\\", "", 10}, "L F"},
      {{"Text Files, Documents, Magazines and Manuals", "C:\\FILES\\TEXT\\", "", 20}, "L F"},
      {{"Future Dates", "C:\\FILES\\FUTURE\\", "", 10}, "L F"},
      {{"News Window Edges", "C:\\FILES\\EDGES\\", "", 10}, "L F"},
      {{"Password Protected", "C:\\FILES\\PRIVATE\\", "", 100}, "LPF"},
      {{"Directory List Only", "C:\\FILES\\DIRONLY\\", "", 10}, "  F"},
      {{"Nowhere At All", "C:\\FILES\\NOWHERE\\", "", 10}, "   "},
      {{"Tiny One", "C:\\FILES\\TINY1\\", "", 10}, "L  "},
      {{"Tiny Two", "C:\\FILES\\TINY2\\", "", 10}, "L F"},
      {{"Empty List File", "C:\\FILES\\ZERO\\", "", 10}, "L F"},
      {{"No List File", "C:\\FILES\\NOLIST\\", "", 10}, "L F"},
      {{"The Largest Listed Area", "C:\\FILES\\BIG\\", "C:\\FILES\\BIG\\BIGLIST.BBS", 10}, "L F"},
      {{"Past The Old Limit", "C:\\FILES\\TOOBIG\\", "", 10}, "L F"},
  };
  return areas;
}

// Writes the files.bbs and the files of each area. The dates are chosen against the fixture's
// clock, 19 December 1995 at 14:03, and against a news window of 10 days, so a change to either
// one changes which files are new.
void WriteAreaFiles() {
  // 1: found, missing, empty, unlisted and twice-listed files, counters, long descriptions.
  PutDatedFile("C:\\FILES\\UTIL\\FILES.BBS",
               Lines({"------------------------------------------------------------",
                      " Utilities for every day",
                      "alpha.zip [12] Alpha packer, fast and small",
                      "BETA.ZIP     [12] Beta packer",
                      "Lister.Txt   (3) How to list directories the short way",
                      "MISSING.ZIP  [40] This file is not on the disk",
                      "TWICE.ZIP    [05] Listed twice, first line",
                      "TWICE.ZIP    [06] Listed twice, second line",
                      "EMPTY.DAT    [ 7] A zero length file, dated today",
                      "FILES.BBS    The list itself is never matched",
                      "D48.TXT      Exactly forty-eight characters fit on this line.",
                      "D49.TXT      Forty-nine characters, this line wraps at its end",
                      "LONGWORD.TXT https://www.example.com/files/utilities/longword/readme.txt"
                      " and a tail",
                      "NEG.ZIP      [-5] A negative counter counts nothing"}),
               Day(1995, 12, 19));
  PutSizedFile("C:\\FILES\\UTIL\\ALPHA.ZIP", 1234, Day(1995, 12, 1));
  PutSizedFile("C:\\FILES\\UTIL\\BETA.ZIP", 99, Day(1995, 12, 19, 10, 0));
  PutSizedFile("C:\\FILES\\UTIL\\LISTER.TXT", 3717, Day(1995, 11, 1));
  PutSizedFile("C:\\FILES\\UTIL\\TWICE.ZIP", 500, Day(1995, 12, 5));
  PutSizedFile("C:\\FILES\\UTIL\\EMPTY.DAT", 0, Day(1995, 12, 19, 9, 30));
  PutSizedFile("C:\\FILES\\UTIL\\D48.TXT", 48, Day(1995, 12, 10));
  PutSizedFile("C:\\FILES\\UTIL\\D49.TXT", 49, Day(1995, 11, 30));
  PutSizedFile("C:\\FILES\\UTIL\\LONGWORD.TXT", 60, Day(1995, 6, 1));
  PutSizedFile("C:\\FILES\\UTIL\\NEG.ZIP", 1000, Day(1995, 1, 1));
  // On the disk but without a line in FILES.BBS, the reverse of MISSING.ZIP, which has a line but
  // no file.
  PutSizedFile("C:\\FILES\\UTIL\\NOTLISTD.ZIP", 5000, Day(1995, 12, 19));
  // Lies one directory below the area, so only a scan that wrongly descends into subdirectories
  // would meet it.
  PutSizedFile("C:\\FILES\\UTIL\\SUBDIR\\INSIDE.ZIP", 10, Day(1995, 12, 19));

  // 2: lines the run cleans (flags, colour and repeat codes, tabs, " >"), a wide size field.
  PutDatedFile("C:\\FILES\\TEXT\\FILES.BBS",
               Lines({"README.TXT   /TB Read me first, flags removed",
                      "GUIDE.TXT    /b The guide, with one flag",
                      " >see also the other guides",
                      "                               with a continuation line",
                      "COLOURS.TXT  \x16\x01\x0E\x16\x01\x0FTwo colour codes in a row",
                      "REPEAT.TXT   Line \x19-\x08 drawn",
                      "TABBED.TXT\tDescription after a tab",
                      "TAB.TXT\tShort",
                      "CAFE.TXT     Menu of the caf\x82, with accents",
                      "BIGFILE.ISO  A CD image of more than ten megabytes",
                      "@ A comment line at the end"}),
               Day(1995, 12, 19));
  PutSizedFile("C:\\FILES\\TEXT\\README.TXT", 2000, Day(1995, 12, 1));
  PutSizedFile("C:\\FILES\\TEXT\\GUIDE.TXT", 3000, Day(1995, 12, 15));
  PutSizedFile("C:\\FILES\\TEXT\\COLOURS.TXT", 100, Day(1995, 10, 2));
  PutSizedFile("C:\\FILES\\TEXT\\REPEAT.TXT", 200, Day(1995, 10, 3));
  // TAB.TXT has a line above but gets no file here, so this area has a missing file as well.
  PutSizedFile("C:\\FILES\\TEXT\\TABBED.TXT", 300, Day(1995, 10, 4));
  PutSizedFile("C:\\FILES\\TEXT\\CAFE.TXT", 400, Day(1995, 10, 5));
  // Eight digits, to fill a wide size field; PutSizedFile writes only its last byte.
  PutSizedFile("C:\\FILES\\TEXT\\BIGFILE.ISO", 12345678, Day(1995, 12, 18));

  // 3: a date in the future.
  PutDatedFile("C:\\FILES\\FUTURE\\FILES.BBS",
               Lines({"FUTURE.ZIP   [02] Dated next year, shown as today",
                      "OLD.ZIP      An old file from 1990"}),
               Day(1995, 12, 19));
  // Thirteen days after the fixture's today. With ErrorDateHandling at 0 it counts as dated today.
  PutSizedFile("C:\\FILES\\FUTURE\\FUTURE.ZIP", 2048, Day(1996, 1, 1));
  PutSizedFile("C:\\FILES\\FUTURE\\OLD.ZIP", 4096, Day(1990, 1, 1));

  // 4: the edges of the news window ("Days for News list" 10).
  PutDatedFile("C:\\FILES\\EDGES\\FILES.BBS",
               Lines({"EDGE10.ZIP   Ten days old, still new",
                      "EDGE11.ZIP   Eleven days old, no longer new",
                      "TODAY.ZIP    Later today than now, not in the future",
                      "YESTERD.ZIP  Yesterday"}),
               Day(1995, 12, 19));
  // The two edge files are two minutes apart, on either side of midnight. Measured in elapsed time
  // both are ten days and some fourteen hours old; only counting calendar days makes the first 10
  // days old and the second 11.
  PutSizedFile("C:\\FILES\\EDGES\\EDGE10.ZIP", 1010, Day(1995, 12, 9, 0, 0));
  PutSizedFile("C:\\FILES\\EDGES\\EDGE11.ZIP", 1011, Day(1995, 12, 8, 23, 58));
  // Same day as the clock but almost ten hours later, so comparing times instead of days would
  // take it for a future date.
  PutSizedFile("C:\\FILES\\EDGES\\TODAY.ZIP", 1000, Day(1995, 12, 19, 23, 58));
  PutSizedFile("C:\\FILES\\EDGES\\YESTERD.ZIP", 1001, Day(1995, 12, 18));

  // 5: file requests need a password.
  PutDatedFile("C:\\FILES\\PRIVATE\\FILES.BBS", Lines({"SECRET.ZIP   [03] Only with a password"}),
               Day(1995, 12, 19));
  PutSizedFile("C:\\FILES\\PRIVATE\\SECRET.ZIP", 7777, Day(1995, 12, 2));

  // 6 and 7: never read by a list run.
  for (const char* area : {"DIRONLY", "NOWHERE"}) {
    PutDatedFile(std::string("C:\\FILES\\") + area + "\\FILES.BBS",
                 Lines({"ONLYDIR.ZIP  Never listed"}), Day(1995, 12, 19));
    PutSizedFile(std::string("C:\\FILES\\") + area + "\\ONLYDIR.ZIP", 10, Day(1995, 12, 19));
  }

  // 8 and 9: 999 bytes each, no whole kilobyte.
  PutDatedFile("C:\\FILES\\TINY1\\FILES.BBS", Lines({"TINY1.TXT    Nine hundred ninety-nine bytes"}),
               Day(1995, 12, 19));
  // Rounded down, each of the two areas holds 0 kilobytes, yet together their 1998 bytes hold one.
  // A total therefore shows whether bytes are added before or after rounding.
  PutSizedFile("C:\\FILES\\TINY1\\TINY1.TXT", 999, Day(1995, 12, 19));
  PutDatedFile("C:\\FILES\\TINY2\\FILES.BBS", Lines({"TINY2.TXT    Nine hundred ninety-nine bytes"}),
               Day(1995, 12, 19));
  PutSizedFile("C:\\FILES\\TINY2\\TINY2.TXT", 999, Day(1995, 12, 19));

  // 10: an empty files.bbs; 11: none at all.
  PutDatedFile("C:\\FILES\\ZERO\\FILES.BBS", "", Day(1995, 12, 19));
  // The directory has a file although its list is empty, so the area differs from one with nothing
  // on the disk.
  PutSizedFile("C:\\FILES\\ZERO\\ZERO.ZIP", 10, Day(1995, 12, 19));
  PutSizedFile("C:\\FILES\\NOLIST\\NOLIST.ZIP", 10, Day(1995, 12, 19));

  // 12: the largest files.bbs the lists once took (2498 lines, under its own name); 13: twice
  // as long, listed as any other.
  PutDatedFile("C:\\FILES\\BIG\\BIGLIST.BBS",
               LongFilesBbs("BIG.ZIP      [99] The one file of the largest area", 2498),
               Day(1995, 12, 19));
  PutSizedFile("C:\\FILES\\BIG\\BIG.ZIP", 50000, Day(1995, 12, 19));
  PutDatedFile("C:\\FILES\\TOOBIG\\FILES.BBS",
               LongFilesBbs("TOOBIG.ZIP   [88] Twice the lines lists once took", 4996), Day(1995, 12, 19));
  PutSizedFile("C:\\FILES\\TOOBIG\\TOOBIG.ZIP", 50000, Day(1995, 12, 19));
}

// Writes the full board below dir, which must end in a separator because the names are appended to
// it directly. The ASSERT checks return from this function only: a failed database write is
// recorded as a test failure, the rest of the board stays unwritten, and the constructor carries
// on.
void WriteBoardFiles(const std::string& dir) {
  std::vector<BoardArea> records;
  std::string inclusion;
  for (size_t i = 0; i < Areas().size(); ++i) {
    records.push_back(Areas()[i].record);
    char number[32];
    // Three columns of number and six blanks, then " =", put the flags in columns 12 to 14: area
    // 10 gives " 10       =L F ". UnlistAreas searches for exactly this layout, so the two formats
    // must change together.
    std::snprintf(number, sizeof number, "%3zu      ", i + 1);
    inclusion += std::string(number) + " =" + Areas()[i].inclusion + " \r\n";
  }
  // FILES/UTIL is not named because it comes into being on the way to its SUBDIR.
  for (const char* sub : {"BBS", "LISTS", "TEXT", "FILES/UTIL/SUBDIR", "FILES/TEXT", "FILES/FUTURE",
                          "FILES/EDGES", "FILES/PRIVATE", "FILES/DIRONLY", "FILES/NOWHERE",
                          "FILES/TINY1", "FILES/TINY2", "FILES/ZERO", "FILES/NOLIST", "FILES/BIG",
                          "FILES/TOOBIG"})
    MakeDirs(dir + sub);
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::QuickBbs276, dir + "BBS", records));
  WriteFile(dir + "areafile.klm", inclusion);
  WriteFile(dir + "OKFILE.KLM", "; file requests from these directories\r\nC:\\REQUEST\\*.*\r\n");
  WriteFile(dir + "TEXT/HEADER.TXT",
            "Files of the demo board, made ~D\r\nNew files are at most ~N days old\r\n"
            "~X and ~d stay as they are\r\n");
  WriteFile(dir + "TEXT/FOOTER.TXT", "-- end of the list of ~D --\r\n");
  // The earlier log ends on the day before the fixture's today.
  WriteFile(dir + "LISTS/KALMO.LOG", "\r\n----------  Mon 18 Dec 95, Kalmo 1.96\r\n> 03.00.00 End, Kalmo 1.96\r\n");
  // Comes after the directories have been made, since the area files go into them.
  WriteAreaFiles();
}

// Two Maximus areas: numbers are the area tags, and the areas' files lie below C:\MAX\.
void WriteMaximusBoard(const std::string& dir) {
  for (const char* sub : {"BBS", "LISTS", "TEXT", "MAX/UTIL", "MAX/GAMES"}) MakeDirs(dir + sub);
  std::vector<BoardArea> records = {
      {"Maximus Utilities", "C:\\MAX\\UTIL\\", "", 10, "UTIL"},
      {"Games For Everyone", "C:\\MAX\\GAMES\\", "", -2, "GAMES4ALL"},
  };
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::Maximus, dir + "BBS", records));
  // The tags are padded to ten columns, so that "=" and the flags stand in the same columns as on
  // the numbered board.
  WriteFile(dir + "areafile.klm", "UTIL      =L F \r\nGAMES4ALL =LP  \r\n");
  PutDatedFile("C:\\MAX\\UTIL\\FILES.BBS",
               Lines({"TOOL.ZIP     [15] A tool", "OLDTOOL.ZIP  [02] An old tool"}),
               Day(1995, 12, 19));
  PutSizedFile("C:\\MAX\\UTIL\\TOOL.ZIP", 2500, Day(1995, 12, 19));
  PutSizedFile("C:\\MAX\\UTIL\\OLDTOOL.ZIP", 8000, Day(1995, 1, 1));
  // DOOM.ZIP has a line but no file, which gives this board its missing file.
  PutDatedFile("C:\\MAX\\GAMES\\FILES.BBS",
               Lines({"CHESS.ZIP    [ 1] Chess", "DOOM.ZIP     Missing game"}), Day(1995, 12, 19));
  PutSizedFile("C:\\MAX\\GAMES\\CHESS.ZIP", 999, Day(1995, 12, 18));
}

// Copies the value, because the pointer from getenv may no longer hold it after a later setenv.
// The flag had tells a variable that was unset from one that was set but empty; saved is left
// alone when it was unset.
void SaveEnvironment(const char* name, std::string* saved, bool* had) {
  const char* value = std::getenv(name);
  *had = value != nullptr;
  if (value != nullptr) *saved = value;
}

// A variable that was not there before is removed rather than set to an empty string, so later
// tests find the environment as it was.
void RestoreEnvironment(const char* name, const std::string& saved, bool had) {
  if (had) {
    setenv(name, saved.c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

void SetBoardListSettings(SetupRecord* setup) {
  // Must come first, as it would overwrite the settings made below; whatever is not named here
  // keeps its default.
  SetDefaultSetup(setup);
  const std::pair<Setting, const char*> texts[] = {
      {Setting::PathToBbsFiles, "C:\\BBS\\"},
      {Setting::TotalListName, "C:\\LISTS\\ALLFILES.TXT"},
      {Setting::NewsListName, "C:\\LISTS\\NEWFILES.TXT"},
      {Setting::CondensedListName, "C:\\LISTS\\CONDENSE.TXT"},
      {Setting::HeaderOfTotalList, "C:\\TEXT\\HEADER.TXT"},
      {Setting::FooterOfTotalList, "C:\\TEXT\\FOOTER.TXT"},
      {Setting::HeaderOfNewsList, "C:\\LISTS\\NEWFILES.TXT"},  // the news list itself
      {Setting::FooterOfNewsList, "C:\\TEXT\\NOFOOTER.TXT"},   // not there
      {Setting::AreaHeaderCtlFile, ""},
      {Setting::BestDownloadAscii, "C:\\LISTS\\BESTDL.ASC"},
      {Setting::BestDownloadAnsi, "C:\\LISTS\\BESTDL.ANS"},
      {Setting::BestDownloadAvatar, "C:\\LISTS\\BESTDL.AVT"},
      {Setting::AreaOverviewAscii, "C:\\LISTS\\AREAS.ASC"},
      {Setting::AreaOverviewAnsi, "C:\\LISTS\\AREAS.ANS"},
      {Setting::AreaOverviewAvatar, "C:\\LISTS\\AREAS.AVT"},
      {Setting::AreasDirList, "C:\\LISTS\\DIRLIST.TXT"},
      {Setting::MissingFilesReport, "C:\\LISTS\\MISSING.TXT"},
      {Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG"},
  };
  for (const auto& [setting, text] : texts) setup->SetText(setting, text);
  // Has to match the kind WriteBoardFiles gives to WriteAreaDatabase. The constructor replaces it
  // for the Maximus board.
  setup->SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::QuickBbs276));
  // EDGE10.ZIP and EDGE11.ZIP are dated to fall on either side of this number.
  setup->SetNumber(Setting::DaysForNewsList, 10);
  setup->SetNumber(Setting::ItemsInTheAbove, 5);
  setup->SetNumber(Setting::StyleOfAboveList, 1);
  setup->SetNumber(Setting::DateStyle, 1);
  // The number of days added to today for a file dated in the future; 0 makes it count as today.
  setup->SetNumber(Setting::ErrorDateHandling, 0);
}

FixtureBoard::FixtureBoard(FixtureKind kind) : clock_(Day(1995, 12, 19, 14, 3)) {
  platform::DateTime now = Day(1995, 12, 19, 14, 3);
  // Day() takes no seconds, so they are set here to make the time 14:03:07.
  now.second = 7;
  clock_.Set(now);
  // The platform keeps using this member of the fixture, so the destructor has to take it out
  // before clock_ goes away.
  platform::InstallClock(&clock_);
  // Both variables are saved before either is changed; saved later, they would hold the fixture's
  // own directory and be restored to that.
  SaveEnvironment("KALMO_DRIVE_C", &savedDrive_, &hadDrive_);
  SaveEnvironment("KALMO_HOME", &savedHome_, &hadHome_);
  setenv("KALMO_DRIVE_C", dir_.path().c_str(), 1);
  // Same directory as drive C:, so areafile.klm and OKFILE.KLM lie both in the root of C: and in
  // the program directory.
  setenv("KALMO_HOME", dir_.path().c_str(), 1);
  // Made only now, so that it starts with the fixed clock and the mapped drive already in place.
  app_ = std::make_unique<TestApp>();
  SetBoardListSettings(&app_->setup);
  if (kind == FixtureKind::Maximus) {
    WriteMaximusBoard(dir_.path());
    // Replaces the QuickBBS kind that SetBoardListSettings put in, to agree with the database just
    // written.
    app_->setup.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::Maximus));
    app_->setup.SetFlag(Setting::FullMaximusAreaNumbers, true);
  } else {
    WriteBoardFiles(dir_.path());
  }
}

FixtureBoard::~FixtureBoard() {
  // Members are destroyed only after this body has run, so without the reset the app would outlive
  // the drive mapping and the clock it was made with.
  app_.reset();
  RestoreEnvironment("KALMO_DRIVE_C", savedDrive_, hadDrive_);
  RestoreEnvironment("KALMO_HOME", savedHome_, hadHome_);
  platform::InstallClock(nullptr);
}

std::string FixtureBoard::Read(std::string_view relative) const { return ReadFile(Native(relative)); }

// Changes only areafile.klm; the area database and the files stay. It works on the numbered board
// alone, since the Maximus lines begin with tags and no key would be found.
void FixtureBoard::UnlistAreas(std::initializer_list<int> numbers) {
  std::string inclusion = Read("areafile.klm");
  for (int number : numbers) {
    char key[16];
    std::snprintf(key, sizeof key, "%3d       =", number);
    const size_t at = inclusion.find(key);
    // Returns before the file is written, so one unknown number leaves areafile.klm as it was,
    // even if other numbers were found first.
    ASSERT_NE(at, std::string::npos) << number;
    // Blanks column 12, the first flag, and leaves the other two: "L F" becomes "  F", the same
    // flags as the directory-only area 6. The text keeps its length, and unlisting an area twice
    // does no harm.
    inclusion[at + std::strlen(key)] = ' ';
  }
  WriteFile(Native("areafile.klm"), inclusion);
}

// Starts from Areas() and not from the database on the disk, so a second call puts back the areas
// that only the first one moved. Just the paths in the records change; no file is moved. It writes
// a QuickBBS database and so belongs to the full board.
void FixtureBoard::PutAreasOnDrive(std::initializer_list<int> numbers, char letter) {
  std::vector<BoardArea> records;
  for (const FixtureArea& area : Areas()) records.push_back(area.record);
  for (int number : numbers) {
    // Numbers count from 1 and positions from 0; at() throws for a number outside 1 to 13.
    BoardArea& record = records.at(static_cast<size_t>(number - 1));
    record.downloadPath[0] = letter;
    // Only area 12 names its own list file. The others have an empty name, which has no first
    // character to replace.
    if (!record.listFileName.empty()) record.listFileName[0] = letter;
  }
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::QuickBbs276, dir_.path() + "BBS", records));
}

platform::DateTime Day(int year, int month, int day, int hour, int minute) {
  platform::DateTime when;
  when.year = year;
  when.month = month;
  when.day = day;
  when.hour = hour;
  when.minute = minute;
  // Worked out from the date, so that a caller cannot give a weekday that contradicts it.
  when.weekday = platform::WeekdayOf(year, month, day);
  return when;
}

void PutDatedFile(std::string_view dosPath, std::string_view bytes, const platform::DateTime& when) {
  platform::DosFile file;
  ASSERT_EQ(file.Create(dosPath), platform::kDosOk) << dosPath;
  uint32_t written = 0;
  // Without bytes, Create alone leaves the empty file that area 10 needs.
  if (!bytes.empty()) {
    ASSERT_EQ(file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written),
              platform::kDosOk);
  }
  // Set after the last write, because writing would move the modification time again.
  ASSERT_EQ(file.SetStamp(platform::ToDosStamp(when)), platform::kDosOk);
  file.Close();
}

// Gives the file its length by writing one byte at the last position: for 1234 bytes it seeks to
// 1233 and writes there. What lies before that byte is never written, so tests can rely on the
// size but not on the contents.
void PutSizedFile(std::string_view dosPath, uint32_t size, const platform::DateTime& when) {
  platform::DosFile file;
  ASSERT_EQ(file.Create(dosPath), platform::kDosOk) << dosPath;
  // For an empty file size - 1 would wrap round to 4294967295, so nothing is written and the
  // created file stays at length 0.
  if (size > 0) {
    uint32_t written = 0;
    ASSERT_EQ(file.Seek(size - 1), platform::kDosOk);
    ASSERT_EQ(file.Write("x", 1, &written), platform::kDosOk);
  }
  ASSERT_EQ(file.SetStamp(platform::ToDosStamp(when)), platform::kDosOk);
  file.Close();
}

}  // namespace kalmo::testing
