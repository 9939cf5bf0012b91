// Maximus, Tubbs, ProBoard, Lora and Concord area readers, on databases built with the board
// writer (and a few hand-damaged bytes).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "areadb/area_list.h"
#include "tests/areadb/area_test_support.h"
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

// area.ndx entries pointing at the given byte positions of area.dat.
std::string Index(const std::vector<uint32_t>& positions) {
  std::string index;
  // The entries keep the order given and are not checked against any data, so a test can repeat a
  // position or point past the end.
  for (uint32_t position : positions) index += EncodeMaximusIndexEntry(position);
  return index;
}

std::string MaximusRecord(const BoardArea& area) { return EncodeAreaRecord(BbsKind::Maximus, area); }

// Index and data are passed separately so that a case can make them disagree or cut either one
// short.
void WriteMaximus(const TempDir& d, const std::string& index, const std::string& data) {
  WriteFile(d / "AREA.NDX", index);
  WriteFile(d / "AREA.DAT", data);
}

// One database and what must be read from it. The test loop calls make on a fresh directory before
// it reads.
struct ReaderCase {
  const char* title;
  BbsKind kind;
  std::function<void(const TempDir&)> make;
  std::vector<AreaRow> expected;
  uint16_t endResult;  // what ended the reading
};

TEST(MaximusAndOtherReaders, ReadAreasAsStored) {
  const BoardArea general{"  General utilities ", "C:\\FILES\\UTILS\\", "", 2, "1"};
  const BoardArea noPath{"No path", "", "", 0, "X"};
  const BoardArea util{"Utilities", "C:\\UTIL", " C:\\LISTS\\UTIL.LST ", -2, "UTIL"};
  const BoardArea music{"Music", "C:\\MUSIC\\", "", 11, "MUSIC12345"};
  // The tag 1 is padded to nine characters, the blanks around the name go, and the empty list name
  // becomes the path plus FILES.BBS.
  const AreaRow generalRow{"1        ", "General utilities", "C:\\FILES\\UTILS\\",
                           "C:\\FILES\\UTILS\\FILES.BBS", 2};
  // The path gains its final backslash, and the blanks around the list name are trimmed.
  const AreaRow utilRow{"UTIL     ", "Utilities", "C:\\UTIL\\", "C:\\LISTS\\UTIL.LST", -2};
  // The ten characters of MUSIC12345 are cut to nine, the full width of the number text.
  const AreaRow musicRow{"MUSIC1234", "Music", "C:\\MUSIC\\", "C:\\MUSIC\\FILES.BBS", 11};
  std::string unsigned_ = MaximusRecord({"Unsigned", "C:\\U\\", "", 0, "U"});
  // Only the first four bytes change, so the signature alone can be the reason this otherwise
  // valid record is skipped.
  unsigned_.replace(0, 4, "XDAT");

  // The Maximus lambdas capture the records above by reference, so the cases must be run inside
  // this test, while those locals exist.
  const std::vector<ReaderCase> cases = {
      {"Maximus: tags, trimmed texts, areas without a download path skipped", BbsKind::Maximus,
       [&](const TempDir& d) {
         // Each record takes 1120 bytes, so these are the starts of the four records. The one at
         // 1120 is noPath, which gives no row.
         WriteMaximus(d, Index({0, 1120, 2240, 3360}),
                      MaximusRecord(general) + MaximusRecord(noPath) + MaximusRecord(util) +
                          MaximusRecord(music));
       },
       {generalRow, utilRow, musicRow}, kReaderReadPastEnd},
      {"Maximus: a record without the signature is skipped and reading goes on", BbsKind::Maximus,
       [&](const TempDir& d) {
         WriteMaximus(d, Index({0, 1120, 2240}),
                      MaximusRecord(general) + unsigned_ + MaximusRecord(util));
       },
       {generalRow, utilRow}, kReaderReadPastEnd},
      {"Maximus: the index decides the order, records may be shared", BbsKind::Maximus,
       [&](const TempDir& d) {
         // Position 1120 is the Utilities record and 0 the general one, so the rows come out as
         // util, general, util, although the file holds only two records.
         WriteMaximus(d, Index({1120, 0, 1120}), MaximusRecord(general) + MaximusRecord(util));
       },
       {utilRow, generalRow, utilRow}, kReaderReadPastEnd},
      {"Maximus: an entry pointing past the end of area.dat ends the list", BbsKind::Maximus,
       [&](const TempDir& d) {
         // Both records are whole, and the third entry, 1120, is valid. Its area is still missing
         // from the expected rows, because reading stops at 99999 instead of passing over it.
         WriteMaximus(d, Index({0, 99999, 1120}), MaximusRecord(general) + MaximusRecord(util));
       },
       {generalRow}, kReaderReadPastEnd},
      {"Maximus: a record cut short and an index entry cut short", BbsKind::Maximus,
       [&](const TempDir& d) {
         // The second record starts at 1120 but has only 800 of its 1120 bytes, so it must not
         // appear even in part.
         WriteMaximus(d, Index({0, 1120}) + std::string(10, '\0'),
                      MaximusRecord(general) + MaximusRecord(util).substr(0, 800));
       },
       {generalRow}, kReaderReadPastEnd},
      {"Tubbs: numbered from 0, empty records counted", BbsKind::Tubbs,
       [](const TempDir& d) {
         // Byte 5 starts the name and stays zero, so the text is empty while later bytes of the
         // field are set. That is enough to make the record an area, unlike the all-zero second
         // record.
         std::string ghost(256, '\0');
         ghost.replace(6, 5, "ghost");  // the name text is empty, the field is not
         std::string full(256, '\0');
         // Fifty characters from byte 5 on leave no zero byte to end the name. The expected row
         // keeps 45 of them.
         full.replace(5, 50, Chars(50, 'T'));
         WriteFile(d / "TFAREA.DAT",
                   Records(BbsKind::Tubbs, {{"First", "C:\\F", "", 80}, {}, {"Third", "C:\\T\\", "", 208}}) +
                       ghost + full);
       },
       {{"  0      ", "First", "C:\\F\\", "C:\\F\\FILES.BBS", 80},
        {"  2      ", "Third", "C:\\T\\", "C:\\T\\FILES.BBS", 208},
        {"  3      ", "", "", "", 0},
        {"  4      ", Chars(45, 'T'), "", "FILES.BBS", 0}},
       kReaderReadPastEnd},
      {"ProBoard: empty names skipped, a blank name is a name", BbsKind::ProBoard,
       [](const TempDir& d) {
         // The empty record is number 1 and gives no row, so the first row is number 2. The level
         // 65535 checks that the level is read as unsigned.
         WriteFile(d / "FILECFG.PRO",
                   Records(BbsKind::ProBoard, {{},
                                               {" Blank start", "J:\\PB\\FILES\\X", "", 5},
                                               {"Listed", "C:\\L\\", "C:\\L\\LIST.BBS", 65535},
                                               {" ", "C:\\S\\"}}));
       },
       {{"  2      ", " Blank start", "J:\\PB\\FILES\\X\\", "J:\\PB\\FILES\\X\\FILES.BBS", 5},
        {"  3      ", "Listed", "C:\\L\\", "C:\\L\\LIST.BBS", 65535},
        {"  4      ", " ", "C:\\S\\", "C:\\S\\FILES.BBS", 0}},
       kReaderReadPastEnd},
      {"Lora: every record is an area, numbered by its own number", BbsKind::Lora,
       [](const TempDir& d) {
         // The last value of each area is its own number, here 1, 0, 10, 65535 and 3, and it
         // appears unchanged in the rows. Numbers are right-aligned in three places, and 65535
         // simply takes five before the padding to nine.
         WriteFile(d / "SYSFILE.DAT",
                   Records(BbsKind::Lora, {{"  New uploads ", "FILE\\UNCHECK\\", "", 32, "", 1},
                                           {},
                                           {"Util", "FILE\\UTIL", " C:\\L\\U.LST ", 64, "", 10},
                                           {"Big", "C:\\B\\", "", 255, "", 65535},
                                           {"Full fields", Chars(40, 'p'), Chars(50, 'l'), 1, "", 3}}));
       },
       {{"  1      ", "New uploads", "FILE\\UNCHECK\\", "FILE\\UNCHECK\\FILES.BBS", 32},
        {"  0      ", "", "", "FILES.BBS", 0},
        {" 10      ", "Util", "FILE\\UTIL\\", "C:\\L\\U.LST", 64},
        {"65535    ", "Big", "C:\\B\\", "C:\\B\\FILES.BBS", 255},
        // fields without a zero byte keep all but their last character
        {"  3      ", "Full fields", Chars(39, 'p') + "\\", Chars(49, 'l'), 1}},
       kReaderReadPastEnd},
      {"Concord: blank names skipped (trimmed), position numbering", BbsKind::Concord,
       [](const TempDir& d) {
         // Trimming serves only to decide whether a name is blank: the first record is skipped,
         // but the second keeps its leading blank. The skipped record still counts, so the rows
         // start at 2.
         WriteFile(d / "FAREAS.DAT",
                   Records(BbsKind::Concord, {{"   ", "C:\\X\\"},
                                              {" Concord area", "C:\\C\\", "", 15},
                                              {"Own", "C:\\O", "C:\\O\\O.BBS", 1}}));
       },
       {{"  2      ", " Concord area", "C:\\C\\", "C:\\C\\FILES.BBS", 15},
        {"  3      ", "Own", "C:\\O\\", "C:\\O\\O.BBS", 1}},
       kReaderReadPastEnd},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    c.make(dir);
    AreaList list;
    // This call also fills the list, so the two checks after it depend on it having run.
    EXPECT_EQ(ReadRows(c.kind, dir.path(), &list), c.expected);
    // The status stays Usable even where a cut record or a bad index entry ended the reading.
    // Reading past the end is the normal end of a list, and only ReaderResult tells how it ended.
    EXPECT_EQ(list.Status(), AreaListStatus::Usable);
    EXPECT_EQ(list.ReaderResult(), c.endResult);
  }
}

