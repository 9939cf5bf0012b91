// The archive readers against real archives made by the system's archivers (zip, arj, jlha,
// arc) and by the fixture script for the formats no tool here writes, each listing written out
// by hand; the detection of self-extractors and of stray signatures; and the bad input every
// reader must stop at quietly.
#include "archives/archive_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/archives/archive_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::ArchiveFixture;
using testing::ListBytes;
using testing::Listed;
using testing::ListFile;

constexpr platform::DosStamp k2001 = 0x2A4320A3;  // 3 February 2001 04:05:06, every member

struct Expected {
  std::string name;
  std::string path;
  int32_t unpacked;
  int32_t packed;
  bool notAFile = false;
};

Expected Header(std::string name) { return {std::move(name), "", 0, 0, true}; }

struct ArchiveCase {
  const char* file;
  ArchiveKind kind;
  uint64_t firstHeader;
  std::vector<Expected> entries;
  uint64_t unpackedTotal;
  uint64_t packedTotal;
};

// Sizes and stamps of the NotAFile records carry nothing and are not compared.
void ExpectListing(const ArchiveCase& c, const Listed& listed) {
  SCOPED_TRACE(c.file);
  ASSERT_EQ(listed.result, 0);
  EXPECT_EQ(listed.kind, c.kind);
  EXPECT_EQ(listed.firstHeader, c.firstHeader);
  ASSERT_EQ(listed.entries.size(), c.entries.size()) << testing::Describe(listed);
  for (size_t i = 0; i < c.entries.size(); ++i) {
    const Expected& e = c.entries[i];
    const ArchiveEntry& got = listed.entries[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(got.Name, e.name);
    EXPECT_EQ(got.Path, e.path);
    EXPECT_EQ(got.NotAFile, e.notAFile);
    if (e.notAFile) continue;
    EXPECT_EQ(got.UnpackedSize, e.unpacked);
    EXPECT_EQ(got.PackedSize, e.packed);
    EXPECT_EQ(got.Stamp, k2001);
  }
  EXPECT_EQ(listed.unpackedTotal, c.unpackedTotal);
  EXPECT_EQ(listed.packedTotal, c.packedTotal);
}

TEST(ArchiveReader, RealArchivesListAsWritten) {
  const std::vector<ArchiveCase> cases = {
      // zip -X -D: local headers in file order, the walk stops at the central directory.
      {"t.zip", ArchiveKind::Zip, 0,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 31, 13}, {"c.txt", "sub\\", 16, 16}}, 60, 42},
      // zip -r: extra fields, and the directory entry "sub/" with an empty name.
      {"extra.zip", ArchiveKind::Zip, 0,
       {{"a.txt", "", 13, 13}, {"", "sub\\", 0, 0}, {"c.txt", "sub\\", 16, 16}}, 29, 29},
      // zip to a pipe: every local header says its sizes follow the data (flag bit 3), so the
      // listing comes from the central directory, with the real sizes (unzip -l: a.txt 13,
      // b.txt 31, sub/c.txt 16, all 2001-02-03 04:05); the same behind a program stub, and a
      // ZIP64 archive (zip -fz) whose local sizes are 0xFFFFFFFF.
      {"streamed.zip", ArchiveKind::Zip, 0,
       {{"a.txt", "", 13, 15}, {"b.txt", "", 31, 13}, {"c.txt", "sub\\", 16, 18}}, 60, 46},
      {"sfx-streamed.exe", ArchiveKind::Zip, 15000,
       {{"a.txt", "", 13, 15}, {"b.txt", "", 31, 13}, {"c.txt", "sub\\", 16, 18}}, 60, 46},
      {"zip64.zip", ArchiveKind::Zip, 0,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 31, 13}, {"c.txt", "sub\\", 16, 16}}, 60, 42},
      // A streamed ZIP cut before its central directory: the first header as it stands (zip
      // knew the unpacked size but not the packed one), then nothing can be stepped over.
      {"cut-streamed.zip", ArchiveKind::Zip, 0, {{"a.txt", "", 13, 0}}, 13, 0},
      // arj a -2d: the main header comes back as no file and stays out of the totals.
      {"t.arj", ArchiveKind::Arj, 0,
       {Header("t.arj"), {"a.txt", "", 13, 13}, {"b.txt", "", 31, 21}, {"c.txt", "sub\\", 16, 16}}, 60, 50},
      // jlha levels 0-2; levels 1 and 2 put the header CRC before the name and directory
      // headers. Level 1's packed size counts its extended headers.
      {"t-h0.lzh", ArchiveKind::Lzh, 0,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 31, 21}, {"c.txt", "sub\\", 16, 16}}, 60, 50},
      {"t-h1.lzh", ArchiveKind::Lzh, 0,
       {{"a.txt", "", 13, 18}, {"b.txt", "", 31, 26}, {"c.txt", "sub\\", 16, 28}}, 60, 72},
      {"t-h2.lzh", ArchiveKind::Lzh, 0,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 31, 21}, {"c.txt", "sub\\", 16, 16}}, 60, 50},
      // The old DOS order: level 1 with the directory header first, level 2 with the name first.
      {"fix-lzh1", ArchiveKind::Lzh, 0,
       {{"A.TXT", "", 13, 13}, {"B.TXT", "", 13, 13}, {"C.TXT", "sub\\", 16, 23}}, 42, 49},
      {"fix-lzh2", ArchiveKind::Lzh, 0,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 13, 13}, {"c.txt", "sub\\", 16, 16}}, 42, 42},
      // A level-2 header of more than 255 bytes; the path is cut to its 79 characters.
      {"fix-longlzh2", ArchiveKind::Lzh, 0,
       {{"x.txt", std::string(79, 'd'), 3, 3}, {"b.txt", "", 3, 3}}, 6, 6},
      // arc a keeps no directories.
      {"t.arc", ArchiveKind::ArcPak, 0,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 31, 22}, {"c.txt", "", 16, 16}}, 60, 51},
      // Directory records (methods 30 and 31), and PAK's own methods.
      {"fix-arcdirs", ArchiveKind::ArcPak, 0,
       {{"A.TXT", "", 13, 13}, {"B.TXT", "", 13, 13}, {"C.TXT", "SUB\\", 16, 16}}, 42, 42},
      {"fix-pak", ArchiveKind::ArcPak, 0,
       {{"A.TXT", "", 13, 13}, {"B.TXT", "", 13, 13}, {"C.TXT", "", 16, 16}}, 42, 42},
      {"fix-hyp", ArchiveKind::Hyp, 0,
       {{"A.TXT", "", 13, 13}, {"B.TXT", "", 13, 13}, {"C.TXT", "SUB\\", 16, 16}}, 42, 42},
      {"fix-zoo", ArchiveKind::Zoo, 0,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 13, 13}, {"c.txt", "sub\\", 16, 16}}, 42, 42},
      // A long name is cut to 12 characters.
      {"fix-longzoo", ArchiveKind::Zoo, 0,
       {{"LongFileName", "", 3, 3}, {"short.txt", "deep\\er\\dir\\", 3, 3}}, 6, 6},
      // The comment block comes back as no file; the first header follows the 8-byte archive header.
      {"fix-sqz", ArchiveKind::Sqz, 8,
       {Header(""), {"A.TXT", "", 13, 13}, {"B.TXT", "", 13, 13}, {"C.TXT", "SUB\\", 16, 16}}, 42, 42},
      // A self-extractor whose archive starts at offset 15000.
      {"sfx15000.exe", ArchiveKind::Zip, 15000,
       {{"a.txt", "", 13, 13}, {"b.txt", "", 31, 13}, {"c.txt", "sub\\", 16, 16}}, 60, 42},
      // A text file that merely holds "-lz" is taken as LZH, and lists nothing.
      {"dashlz.txt", ArchiveKind::Lzh, 14, {}, 0, 0},
  };
  for (const ArchiveCase& c : cases) ExpectListing(c, ListFile(ArchiveFixture(c.file)));
}

