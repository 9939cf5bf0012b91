// Seeded mutation fuzzing of the archive readers and the detection: real archives of every
// kind with bytes changed, fields set to extreme values, slices repeated and the file cut
// short; and noise with signatures planted in it. Whatever the bytes, a walk ends by itself
// within as many entries as the archive has bytes, reads nothing outside them (the sanitizers
// watch), and hands out names and paths that fit their fields.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/archives/archive_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

using testing::ArchiveFixture;
using testing::Listed;
using testing::ListBytes;

const char* const kFixtures[] = {
    "t.zip", "extra.zip", "t.arj", "t-h0.lzh", "t-h1.lzh", "t-h2.lzh", "fix-lzh1", "fix-lzh2", "t.arc",
    "fix-arcdirs", "fix-pak", "fix-hyp", "fix-zoo", "fix-longzoo", "fix-sqz", "fix-longlzh2",
};

void ExpectSaneWalk(const std::string& bytes) {
  const Listed listed = ListBytes(bytes, bytes.size() + 1);
  ASSERT_LE(listed.entries.size(), bytes.size()) << "the walk did not end by itself";
  for (const ArchiveEntry& e : listed.entries) {
    ASSERT_LE(e.Name.size(), kEntryNameMax);
    ASSERT_LE(e.Path.size(), kEntryPathMax);
    ASSERT_GE(e.PackedSize, 0);
    ASSERT_GE(e.UnpackedSize, 0);
  }
}

// One random change of the kinds that break archives in the field.
std::string Mutate(std::string bytes, std::mt19937& random) {
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % (n == 0 ? 1 : n)); };
  const uint32_t extremes[] = {0, 1, 2, 0x7F, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                               static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(pick(bytes.size()))};
  switch (random() % 5) {
    case 0:  // a few bytes changed
      for (int n = 1 + static_cast<int>(random() % 8); n > 0 && !bytes.empty(); --n)
        bytes[pick(bytes.size())] = static_cast<char>(random());
      break;
    case 1:  // a 16-bit field set to an extreme
      return testing::Patched(bytes, pick(bytes.size()), testing::Le16Bytes(static_cast<uint16_t>(extremes[pick(11)])));
    case 2:  // a 32-bit field set to an extreme
      return testing::Patched(bytes, pick(bytes.size()), testing::Le32Bytes(extremes[pick(11)]));
    case 3:  // cut short
      bytes.resize(pick(bytes.size()));
      break;
    default: {  // a slice repeated somewhere else
      const size_t from = pick(bytes.size());
      const std::string slice = bytes.substr(from, pick(64));
      bytes.insert(pick(bytes.size()), slice);
    }
  }
  return bytes;
}

TEST(ArchiveFuzz, MutatedArchivesOfEveryKind) {
  for (const char* fixture : kFixtures) {
    SCOPED_TRACE(fixture);
    const std::string original = testing::ReadFile(ArchiveFixture(fixture));
    ASSERT_FALSE(original.empty());
    const uint32_t seed = kalmo::testing::TestSeed(20010203);
    SCOPED_TRACE(kalmo::testing::SeedNote(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < 1500; ++round) {
      std::string bytes = original;
      for (int m = 1 + static_cast<int>(random() % 3); m > 0; --m) bytes = Mutate(std::move(bytes), random);
      ExpectSaneWalk(bytes);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(ArchiveFuzz, EveryTruncation) {
  for (const char* fixture : kFixtures) {
    SCOPED_TRACE(fixture);
    const std::string original = testing::ReadFile(ArchiveFixture(fixture));
    const size_t full = ListBytes(original).entries.size();
    for (size_t length = 0; length < original.size(); ++length) {
      const Listed listed = ListBytes(original.substr(0, length));
      ASSERT_LE(listed.entries.size(), full) << length;
    }
  }
}

// Noise of up to 33,000 bytes with signatures and pieces of real headers planted in it, for the
// search through self-extractors.
TEST(ArchiveFuzz, SignaturesPlantedInNoise) {
  const std::string signatures[] = {"-lh", "-lz", std::string("\x60\xEA", 2), std::string("PK\x03\x04", 4),
                                    "ZOO", "HLSQZ", std::string("\x1A\x02", 2), "\x1AHP"};
  std::vector<std::string> headers;
  for (const char* fixture : kFixtures) headers.push_back(testing::ReadFile(ArchiveFixture(fixture)));
  const uint32_t seed = kalmo::testing::TestSeed(1994);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 300; ++round) {
    std::string bytes(random() % 33000, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 4 == 0 ? random() : 0);
    for (int n = static_cast<int>(random() % 6); n > 0 && !bytes.empty(); --n) {
      const std::string& planted =
          random() % 2 ? signatures[random() % 8] : headers[random() % headers.size()].substr(0, random() % 64);
      bytes = testing::Patched(bytes, random() % bytes.size(), planted);
    }
    ExpectSaneWalk(bytes);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace kalmo
