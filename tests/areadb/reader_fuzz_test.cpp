// Random and mutated bytes into every area reader and into the area inclusion file, so that
// the sanitizers see any read outside a record or buffer. Seeded, so failures repeat.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "areadb/area_inclusion.h"
#include "areadb/area_list.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::TempDir;

// Writes a file anew. Removing it first keeps the disk from flushing the truncated old
// contents, which makes rewriting a file many times slow.
void Rewrite(const std::string& path, std::string_view bytes) {
  std::filesystem::remove(path);
  testing::WriteFile(path, bytes);
}

void EmptyDirectory(const TempDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
}

class Bytes {
 public:
  explicit Bytes(uint32_t seed) : random_(seed) {}

  uint32_t Below(uint32_t n) { return n == 0 ? 0 : std::uniform_int_distribution<uint32_t>(0, n - 1)(random_); }

  // Random bytes, biased towards what the formats hold: zeros, blanks, digits, line ends.
  std::string Random(size_t length) {
    static const std::string kLikely = std::string("\0\0\0  \r\n\\_:*0123456789", 22);
    std::string bytes(length, '\0');
    for (char& c : bytes) {
      c = Below(3) == 0 ? kLikely[Below(static_cast<uint32_t>(kLikely.size()))]
                        : static_cast<char>(Below(256));
    }
    return bytes;
  }

  // A few bytes changed, then maybe cut short or lengthened.
  std::string Mutate(std::string bytes) {
    const uint32_t changes = 1 + Below(8);
    for (uint32_t i = 0; i < changes && !bytes.empty(); ++i) {
      bytes[Below(static_cast<uint32_t>(bytes.size()))] = static_cast<char>(Below(256));
    }
    switch (Below(4)) {
      case 0: bytes.resize(Below(static_cast<uint32_t>(bytes.size()) + 1)); break;
      case 1: bytes += Random(Below(300)); break;
      default: break;
    }
    return bytes;
  }

  std::string Text(size_t length) {
    static const std::string kChars = "  \r\n\t_0123456789abcXYZ\\:=LPF-";
    std::string text(length, ' ');
    for (char& c : text) c = kChars[Below(static_cast<uint32_t>(kChars.size()))];
    return text;
  }

 private:
  std::mt19937 random_;
};

std::vector<BoardArea> SomeAreas(Bytes& bytes) {
  std::vector<BoardArea> areas;
  const uint32_t count = 1 + bytes.Below(4);
  for (uint32_t i = 0; i < count; ++i) {
    areas.push_back({bytes.Text(bytes.Below(90)), bytes.Text(bytes.Below(90)), bytes.Text(bytes.Below(90)),
                     static_cast<int32_t>(bytes.Below(70000)) - 2000, bytes.Text(bytes.Below(12)),
                     static_cast<uint16_t>(bytes.Below(65536))});
  }
  return areas;
}

// The database files of a kind filled from a valid board, mutated, or made of random bytes.
void MakeDatabase(BbsKind kind, Bytes& bytes, const TempDir& dir) {
  WriteAreaDatabase(kind, dir.path(), SomeAreas(bytes), {bytes.Text(bytes.Below(70))});
  const std::vector<std::string> files = {
      std::string(AreaDatabaseFileName(kind)),
      kind == BbsKind::Maximus ? "AREA.NDX" : (kind == BbsKind::RemoteAccess1 || kind == BbsKind::RemoteAccess2) ? "CONFIG.RA" : "",
  };
  for (const std::string& file : files) {
    if (file.empty()) continue;
    switch (bytes.Below(3)) {
      case 0: break;
      case 1: Rewrite(dir / file, bytes.Mutate(testing::ReadFile(dir / file))); break;
      default: Rewrite(dir / file, bytes.Random(bytes.Below(4000))); break;
    }
  }
}

void ExpectWellFormed(const AreaList& list) {
  ASSERT_LE(list.AreaCount(), kMaxAreasRead);
  for (int i = 0; i < list.AreaCount(); ++i) {
    const AreaRecord* area = list.Area(i);
    ASSERT_EQ(area->number.size(), kAreaNumberWidth);
    ASSERT_LE(area->name.size(), kAreaNameMax);
    ASSERT_LE(area->path.size(), kAreaPathMax);
    ASSERT_LE(area->filesBbs.size(), kAreaPathMax);
  }
}

TEST(ReaderFuzz, AnyBytesReadSafely) {
  const uint32_t seed = kalmo::testing::TestSeed(20240611);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  Bytes bytes(seed);
  for (int k = 0; k < kBbsKindCount; ++k) {
    const BbsKind kind = static_cast<BbsKind>(k);
    TempDir dir;  // every round writes all the files of the kind anew
    for (int round = 0; round < 300; ++round) {
      SCOPED_TRACE("kind " + std::to_string(k) + " round " + std::to_string(round));
      EmptyDirectory(dir);
      MakeDatabase(kind, bytes, dir);
      AreaList list;
      list.Create(kind, dir.path());
      list.ReadAll();
      ExpectWellFormed(list);
    }
  }
}

TEST(ReaderFuzz, AnyInclusionFileAppliesSafely) {
  const uint32_t seed = kalmo::testing::TestSeed(77);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  Bytes bytes(seed);
  TempDir dir;
  WriteAreaDatabase(BbsKind::Lora, dir.path(),
                    {{"A", "C:\\A\\", "", 0, "", 1}, {"B", "C:\\B\\", "", 0, "", 2},
                     {"C", "C:\\C\\", "", 0, "", 3}, {"Z", "C:\\Z\\", "", 0, "", 0}});
  for (int round = 0; round < 1000; ++round) {
    AreaList list;
    list.Create(BbsKind::Lora, dir.path());
    list.ReadAll();
    const std::string file = bytes.Below(2) == 0 ? bytes.Text(bytes.Below(600))
                                                 : bytes.Random(bytes.Below(600));
    Rewrite(dir / "areafile.klm", file);
    EXPECT_EQ(ApplyAreaInclusion(list, dir / "areafile.klm"), 0);
  }
}

}  // namespace
}  // namespace kalmo