// Members before the first one whose sizes are elsewhere are walked as the local headers give
// them; from that one on the central directory gives the rest, each member once.
TEST(ArchiveReader, AZipSwitchesToItsCentralDirectoryAtTheFirstHeaderWithoutSizes) {
  const std::string zip = testing::ReadFile(ArchiveFixture("t.zip"));
  const size_t second = zip.find("PK\x03\x04", 1);
  std::string streamed = testing::Patched(zip, second + 6, testing::Le16Bytes(8));
  streamed = testing::Patched(streamed, second + 18, std::string(8, '\0'));
  ExpectListing({"t.zip, b.txt streamed", ArchiveKind::Zip, 0,
                 {{"a.txt", "", 13, 13}, {"b.txt", "", 31, 13}, {"c.txt", "sub\\", 16, 16}}, 60, 42},
                ListBytes(streamed));
  // Without an end record (the tail cut away) the walk ends at the header it cannot step over.
  const size_t central = zip.find("PK\x01\x02");
  EXPECT_EQ(ListBytes(streamed.substr(0, central)).entries.size(), 2u);
}

TEST(ArchiveReader, OpenResults) {
  testing::TempDir dir;
  testing::WriteFile(dir / "plain.txt", "Nothing packed in here, only words.\r\n");
  testing::MakeDirs(dir / "folder");
  EXPECT_EQ(ListFile(ArchiveFixture("sfx33000.exe")).result, kNotAnArchive) << "beyond the search";
  EXPECT_EQ(ListFile(dir / "plain.txt").result, kNotAnArchive);
  EXPECT_EQ(ListFile(dir / "missing.zip").result, platform::kDosFileNotFound);
  EXPECT_EQ(ListFile(dir / "folder").result, platform::kDosAccessDenied);
  EXPECT_EQ(ListBytes("").result, kNotAnArchive);

  ArchiveReader reader;
  ASSERT_EQ(reader.OpenArchive(ArchiveFixture("t.arj")), 0);
  EXPECT_EQ(reader.ArchiveKindOf(), ArchiveKind::Arj);
  reader.CloseArchive();
  EXPECT_EQ(reader.ArchiveKindOf(), ArchiveKind::Arj) << "the kind outlives the close";
  ArchiveEntry entry;
  EXPECT_FALSE(reader.ReadNextEntry(&entry));
  EXPECT_EQ(reader.OpenArchive(ArchiveFixture("dashlz.txt")), 0);
  EXPECT_EQ(reader.OpenArchive(dir / "plain.txt"), kNotAnArchive);
  EXPECT_EQ(reader.ArchiveKindOf(), ArchiveKind::None);
}

