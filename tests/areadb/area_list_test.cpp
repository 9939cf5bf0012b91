// The area list: status, the read limit, errors in the middle, flags and the texts derived
// from area numbers and levels.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "areadb/access_level.h"
#include "areadb/area_list.h"
#include "areadb/area_number.h"
#include "platform/fault_injection.h"
#include "tests/areadb/area_test_support.h"
#include "tests/support/temp_dir.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::ReadRows;
using testing::TempDir;
using testing::WriteFile;

TEST(AreaNumberText, FormatsThreeOrMoreDigitsAtTheStart) {
  // The text is nine characters wide. Up to 998 the number is right-aligned in three columns; from
  // 999 on it is right-aligned in four, which is why 999 has a leading blank and 998 has none.
  // Numbers of five digits start in the first column and take one blank less at the end.
  const std::vector<std::pair<uint32_t, std::string>> cases = {
      {0, "  0      "},   {7, "  7      "},   {12, " 12      "},  {998, "998      "},
      {999, " 999     "}, {1234, "1234     "}, {10001, "10001    "}, {65535, "65535    "},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(FormatAreaNumber(n), text) << n;
}

TEST(AccessLevelName, NamesForMaximusTubbsLoraNumbersOtherwise) {
  struct Case {
    BbsKind kind;
    int32_t level;
    std::string name;
  };
  // Names and numbers alike fill nine characters, names from the left and numbers from the right.
  // For Maximus, -2 and 0xFFFE share the low byte 0xFE and so the name TWIT, and 0x10A comes down
  // to 0x0A. A level without a name gives an empty text in the kinds with names, not its number;
  // other kinds, even an unknown one, show the number with its sign.
  const std::vector<Case> cases = {
      {BbsKind::Maximus, -2, "TWIT     "},     {BbsKind::Maximus, 0xFFFE, "TWIT     "},
      {BbsKind::Maximus, 8, "ASSTSYSOP"},      {BbsKind::Maximus, 9, ""},
      {BbsKind::Maximus, 0x10A, "SYSOP    "},  // only the low byte counts
      {BbsKind::Tubbs, 50, ""},                {BbsKind::Tubbs, 16, "TWIT     "},
      {BbsKind::Tubbs, 224, "HIDDEN   "},      {BbsKind::Lora, 32, "DISGRACE "},
      {BbsKind::Lora, 192, "HIDDEN   "},       {BbsKind::Lora, 0, ""},
      {BbsKind::ProBoard, 5, "        5"},     {BbsKind::RemoteAccess1, 65535, "    65535"},
      {BbsKind::SuperBbs, -5, "       -5"},    {static_cast<BbsKind>(42), 3, "        3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessLevelName(c.kind, c.level), c.name)
        << "kind " << int(c.kind) << " level " << c.level;
  }
}

TEST(AreaList, UnknownKindHasNoReaderAndNoAreas) {
  AreaList list;
  list.Create(static_cast<BbsKind>(10), "/nowhere/");
  // Reading without a reader must be harmless. The status tells this case from a database that
  // merely holds no areas, and index 0 is already out of range for the calls below.
  list.ReadAll();
  EXPECT_EQ(list.Status(), AreaListStatus::NoReader);
  EXPECT_EQ(list.AreaCount(), 0);
  EXPECT_EQ(list.AreaName(0), "");
  EXPECT_EQ(list.AreaNumberText(0), "");
  EXPECT_FALSE(list.GetListFlag(0));
  list.SetListFlag(0, true);  // nothing to set
}

TEST(AreaList, FlagsLevelsAndIndexBounds) {
  TempDir dir;
  WriteFile(dir / "FLSEARCH.BBS", EncodeAreaRecord(BbsKind::SuperBbs, {"A", "C:\\A\\", "", -5}) +
                                      EncodeAreaRecord(BbsKind::SuperBbs, {"B", "C:\\B\\", "", 7}));
  AreaList list;
  ReadRows(BbsKind::SuperBbs, dir.path(), &list);
  ASSERT_EQ(list.AreaCount(), 2);
  // AreaLevel gives the level as an unsigned 16-bit value, 65536 - 5 = 65531, while the record
  // itself keeps the sign.
  EXPECT_EQ(list.AreaLevel(0), 65531);  // the low 16 bits of -5
  EXPECT_EQ(list.Area(0)->accessLevel, -5);

  list.SetListFlag(1, true);
  list.TogglePasswordFlag(1);
  // Toggled twice, the flag is off again. Area 0 also shows that the flags set on area 1 do not
  // spill over.
  list.ToggleDirListFlag(0);
  list.ToggleDirListFlag(0);
  EXPECT_TRUE(list.GetListFlag(1));
  EXPECT_TRUE(list.GetPasswordFlag(1));
  EXPECT_FALSE(list.GetDirListFlag(0));
  EXPECT_FALSE(list.GetListFlag(0));

  // Below the first index, just past the last one (the list has two areas) and far beyond. Reads
  // give empty values and a toggle changes nothing, so callers need no check of their own.
  for (int bad : {-1, 2, 40000}) {
    EXPECT_EQ(list.AreaName(bad), "");
    EXPECT_EQ(list.AreaPath(bad), "");
    EXPECT_EQ(list.AreaLevel(bad), 0);
    list.ToggleListFlag(bad);
    EXPECT_FALSE(list.GetListFlag(bad));
  }

  list.Done();
  EXPECT_EQ(list.AreaCount(), 0);
}

TEST(AreaList, ReadsOnceAndStopsAfter10001Areas) {
  TempDir dir;
  std::string records;
  // Four records more than the limit of 10001, so that the end of the file cannot be what stops
  // the reading.
  for (int i = 0; i < 10005; ++i) records += EncodeAreaRecord(BbsKind::RemoteAccess1, {"Area", "C:\\A\\"});
  WriteFile(dir / "CONFIG.RA", EncodeConfigRa(BbsKind::RemoteAccess1, ""));
  WriteFile(dir / "FILES.RA", records);
  AreaList list;
  ReadRows(BbsKind::RemoteAccess1, dir.path(), &list);
  EXPECT_EQ(list.AreaCount(), kMaxAreasRead);
  // The index counts from 0 and the number from 1, so the last area read, index 10000, is number
  // 10001.
  EXPECT_EQ(list.AreaNumberText(10000), "10001    ");
  EXPECT_EQ(list.ReaderResult(), 0);  // stopped by the limit, not by the file
  EXPECT_TRUE(list.ReadDone());
  // A second call must add nothing: neither the four records left in the file nor the same areas
  // once more.
  list.ReadAll();
  EXPECT_EQ(list.AreaCount(), kMaxAreasRead);
}

TEST(AreaList, ReadErrorInTheMiddleKeepsTheAreasBeforeIt) {
  TempDir dir;
  WriteFile(dir / "FILECFG.PRO", EncodeAreaRecord(BbsKind::ProBoard, {"A", "C:\\A\\"}) +
                                     EncodeAreaRecord(BbsKind::ProBoard, {"B", "C:\\B\\"}) +
                                     EncodeAreaRecord(BbsKind::ProBoard, {"C", "C:\\C\\"}));
  // Two reads of the file go through and the next one fails, so areas A and B arrive and C does
  // not.
  platform::InjectFault({platform::FileOp::Read, "FILECFG.PRO", 2, 1, platform::kDosReadFault});
  AreaList list;
  ReadRows(BbsKind::ProBoard, dir.path(), &list);
  platform::ClearFaults();
  // The list stays usable with what was read before the error. Only ReaderResult shows that it is
  // incomplete, so a caller who looks at the status alone will not notice.
  EXPECT_EQ(list.Status(), AreaListStatus::Usable);
  EXPECT_EQ(list.AreaCount(), 2);
  EXPECT_EQ(list.AreaName(1), "B");
  EXPECT_EQ(list.ReaderResult(), platform::kDosReadFault);
}

TEST(AreaList, EmptyBbsPathMeansTheCurrentDirectory) {
  TempDir dir;
  WriteFile(dir / "TFAREA.DAT", EncodeAreaRecord(BbsKind::Tubbs, {"Here", "C:\\H\\"}));
  // The current directory belongs to the whole process. It is put back right after the reading and
  // before the ASSERT, which could leave the test early and strand later tests in this directory.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  AreaList list;
  ReadRows(BbsKind::Tubbs, "", &list);
  std::filesystem::current_path(before);
  ASSERT_EQ(list.AreaCount(), 1);
  EXPECT_EQ(list.AreaName(0), "Here");
}

TEST(AreaList, NumberDisplayIsFourCharactersUnlessFullMaximusNumbers) {
  TempDir dir;
  WriteFile(dir / "AREA.NDX", EncodeMaximusIndexEntry(0));
  WriteFile(dir / "AREA.DAT", EncodeAreaRecord(BbsKind::Maximus, {"M", "C:\\M\\", "", 0, "MUSIC12345"}));
  AreaList list;
  ReadRows(BbsKind::Maximus, dir.path(), &list);
  ASSERT_EQ(list.AreaCount(), 1);
  // Four characters are the normal width. The full form gives nine of the tag's ten characters,
  // and only if the kind passed in is Maximus: with RemoteAccess1 the same list shows four again,
  // although full numbers are asked for. An index past the end gives an empty text.
  EXPECT_EQ(AreaNumberDisplay(list, 0, BbsKind::Maximus, false), "MUSI");
  EXPECT_EQ(AreaNumberDisplay(list, 0, BbsKind::Maximus, true), "MUSIC1234");
  EXPECT_EQ(AreaNumberDisplay(list, 0, BbsKind::RemoteAccess1, true), "MUSI");
  EXPECT_EQ(AreaNumberDisplay(list, 5, BbsKind::Maximus, true), "");
}

}  // namespace
}  // namespace kalmo
