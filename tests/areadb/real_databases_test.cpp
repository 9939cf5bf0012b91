// Area databases copied from real boards (tests/realdata).
#include <string>

#include <gtest/gtest.h>

#include "areadb/area_list.h"
#include "areadb/area_reader.h"
#include "tests/areadb/area_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::AreaRow;
using testing::RealDataDir;
using testing::ReadRows;

// Reads databases taken from real boards and compares the rows with known contents, chiefly how
// each kind numbers its areas. Most tests go through ReadRows and an AreaList; the last one drives
// an AreaReader directly to see its record count and close result.
TEST(RealDatabases, ProBoardSkipsTheEmptyFirstRecordAndAddsBackslashes) {
  AreaList list;
  std::vector<AreaRow> rows = ReadRows(BbsKind::ProBoard, RealDataDir() + "proboard", &list);
  // Sixteen rows numbered 2 to 17 leave no gap after the skipped first record. The assertion also
  // keeps front and back from being called on an empty vector.
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows.front(), (AreaRow{"  2      ", "ARCHIVER", "J:\\PROBOARD\\FILES\\ARCHIVER\\",
                                   "J:\\PROBOARD\\FILES\\ARCHIVER\\FILES.BBS", 0}));
  EXPECT_EQ(rows.back(), (AreaRow{" 17      ", "UPLOADS", "J:\\PROBOARD\\FILES\\UPLOADS\\",
                                  "J:\\PROBOARD\\FILES\\UPLOADS\\FILES.BBS", 0}));
  EXPECT_EQ(list.ReaderResult(), kReaderReadPastEnd);
}

TEST(RealDatabases, LoraNumbersComeFromTheNumberWord) {
  AreaList list;
  std::vector<AreaRow> rows = ReadRows(BbsKind::Lora, RealDataDir() + "lora", &list);
  // Numbering by position would give 1 to 4, so the rows 10 and 11 prove that the stored number is
  // used.
  const std::vector<AreaRow> expected = {
      {"  1      ", "New uploads", "FILE\\UNCHECK\\", "FILE\\UNCHECK\\FILES.BBS", 32},
      {"  2      ", "General Utilities", "FILE\\UTIL\\", "FILE\\UTIL\\FILES.BBS", 32},
      {" 10      ", "Lora Distribution Network", "FILE\\LORA\\", "FILE\\LORA\\FILES.BBS", 32},
      {" 11      ", "Lora/2 Distribution Network", "FILE\\LORA_OS2\\",
       "FILE\\LORA_OS2\\FILES.BBS", 32},
  };
  EXPECT_EQ(rows, expected);
}

TEST(RealDatabases, RemoteAccess2NumbersByRecordPositionWithGaps) {
  AreaList list;
  std::vector<AreaRow> rows = ReadRows(BbsKind::RemoteAccess2, RealDataDir() + "ra2", &list);
  ASSERT_EQ(rows.size(), 33u);
  std::string numbers;
  // The first four characters hold the right-aligned number and a blank, so one comparison covers
  // all 33 numbers.
  for (const AreaRow& row : rows) numbers += row.number.substr(0, 4) + "|";
  EXPECT_EQ(numbers,
            "  1 |  2 |  3 |  4 |  5 |  6 |  7 |  8 |  9 | 10 | 11 | 12 | 13 | 50 | 51 |100 |"
            "107 |108 |109 |110 |111 |112 |113 |114 |115 |116 |117 |118 |119 |120 |198 |199 |"
            "200 |");
  EXPECT_EQ(rows[3], (AreaRow{"  4      ", "Archivers / Compression Utilit", "E:\\BBS\\FILES\\ARCHIVER\\",
                              "E:\\BBS\\FILES\\ARCHIVER\\FILES.BBS", 50}));
  // Row indexes differ from area numbers because of the gaps: rows 13, 15 and 29 are areas 50, 100
  // and 120.
  EXPECT_EQ(rows[13].level, 32000);
  EXPECT_EQ(rows[15].level, 1);
  EXPECT_EQ(rows[29].name, "[TICK] R29ZYXEL");
}

// 33600 bytes are 266 whole records of 126 bytes and 84 bytes more.
TEST(RealDatabases, RemoteAccess2FilesReadAsVersion1EndBeforeTheIncompleteRecord) {
  std::unique_ptr<AreaReader> reader =
      CreateAreaReader(BbsKind::RemoteAccess1, RealDataDir() + "ra2");
  ASSERT_EQ(reader->ReaderStatus(), 0);
  reader->ReadNext();
  EXPECT_EQ(reader->ReaderStatus(), kReaderReadPastEnd);
  // The failed attempt at the incomplete record is counted too, hence 267 after 266 whole records,
  // all passed by a single ReadNext.
  EXPECT_EQ(reader->RecordNumber(), 267u);
  reader->Done();
  // The close has its own result, so the earlier read past the end must not show up here.
  EXPECT_EQ(reader->CloseResult(), 0);
}

}  // namespace
}  // namespace kalmo
