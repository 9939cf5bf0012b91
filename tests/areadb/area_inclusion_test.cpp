// areafile.klm: applying its lines to the area flags, and writing it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <filesystem>

#include "areadb/area_inclusion.h"
#include "areadb/area_list.h"
#include "platform/fault_injection.h"
#include "tests/areadb/area_test_support.h"
#include "tests/support/temp_dir.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::ReadRows;
using testing::TempDir;
using testing::WriteFile;

// A list of RemoteAccess areas numbered 1 to count.
void MakeList(const TempDir& dir, int count, AreaList* list) {
  // The list goes into a BBS directory of its own, so that the test directory holds nothing but
  // BBS and whatever the inclusion code leaves there.
  std::string records;
  for (int i = 1; i <= count; ++i) {
    records += EncodeAreaRecord(BbsKind::RemoteAccess1, {"Area " + std::to_string(i), "C:\\A\\"});
  }
  WriteFile(dir / "BBS/CONFIG.RA", EncodeConfigRa(BbsKind::RemoteAccess1, ""));
  WriteFile(dir / "BBS/FILES.RA", records);
  ReadRows(BbsKind::RemoteAccess1, dir / "BBS", list);
}

// Every name in the directory, sorted.
std::vector<std::string> NamesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives names in no fixed order, so they are sorted to be compared.
  // Capitals sort before small letters: "BBS" comes before "areafile.klm", but "AREAFILE.KLM"
  // before "BBS".
  std::sort(names.begin(), names.end());
  return names;
}

// The flags of every area as "LPF" letters, "." for a flag that is off, "|" between areas.
std::string Flags(const AreaList& list) {
  // Each area adds exactly four characters, so a failed comparison shows by position which area
  // and which flag differ.
  std::string text;
  for (int i = 0; i < list.AreaCount(); ++i) {
    text += list.GetListFlag(i) ? 'L' : '.';
    text += list.GetPasswordFlag(i) ? 'P' : '.';
    text += list.GetDirListFlag(i) ? 'F' : '.';
    text += '|';
  }
  return text;
}