// Maximus needs both of its files, so it is tried with each one alone. The other kinds are tried
// in an empty directory.
TEST(MaximusAndOtherReaders, MissingFilesFailToOpen) {
  struct OpenCase {
    const char* title;
    BbsKind kind;
    const char* present;  // the one file that exists, or nullptr
  };
  const std::vector<OpenCase> cases = {
      {"Maximus without area.dat", BbsKind::Maximus, "AREA.NDX"},
      {"Maximus without area.ndx", BbsKind::Maximus, "AREA.DAT"},
      {"Tubbs", BbsKind::Tubbs, nullptr},
      {"ProBoard", BbsKind::ProBoard, nullptr},
      {"Lora", BbsKind::Lora, nullptr},
      {"Concord", BbsKind::Concord, nullptr},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    // Empty contents are enough, since the open is expected to fail over the file that is absent.
    if (c.present) WriteFile(dir / c.present, "");
    AreaList list;
    // The rows are ignored because the failure shows in the state of the list, which must also
    // hold no areas.
    ReadRows(c.kind, dir.path(), &list);
    EXPECT_EQ(list.Status(), AreaListStatus::OpenFailed);
    EXPECT_EQ(list.ReaderResult(), platform::kDosFileNotFound);
    EXPECT_EQ(list.AreaCount(), 0);
  }
}

}  // namespace
}  // namespace kalmo
