// RemoteAccess 1.1x and 2.xx, QuickBBS 2.64 and 2.76 and SuperBBS area readers, on databases
// built with the board writer (and a few hand-damaged bytes).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "areadb/area_list.h"
#include "tests/areadb/area_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::AreaRow;
using testing::Chars;
using testing::ReadRows;
using testing::Records;
using testing::TempDir;
using testing::WriteFile;

// Builds small databases in temporary directories, reads them back through AreaList and compares
// the rows, the status and the choice of list files. Tables of cases cover the record layouts and
// the files that fail to open, while separate tests cover the list directory of RA 1.1x and
// special files. This empty area stands for an unused record, which gives no row but still takes
// up a number.
const BoardArea kEmpty{};

struct ReaderCase {
  const char* title;
  BbsKind kind;
  std::function<void(const TempDir&)> make;  // writes the database into the directory
  std::vector<AreaRow> expected;
};

// Both RA kinds need config.ra as well as files.ra. The kind must match the records, since
// config.ra is encoded differently for each.
void WriteRa(const TempDir& dir, BbsKind kind, const std::string& listDir, const std::string& records) {
  WriteFile(dir / "CONFIG.RA", EncodeConfigRa(kind, listDir));
  WriteFile(dir / "FILES.RA", records);
}

// A files.ra 1.1x record whose length bytes claim 255 characters for name and path.
std::string OverlongRa1Record() {
  // The record is 126 bytes: name length at 0, name at 1 to 31, path length at 32, path at 33 to
  // 113, and the level from 114. Filling both fields completely shows any read that trusts the
  // length bytes.
  std::string r(126, '\0');
  r[0] = '\xFF';
  r.replace(1, 31, Chars(31, 'N'));
  r[32] = '\xFF';
  r.replace(33, 81, Chars(81, 'P'));
  // The low byte comes first, so the level reads as 7. A wrong value here would mean that the path
  // ran over its field.
  r[114] = 7;
  return r;
}