TEST(ApplyAreaInclusion, SetsFlagsLineByLine) {
  struct Case {
    const char* title;
    std::string file;
    std::string flags;  // of areas 1..5 afterwards
  };
  // A line is nine characters of area number, a blank, "=" in column 11, then L, P and F in
  // columns 12, 13 and 14. Each letter counts only in its own column: in "  5       =L  F" the F
  // stands in column 15 and sets nothing. The two order cases belong together: lines for 1, 2 and
  // 3 in turn move the start position on, so a later line for 1 finds nothing, while 4, 2, 5 has
  // no neighbours in turn and all three lines apply.
  const std::vector<Case> cases = {
      {"columns 12 to 14", "  3       =L F \r\n", "...|...|L.F|...|...|"},
      {"a line shorter than 12 characters sets nothing", "  3       =\r\n",
       "...|...|...|...|...|"},
      {"a short line is padded: column 12 still counts", "  3       =L\r\n",
       "...|...|L..|...|...|"},
      {"two lines for one area accumulate", "  4       =L   \r\n  4       =  F \r\n",
       "...|...|...|L.F|...|"},
      {"unknown numbers and garbage are ignored",
       "999       =LPF \r\nxyz\r\n\r\n=====\r\n  2       =LPF \r\n  20      =LPF \r\n",
       "...|LPF|...|...|...|"},
      {"list order in one pass; an area before the start position is not applied again",
       "  1       =L   \r\n  2       =L   \r\n  3       =L   \r\n  1       = P  \r\n",
       "L..|L..|L..|...|...|"},
      {"out of order before two areas in a row matched",
       "  4       =L   \r\n  2       = P  \r\n  5       =  F \r\n",
       "...|.P.|...|L..|..F|"},
      {"LF line ends and no final line end", "  1       =LPF \n  5       =L  F", "LPF|...|...|...|L..|"},
      {"other letters in the columns are no flags", "  1       =lpf \r\n  2       =FLP \r\n",
       "...|...|...|...|...|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Directory and list are made anew for each case, because applying a file only adds flags and
    // those of one case would show up in the next.
    TempDir dir;
    AreaList list;
    MakeList(dir, 5, &list);
    WriteFile(dir / "areafile.klm", c.file);
    // Short lines, garbage and unknown numbers still give 0; they are skipped and not reported as
    // errors.
    EXPECT_EQ(ApplyAreaInclusion(list, dir / "areafile.klm"), 0);
    EXPECT_EQ(Flags(list), c.flags);
  }
}

TEST(ApplyAreaInclusion, NeverClearsAndReportsAMissingFile) {
  TempDir dir;
  AreaList list;
  MakeList(dir, 2, &list);
  list.SetListFlag(0, true);
  list.SetDirListFlag(1, true);
  // A missing file is reported by its DOS error, and the two flags set above have to survive this
  // call too.
  EXPECT_EQ(ApplyAreaInclusion(list, dir / "areafile.klm"), platform::kDosFileNotFound);
  // Both lines match their areas but hold blanks in the flag columns. A blank means "nothing to
  // add", not "switch off", so the flags stay as they were.
  WriteFile(dir / "areafile.klm", "  1       =    \r\n  2       =    \r\n");
  EXPECT_EQ(ApplyAreaInclusion(list, dir / "areafile.klm"), 0);
  EXPECT_EQ(Flags(list), "L..|..F|");
}

TEST(ApplyAreaInclusion, TagsMatchExactlyAndCaseSensitively) {
  TempDir dir;
  // The index and the data file are written together, with one index entry for each of the two
  // records.
  WriteFile(dir / "AREA.NDX", EncodeMaximusIndexEntry(0) + EncodeMaximusIndexEntry(1120));
  WriteFile(dir / "AREA.DAT", EncodeAreaRecord(BbsKind::Maximus, {"U", "C:\\U\\", "", 0, "UTIL"}) +
                                  EncodeAreaRecord(BbsKind::Maximus, {"M", "C:\\M\\", "", 0, "MUSIC12345"}));
  AreaList list;
  ReadRows(BbsKind::Maximus, dir.path(), &list);
  // A tag is compared as its nine-character text. "util" differs in case and "UTI" in length, so
  // UTIL gets no flag, while "MUSIC1234" is all that nine characters hold of MUSIC12345 and
  // therefore matches it.
  WriteFile(dir / "areafile.klm", "util      =L   \r\nUTI       =L   \r\nMUSIC1234 =  F \r\n");
  EXPECT_EQ(ApplyAreaInclusion(list, dir / "areafile.klm"), 0);
  EXPECT_EQ(Flags(list), "...|..F|");
}

TEST(WriteAreaInclusion, WritesOneLinePerAreaAndReadsBack) {
  TempDir dir;
  AreaList list;
  MakeList(dir, 3, &list);
  list.SetListFlag(0, true);
  list.SetPasswordFlag(1, true);
  list.SetDirListFlag(1, true);
  WriteFile(dir / "areafile.klm", "an older, longer file that is replaced completely\r\n");
  ASSERT_EQ(WriteAreaInclusion(list, dir / "areafile.klm"), 0);
  // Every area gets a line, even area 3 with no flag set. A line is 15 characters, the last one
  // blank, and CR LF.
  EXPECT_EQ(ReadFile(dir / "areafile.klm"),
            "  1       =L   \r\n  2       = PF \r\n  3       =    \r\n");
  // Neither of these two names may stay behind once the new file is in place.
  EXPECT_FALSE(FileExists(dir / "areafile.$$$"));
  EXPECT_FALSE(FileExists(dir / "areafile.$$O"));

  // The second list starts with all flags off, so equal flags at the end can only have come from
  // the file.
  AreaList again;
  MakeList(dir, 3, &again);
  EXPECT_EQ(ApplyAreaInclusion(again, dir / "areafile.klm"), 0);
  EXPECT_EQ(Flags(again), Flags(list));
}

TEST(WriteAreaInclusion, AFailureLeavesTheOldFile) {
  struct Case {
    const char* title;
    platform::FaultRule fault;
  };
  // One case for each step that can fail: making the new file, writing it, flushing it and giving
  // it the final name. The old file must outlive all of them, so it may not be touched before the
  // rename.
  const std::vector<Case> cases = {
      {"disk full", {platform::FileOp::Write, "areafile.klm", 0, -1, platform::kDosDiskFull}},
      {"new file cannot be made", {platform::FileOp::Create, "areafile.klm", 0, 1, platform::kDosAccessDenied}},
      {"flush fails", {platform::FileOp::Sync, "areafile.klm", 0, 1, platform::kDosWriteFault}},
      {"new file cannot take the name", {platform::FileOp::Rename, "areafile.klm", 0, 1, platform::kDosAccessDenied}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    AreaList list;
    MakeList(dir, 3, &list);
    WriteFile(dir / "areafile.klm", "old\r\n");
    // The fault is set only after the list and the old file exist, so that it meets the writing
    // under test and not the preparation.
    platform::InjectFault(c.fault);
    // The caller gets the error of the failing step unchanged. This is an EXPECT, since an ASSERT
    // would leave the test before the faults are cleared.
    EXPECT_EQ(WriteAreaInclusion(list, dir / "areafile.klm"), c.fault.error);
    platform::ClearFaults();
    EXPECT_EQ(ReadFile(dir / "areafile.klm"), "old\r\n");
    // No half-written file under another name may be left either.
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{"BBS", "areafile.klm"}));
  }
}

// Rewritten, the file keeps the spelling it has on disk.
TEST(WriteAreaInclusion, KeepsTheSpellingOnDisk) {
  TempDir dir;
  AreaList list;
  MakeList(dir, 2, &list);
  // The file exists in capitals and is asked for in small letters. If the name were taken
  // literally, a case-sensitive file system would end up with two files.
  WriteFile(dir / "AREAFILE.KLM", "old\r\n");
  ASSERT_EQ(WriteAreaInclusion(list, dir / "areafile.klm"), 0);
  EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{"AREAFILE.KLM", "BBS"}));
  // Two areas make two lines of 15 characters and CR LF, 34 bytes in all.
  EXPECT_EQ(ReadFile(dir / "AREAFILE.KLM").size(), 2u * 17u);
}

}  // namespace
}  // namespace kalmo