// Reading through the file's buffer gives what reading from memory gives, also where headers
// cross the buffer's borders (the 301-member archive is larger than the buffer).
TEST(ArchiveReader, FileAndMemoryWalksAgree) {
  for (const char* file : {"many.zip", "sfx15000.exe", "t-h1.lzh"}) {
    SCOPED_TRACE(file);
    const Listed fromFile = ListFile(ArchiveFixture(file));
    const Listed fromMemory = ListBytes(testing::ReadFile(ArchiveFixture(file)));
    EXPECT_EQ(testing::Describe(fromFile), testing::Describe(fromMemory));
    EXPECT_EQ(fromFile.packedTotal, fromMemory.packedTotal);
  }
  EXPECT_EQ(ListFile(ArchiveFixture("many.zip")).entries.size(), 301u);
}

// Synthetic files for the detection rules: where the first header is found, and as what.
TEST(ArchiveReader, DetectionFindsTheEarliestHeader) {
  const std::string zip = testing::ReadFile(ArchiveFixture("t.zip"));
  const std::string arj = testing::ReadFile(ArchiveFixture("t.arj"));
  const std::string lzh = testing::ReadFile(ArchiveFixture("t-h0.lzh"));
  const std::string zoo = testing::ReadFile(ArchiveFixture("fix-zoo"));
  auto stub = [](size_t n) { return std::string(n, 'x'); };
  struct Case {
    const char* what;
    std::string bytes;
    ArchiveKind kind;
    uint64_t firstHeader;
  } cases[] = {
      {"ARC record at 0", std::string("\x1A\x08", 2) + stub(40), ArchiveKind::ArcPak, 0},
      {"ARC directory at 0", std::string("\x1A\x1E", 2) + stub(40), ArchiveKind::ArcPak, 0},
      {"HYP at 0", std::string("\x1AHP") + stub(40), ArchiveKind::Hyp, 0},
      {"ZOO text at 0", "ZOO" + stub(40), ArchiveKind::Zoo, 0},
      {"method 21 at 0 is no ARC", std::string("\x1A\x15", 2) + stub(40), ArchiveKind::None, 0},
      {"the earlier of ZIP and ARJ", stub(100) + zip + arj, ArchiveKind::Zip, 100},
      {"ARJ before ZIP", stub(700) + arj + zip, ArchiveKind::Arj, 700},
      {"LZH after a stub", stub(1702) + lzh, ArchiveKind::Lzh, 1702},
      {"LZS, found by its method alone", testing::Patched(lzh, 2, "-lzs-"), ArchiveKind::Lzh, 0},
      {"ZOO after a stub, with its base there", stub(333) + zoo, ArchiveKind::Zoo, 333},
      {"ZIP across the block border", stub(2046) + zip, ArchiveKind::Zip, 2046},
      {"ZIP in the sixth block", stub(11000) + zip, ArchiveKind::Zip, 11000},
      {"a broken ZIP signature", stub(50) + "PK\x03\x04" + stub(60), ArchiveKind::None, 0},
      {"an ARJ id at 1242 is ignored", stub(1242) + std::string("\x60\xEA", 2) + arj.substr(2), ArchiveKind::None, 0},
      {"an ARJ id at 1243 is not", stub(1243) + arj, ArchiveKind::Arj, 1243},
      {"HLSQZ: the header follows the archive header", stub(20) + "HLSQZ1\0\0" + stub(5), ArchiveKind::Sqz, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Listed listed = ListBytes(c.bytes);
    if (c.kind == ArchiveKind::None) {
      EXPECT_EQ(listed.result, kNotAnArchive);
      continue;
    }
    ASSERT_EQ(listed.result, 0);
    EXPECT_EQ(listed.kind, c.kind);
    EXPECT_EQ(listed.firstHeader, c.firstHeader);
  }
}

// ARC records written by hand: the oldest format (method 1) has a 25-byte record without the
// unpacked size; directory records nest deeper than the path can show, and close again.
TEST(ArchiveReader, ArcRecords) {
  auto record = [](uint8_t method, const char* name, const std::string& data) {
    std::string r = {'\x1A', static_cast<char>(method)};
    std::string field(name);
    field.resize(13, '\0');
    r += field + testing::Le32Bytes(static_cast<uint32_t>(data.size())) + testing::Le16Bytes(0x2A43) +
         testing::Le16Bytes(0x20A3) + testing::Le16Bytes(0);
    if (method != 1) r += testing::Le32Bytes(static_cast<uint32_t>(data.size()));
    return r + data;
  };
  const std::string close("\x1A\x1F", 2);
  std::string deep, closeAll;
  for (int i = 0; i < 8; ++i) {
    deep += record(30, "DIRECTORY.XY", "");
    closeAll += close;
  }
  const std::string archive = record(1, "OLD.TXT", "stored the old way") + record(2, "NEW.TXT", "stored") +
                              deep + record(2, "DEEP.TXT", "deep") + closeAll + record(30, "SUB", "") +
                              record(2, "IN.TXT", "in") + close + record(2, "ROOT.TXT", "root") +
                              std::string("\x1A\x00", 2);
  std::string deepPath;
  for (int i = 0; i < 8; ++i) deepPath += "DIRECTORY.XY\\";
  ExpectListing({"records", ArchiveKind::ArcPak, 0,
                 {{"OLD.TXT", "", 18, 18},
                  {"NEW.TXT", "", 6, 6},
                  {"DEEP.TXT", deepPath.substr(0, 79), 4, 4},
                  {"IN.TXT", "SUB\\", 2, 2},
                  {"ROOT.TXT", "", 4, 4}},
                 34, 34},
                ListBytes(archive));
}

// ARJ headers may carry extended headers, a chain ended by a size of 0.
TEST(ArchiveReader, ArjExtendedHeadersAreSkipped) {
  const std::string extended = testing::Le16Bytes(4) + "xxxx" + testing::Le32Bytes(0);
  const std::string archive = testing::ArjHeader("MAIN.ARJ", 2, 0, "") +
                              testing::ArjHeader("ONE.TXT", 0, k2001, "first", extended + extended) +
                              testing::ArjHeader("TWO.TXT", 0, k2001, "second") + testing::Le16Bytes(0xEA60) +
                              testing::Le16Bytes(0);
  ExpectListing({"extended", ArchiveKind::Arj, 0,
                 {Header("MAIN.ARJ"), {"ONE.TXT", "", 5, 5}, {"TWO.TXT", "", 6, 6}}, 11, 11},
                ListBytes(archive));
}

// What every reader must stop at: the entries before the fault stand, nothing after it is read.
// (A fault in the very first header makes the file no archive at all: see the detection.)
TEST(ArchiveReader, BadInputEndsTheWalkQuietly) {
  using testing::Le16Bytes;
  using testing::Le32Bytes;
  using testing::Patched;
  const std::string zip = testing::ReadFile(ArchiveFixture("t.zip"));
  const std::string lzh = testing::ReadFile(ArchiveFixture("t-h0.lzh"));
  const std::string hyp = testing::ReadFile(ArchiveFixture("fix-hyp"));
  const std::string zoo = testing::ReadFile(ArchiveFixture("fix-zoo"));
  const std::string arj = testing::ReadFile(ArchiveFixture("t.arj"));
  const std::string arc = testing::ReadFile(ArchiveFixture("t.arc"));
  const size_t zip2 = zip.find("PK\x03\x04", 1);
  const size_t lzh2 = lzh.find("-lh", 5) - 2;
  const size_t hyp2 = hyp.find("\x1AST", 1);
  const size_t zoo1 = zoo.find("\xDC\xA7\xC4\xFD", 24);
  const size_t arj2 = arj.find("\x60\xEA", 1);
  const size_t arj2Name = arj2 + 4 + static_cast<uint8_t>(arj[arj2 + 4]);
  const size_t arc2 = 29 + 13;
  struct Case {
    const char* what;
    std::string bytes;
    size_t entries;  // read before the walk ends (NotAFile records included)
  } cases[] = {
      {"ZIP: a header that fails its check", Patched(zip, zip2, "PK\x05\x06"), 1},
      {"ZIP: a name of 80 characters", Patched(zip, zip2 + 26, Le16Bytes(80)), 1},
      {"ZIP: a name past the end", zip.substr(0, zip2 + 32), 1},
      {"ZIP: a packed size past the end", Patched(zip, 18, Le32Bytes(100000)), 1},
      {"ZIP: a 4 GB size field", Patched(zip, zip2 + 22, Le32Bytes(0xFFFFFFF0)), 1},
      {"ZIP: truncated inside a header", zip.substr(0, zip2 + 20), 1},
      {"LZH: a name longer than its header", Patched(lzh, lzh2 + 21, "\x40"), 1},
      {"LZH: a packed size above 10,000,000", Patched(lzh, lzh2 + 7, Le32Bytes(10000001)), 1},
      {"LZH: a level 3 header", Patched(lzh, lzh2 + 20, "\x03"), 1},
      {"LZH: a 4 GB size field", Patched(lzh, lzh2 + 11, Le32Bytes(0x80000000)), 1},
      {"HYP: a name longer than 79", Patched(hyp, hyp2 + 21, "\x50"), 1},
      {"HYP: a name past the end", hyp.substr(0, hyp2 + 24), 1},
      {"ZOO: an entry that points back to itself", Patched(zoo, zoo1 + 6, Le32Bytes(static_cast<uint32_t>(zoo1))), 1},
      {"ZOO: an entry that points back to the archive header", Patched(zoo, zoo1 + 6, Le32Bytes(0x10)), 1},
      {"ZOO: a first entry beyond the end", Patched(zoo, 24, Le32Bytes(0x7FFFFFF0)), 0},
      {"ARJ: a file type above 3", Patched(arj, arj2 + 10, "\x04"), 1},
      {"ARJ: a name without its terminator", Patched(arj, arj2Name, "nnnnnnn"), 1},
      {"ARC: a name without its terminator", Patched(arc, arc2 + 2, "ABCDEFGHIJKLM"), 1},
      {"ARC: an unknown method", Patched(arc, arc2, "\x1A\x16"), 1},
      {"ARC: a 4 GB size field", Patched(arc, arc2 + 15, Le32Bytes(0xFFFFFFFF)), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Listed listed = ListBytes(c.bytes);
    ASSERT_EQ(listed.result, 0);
    EXPECT_EQ(listed.entries.size(), c.entries) << testing::Describe(listed);
  }
}

}  // namespace
}  // namespace kalmo