TEST(RemoteQuickSuperReaders, ReadAreasAsStored) {
  const std::vector<ReaderCase> cases = {
      {"RA 1.1x: empty and blank records are skipped but counted", BbsKind::RemoteAccess1,
       [](const TempDir& d) {
         // The first two records are skipped, so Utilities is number 3. A path of just C: gets no
         // backslash, which makes its list C:FILES.BBS, and an area without a path is kept, unlike
         // in Maximus.
         WriteRa(d, BbsKind::RemoteAccess1, "",
                 Records(BbsKind::RemoteAccess1,
                         {kEmpty, {" \t ", "C:\\X\\"}, {"Utilities", "C:\\FILES\\UTILS", "", 10},
                          {" Up ", "C:", "", 65535}, {"No path", ""}}));
       },
       {{"  3      ", "Utilities", "C:\\FILES\\UTILS\\", "C:\\FILES\\UTILS\\FILES.BBS", 10},
        {"  4      ", " Up ", "C:", "C:FILES.BBS", 65535},
        {"  5      ", "No path", "", "FILES.BBS", 0}}},
      {"RA 1.1x: length bytes larger than their fields", BbsKind::RemoteAccess1,
       [](const TempDir& d) { WriteRa(d, BbsKind::RemoteAccess1, "", OverlongRa1Record()); },
       {{"  1      ", Chars(31, 'N'), Chars(79, 'P'), Chars(79, 'P'), 7}}},
      {"RA 1.1x: an incomplete last record ends the list before it", BbsKind::RemoteAccess1,
       [](const TempDir& d) {
         std::string records = Records(BbsKind::RemoteAccess1, {{"One", "C:\\1\\"}, {"Two", "C:\\2\\"}});
         // Only 60 of the 126 bytes of the third record are written. Its name would be complete by
         // then, but the area must still be left out.
         records += EncodeAreaRecord(BbsKind::RemoteAccess1, {"Three", "C:\\3\\"}).substr(0, 60);
         WriteRa(d, BbsKind::RemoteAccess1, "", records);
       },
       {{"  1      ", "One", "C:\\1\\", "C:\\1\\FILES.BBS", 0},
        {"  2      ", "Two", "C:\\2\\", "C:\\2\\FILES.BBS", 0}}},
      {"RA 2.xx: its own layout; lists always in the download directory", BbsKind::RemoteAccess2,
       [](const TempDir& d) {
         // The list directory is this directory and the area is record 2, so FILES.2 below is
         // exactly the file that the 1.1x rule would pick. The expected default list proves that
         // 2.xx ignores it.
         WriteRa(d, BbsKind::RemoteAccess2, d.path(),
                 Records(BbsKind::RemoteAccess2,
                         {kEmpty, {"Forty characters of area name, all kept!", "E:\\BBS\\FILES\\ARCHIVER", "", 32000}}));
         WriteFile(d / "FILES.2", "a list that RA 2.xx does not use");
       },
       {{"  2      ", "Forty characters of area name, all kept!", "E:\\BBS\\FILES\\ARCHIVER\\",
         "E:\\BBS\\FILES\\ARCHIVER\\FILES.BBS", 32000}}},
      {"QuickBBS 2.76: own list name or the default", BbsKind::QuickBbs276,
       [](const TempDir& d) {
         // The empty record between the two areas keeps its number, so Misc is 3 and not 2.
         WriteFile(d / "FILECFG.DAT",
                   Records(BbsKind::QuickBbs276, {{"Docs", "C:\\DOCS\\", "C:\\LISTS\\DOCS.LST", 20},
                                                  kEmpty,
                                                  {"Misc", "C:\\MISC", "", 0}}));
       },
       {{"  1      ", "Docs", "C:\\DOCS\\", "C:\\LISTS\\DOCS.LST", 20},
        {"  3      ", "Misc", "C:\\MISC\\", "C:\\MISC\\FILES.BBS", 0}}},
      {"SuperBBS: a list name beginning with * means the default; signed levels", BbsKind::SuperBbs,
       [](const TempDir& d) {
         // Whatever follows the asterisk is ignored, so *X.BBS gives the same default as a lone
         // asterisk. Levels are signed here: -5 stays negative and 32767 is the largest.
         WriteFile(d / "FLSEARCH.BBS",
                   Records(BbsKind::SuperBbs, {{"Star", "C:\\S\\", "*", -5},
                                               {"Star name", "C:\\T\\", "*X.BBS", 3},
                                               {"Own", "C:\\O\\", "C:\\O\\OWN.BBS", 32767}}));
       },
       {{"  1      ", "Star", "C:\\S\\", "C:\\S\\FILES.BBS", -5},
        {"  2      ", "Star name", "C:\\T\\", "C:\\T\\FILES.BBS", 3},
        {"  3      ", "Own", "C:\\O\\", "C:\\O\\OWN.BBS", 32767}}},
      {"QuickBBS 2.64: words, underscores, levels and blank lines", BbsKind::QuickBbs264,
       [](const TempDir& d) {
         // Blank lines take no number, unlike empty records in the binary formats. A line holds
         // path, level and name: C:\ONLY alone gets level 0 and no name, 10a is not a number and
         // gives 0, and only the first word of the name counts, its underscores turned into
         // blanks.
         WriteFile(d / "FLSEARCH.CTL",
                   "\r\n   \r\nC:\\FILES\\UPLOADS 10 New_uploads\r\nC:\\ONLY\r\n\t\r\n"
                   "  C:\\X   10a   Two__words and more\r\nC:\\NEG -3 Neg\r\n\r\n  \r\n");
       },
       {{"  1      ", "New uploads", "C:\\FILES\\UPLOADS\\", "C:\\FILES\\UPLOADS\\FILES.BBS", 10},
        {"  2      ", "", "C:\\ONLY\\", "C:\\ONLY\\FILES.BBS", 0},
        {"  3      ", "Two  words", "C:\\X\\", "C:\\X\\FILES.BBS", 0},
        {"  4      ", "Neg", "C:\\NEG\\", "C:\\NEG\\FILES.BBS", -3}}},
      {"QuickBBS 2.64: last line without a line end", BbsKind::QuickBbs264,
       [](const TempDir& d) { WriteFile(d / "FLSEARCH.CTL", "C:\\A 1 Area_A\r\nC:\\B 2 B"); },
       {{"  1      ", "Area A", "C:\\A\\", "C:\\A\\FILES.BBS", 1},
        {"  2      ", "B", "C:\\B\\", "C:\\B\\FILES.BBS", 2}}},
      {"QuickBBS 2.64: only blank lines", BbsKind::QuickBbs264,
       [](const TempDir& d) { WriteFile(d / "FLSEARCH.CTL", "\r\n \r\n\r\n"); },
       {}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    c.make(dir);
    AreaList list;
    EXPECT_EQ(ReadRows(c.kind, dir.path(), &list), c.expected);
    // A database without a single area, such as the file of blank lines, is still usable.
    EXPECT_EQ(list.Status(), AreaListStatus::Usable);
  }
}

TEST(RemoteQuickSuperReaders, IncompleteRecordIsAReadPastEnd) {
  TempDir dir;
  // The 125 bytes after the first record are one short of a whole record, the closest case to a
  // second area.
  WriteRa(dir, BbsKind::RemoteAccess1, "",
          Records(BbsKind::RemoteAccess1, {{"One", "C:\\1\\"}}) + std::string(125, 'x'));
  AreaList list;
  list.Create(BbsKind::RemoteAccess1, dir.path());
  list.ReadAll();
  EXPECT_EQ(list.AreaCount(), 1);
  EXPECT_EQ(list.ReaderResult(), kReaderReadPastEnd);
}

// The list of an RA 1.1x area is ListDir + "FILES." + its record number when such a file or
// directory exists.
TEST(RemoteQuickSuperReaders, Ra1ListFilesInListDir) {
  TempDir dir;
  const std::string listDir = dir / "LISTS";  // the backslash rule adds "\"
  // The number in the file name is the record number, counted from 1, so this file belongs to the
  // area at index 1.
  WriteFile(dir / "LISTS/FILES.2", "list of area 2");
  // A directory is enough to be chosen, because only the existence of the name is tested.
  std::filesystem::create_directories(dir / "LISTS/FILES.3");
  // The name begins like FILES.4, but area 4 must not take it and falls back to its default list.
  WriteFile(dir / "LISTS/FILES.40", "no area 40");
  WriteRa(dir, BbsKind::RemoteAccess1, listDir,
          Records(BbsKind::RemoteAccess1,
                  {{"A", "C:\\A\\"}, {"B", "C:\\B\\"}, {"C", "C:\\C\\"}, {"D", "C:\\D\\"}}));
  AreaList list;
  ReadRows(BbsKind::RemoteAccess1, dir.path(), &list);
  ASSERT_EQ(list.AreaCount(), 4);
  EXPECT_EQ(list.AreaFilesBbs(0), "C:\\A\\FILES.BBS");
  // listDir has no final backslash, so the reader has to add one before the file name.
  EXPECT_EQ(list.AreaFilesBbs(1), listDir + "\\FILES.2");
  EXPECT_EQ(list.AreaFilesBbs(2), listDir + "\\FILES.3");
  EXPECT_EQ(list.AreaFilesBbs(3), "C:\\D\\FILES.BBS");
}

// An empty ListDir means the current directory.
TEST(RemoteQuickSuperReaders, Ra1EmptyListDirSearchesTheCurrentDirectory) {
  TempDir bbs;
  TempDir work;
  WriteFile(work / "FILES.1", "list of area 1");
  WriteRa(bbs, BbsKind::RemoteAccess1, "",
          Records(BbsKind::RemoteAccess1, {{"A", "C:\\A\\"}, {"B", "C:\\B\\"}}));
  // The current directory belongs to the whole process. It is put back before the assertions,
  // since a failed ASSERT leaves the test at once and would keep later tests in a directory that
  // is being removed.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(work.path());
  AreaList list;
  ReadRows(BbsKind::RemoteAccess1, bbs.path(), &list);
  std::filesystem::current_path(before);
  ASSERT_EQ(list.AreaCount(), 2);
  // With an empty ListDir the name has no directory in front, so it is found only relative to the
  // current directory. Area 2 has no such file there and gets the default.
  EXPECT_EQ(list.AreaFilesBbs(0), "FILES.1");
  EXPECT_EQ(list.AreaFilesBbs(1), "C:\\B\\FILES.BBS");
}

TEST(RemoteQuickSuperReaders, MissingOrShortFilesFailToOpen) {
  struct OpenCase {
    const char* title;
    BbsKind kind;
    std::function<void(const TempDir&)> make;
    AreaListStatus status;
  };
  // Each file holds a single whole record, so a case that opens must give exactly one area.
  const std::string ra1 = EncodeAreaRecord(BbsKind::RemoteAccess1, {"A", "C:\\A\\"});
  const std::string ra2 = EncodeAreaRecord(BbsKind::RemoteAccess2, {"A", "C:\\A\\"});
  const std::vector<OpenCase> cases = {
      {"RA 1.1x without config.ra", BbsKind::RemoteAccess1,
       [&](const TempDir& d) { WriteFile(d / "FILES.RA", ra1); }, AreaListStatus::OpenFailed},
      {"RA 1.1x without files.ra", BbsKind::RemoteAccess1,
       [&](const TempDir& d) { WriteFile(d / "CONFIG.RA", EncodeConfigRa(BbsKind::RemoteAccess1, "")); },
       AreaListStatus::OpenFailed},
      {"RA 1.1x config.ra one byte short of ListDir", BbsKind::RemoteAccess1,
       [&](const TempDir& d) {
         // ListDir starts at 2630 and takes 61 bytes, so 2691 bytes are needed and this file has
         // 2690. The next case has exactly 2691 and opens.
         WriteFile(d / "CONFIG.RA", std::string(2630 + 60, '\0'));
         WriteFile(d / "FILES.RA", ra1);
       },
       AreaListStatus::OpenFailed},
      {"RA 1.1x config.ra just long enough", BbsKind::RemoteAccess1,
       [&](const TempDir& d) {
         WriteFile(d / "CONFIG.RA", std::string(2630 + 61, '\0'));
         WriteFile(d / "FILES.RA", ra1);
       },
       AreaListStatus::Usable},
      {"RA 2.xx config.ra one byte short", BbsKind::RemoteAccess2,
       [&](const TempDir& d) {
         // In 2.xx ListDir starts at 3089, so 3150 bytes are needed and this file has 3149.
         WriteFile(d / "CONFIG.RA", std::string(3089 + 60, '\0'));
         WriteFile(d / "FILES.RA", ra2);
       },
       AreaListStatus::OpenFailed},
      {"QuickBBS 2.76 without filecfg.dat", BbsKind::QuickBbs276, [](const TempDir&) {},
       AreaListStatus::OpenFailed},
      {"SuperBBS without flsearch.bbs", BbsKind::SuperBbs, [](const TempDir&) {},
       AreaListStatus::OpenFailed},
      {"QuickBBS 2.64 without flsearch.ctl", BbsKind::QuickBbs264, [](const TempDir&) {},
       AreaListStatus::OpenFailed},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    c.make(dir);
    AreaList list;
    ReadRows(c.kind, dir.path(), &list);
    EXPECT_EQ(list.Status(), c.status);
    // The count also shows that a failed open leaves no areas in the list.
    EXPECT_EQ(list.AreaCount(), c.status == AreaListStatus::Usable ? 1 : 0);
  }
}

// A FIFO or a device (through a symlink) in place of the database is refused at once, as an
// unreadable file is: a cron run must never wait on one or read endless records. (In a child
// with a deadline: a blocking open would hang the test.)
TEST(RemoteQuickSuperReaders, FifoOrDeviceInPlaceOfTheDatabaseIsRefusedAtOnce) {
  const struct {
    const char* title;
    BbsKind kind;
    const char* special;  // the database file made special
    const char* target;   // "fifo" or a device the symlink points to
  } cases[] = {
      {"files.ra a FIFO", BbsKind::RemoteAccess1, "FILES.RA", "fifo"},
      {"config.ra /dev/zero", BbsKind::RemoteAccess2, "CONFIG.RA", "/dev/zero"},
      {"flsearch.bbs /dev/zero", BbsKind::SuperBbs, "FLSEARCH.BBS", "/dev/zero"},
      {"flsearch.ctl a FIFO", BbsKind::QuickBbs264, "FLSEARCH.CTL", "fifo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    // Both RA files are written valid first, so that in the RA cases the special file is the only
    // reason for a refusal. The other two kinds do not read them.
    WriteFile(dir / "CONFIG.RA", EncodeConfigRa(c.kind, ""));
    WriteFile(dir / "FILES.RA", EncodeAreaRecord(c.kind, {"A", "C:\\A\\"}));
    // A symlink cannot replace an existing file, so the name must be free. Removing a file that
    // does not exist is no error, which suits the flsearch cases.
    std::filesystem::remove(dir / c.special);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    // The target fifo is relative and resolves from the directory of the link, so it means the
    // FIFO just made there. No one opens that FIFO for writing, so a blocking open would never
    // return.
    ASSERT_EQ(symlink(c.target, (dir / c.special).c_str()), 0);
    testing::ChildResult child = testing::RunInChild(
        [&] {
          // The list lives in the child, so its state has to be checked there and comes back only
          // as the exit status, 0 for a refusal without areas.
          AreaList list;
          ReadRows(c.kind, dir.path(), &list);
          return list.Status() == AreaListStatus::OpenFailed && list.AreaCount() == 0 ? 0 : 1;
        },
        std::chrono::seconds(5));
    // This tells a reader that hung from one that returned with the wrong status, which the exit
    // status check catches.
    EXPECT_TRUE(child.finished) << "the reader waited";
    EXPECT_EQ(child.exitStatus, 0);
  }
}

}  // namespace
}  // namespace kalmo
