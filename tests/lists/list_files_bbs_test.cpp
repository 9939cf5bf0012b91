// Reading an area's files.bbs for a list run, the download counts the run takes from it, and
// the descriptions as the lists wrap them.
#include "lists/list_files_bbs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include "listformat/description_wrap.h"
#include "listformat/list_text.h"
#include "lists/area_scan.h"
#include "lists/area_scan_ahead.h"
#include "platform/fault_injection.h"
#include "platform/text.h"
#include "tests/listformat/list_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

using testing::CapturedLog;
using testing::TempDir;
using testing::WriteFile;

std::vector<std::string> LaidOut(const AreaLines& lines) {
  std::vector<std::string> texts;
  for (uint32_t n = 1; n <= lines.Count(); ++n) texts.emplace_back(lines.Text(lines.Line(n)));
  return texts;
}

// Whatever ends the last line, the lines are the file's, the empty line read at the end of the
// file and one more.
TEST(ReadListFilesBbs, TwoEmptyLinesAfterTheFile) {
  for (std::string_view bytes : {"a.zip Text\r\n x", "a.zip Text\r\n x\r\n", "a.zip Text\n x\n"}) {
    TempDir dir;
    WriteFile(dir / "FILES.BBS", bytes);
    CapturedLog captured;
    AreaLines lines;
    ASSERT_EQ(ReadListFilesBbs(dir / "FILES.BBS", 32, lines, captured.log()), ListReadResult::Read);
    EXPECT_EQ(LaidOut(lines), (std::vector<std::string>{"A.ZIPText\r\n", " x\r\n", "\r\n", "\r\n"}));
    EXPECT_EQ(lines.Line(1).nameLength, 5);
    EXPECT_EQ(lines.Line(2).nameLength, 0);
    EXPECT_EQ(lines.Index().FindFirst(NameCrc("A.ZIP")), 1u);
    EXPECT_TRUE(captured.Entries().empty());
  }
}

// Lines are stored cut to 150 characters: the lists show what was stored, and the ranking of
// the best downloads orders by it. Only lines with a counter from the ranking's floor on are
// kept for it.
TEST(ReadListFilesBbs, LongLineCutAsStored) {
  TempDir dir;
  std::string description = "[5] " + std::string(200, 'd');
  WriteFile(dir / "FILES.BBS", "LONG.ZIP " + description + "\r\nLOW.ZIP [4] low\r\nNONE.ZIP none\r\n");
  CapturedLog captured;
  AreaLines lines;
  ASSERT_EQ(ReadListFilesBbs(dir / "FILES.BBS", 32, lines, captured.log(), nullptr, 5),
            ListReadResult::Read);
  const std::string stored = "LONG.ZIP     " + description.substr(0, 137);
  std::string laid = "LONG.ZIP";
  AppendWrappedDescription(laid, stored.substr(13), 32);
  EXPECT_EQ(lines.Text(lines.Line(1)), laid);
  ASSERT_EQ(lines.Candidates().size(), 1u);
  EXPECT_EQ(lines.Candidates()[0].line, 1u);
  EXPECT_EQ(lines.Text(lines.Candidates()[0]), stored);
  EXPECT_EQ(lines.Line(2).downloads, 4);
}

TEST(ReadListFilesBbs, ReadErrorInTheMiddle) {
  TempDir dir;
  WriteFile(dir / "FILES.BBS", std::string(20000, 'x'));
  platform::InjectFault({.op = platform::FileOp::Read, .pathContains = "FILES.BBS", .skip = 1,
                         .error = platform::kDosReadFault});
  CapturedLog captured;
  AreaLines lines;
  EXPECT_EQ(ReadListFilesBbs(dir / "FILES.BBS", 32, lines, captured.log()), ListReadResult::NotAccessible);
  platform::ClearFaults();
  EXPECT_EQ(captured.Entries(), std::vector<std::string>{"Error : 30 (read fault), Couldn't find (or access) : " +
                                                         dir / "FILES.BBS"});
}

TEST(ListLineDownloads, CountsAsTheListsTakeThem) {
  struct Case {
    const char* line;
    uint16_t count;
  } cases[] = {
      {"A.ZIP        [12] text", 12},   {"A.ZIP        (3) text", 3},
      {"A.ZIP        [ 7] text", 7},    {"A.ZIP        12 text", 12},
      {"A.ZIP        text", 0},         {"A.ZIP", 0},
      {"A.ZIP        [-1] text", 0},    {"A.ZIP        [-5] text", 0},  // never 65531
      {"A.ZIP        [40000] text", 0}, {"A.ZIP        <32767>", 32767},
  };
  for (const Case& c : cases) EXPECT_EQ(ListLineDownloads(c.line), c.count) << c.line;
}

// A date after today becomes today plus "Error date handling", never earlier than day 1.
TEST(ListDayNumber, FutureDates) {
  struct Case {
    int16_t today, fileDay;
    int errorDays;
    int16_t counted;
  } cases[] = {
      {5000, 4000, -5, 4000},  // the past stays as it is
      {5000, 5000, -5, 5000},  // today is not the future
      {5000, 5001, 0, 5000},   {5000, 9000, -5, 4995}, {5000, 5001, 3, 5003},
      {50, 60, -99, 1},        {0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    ListDates dates;
    dates.today = c.today;
    dates.errorDateDays = c.errorDays;
    EXPECT_EQ(ListDayNumber(c.fileDay, dates), c.counted) << c.today << " " << c.fileDay;
  }
}

// The name checksum taken four bytes at a time equals the byte-wise definition.
TEST(NameCrc, SameAsByteWise) {
  auto byteWise = [](std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : name) {
      crc ^= static_cast<uint8_t>(c);
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc;
  };
  const uint32_t seed = kalmo::testing::TestSeed(437);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  for (size_t length = 0; length <= 20; ++length) {
    for (int i = 0; i < 50; ++i) {
      std::string name;
      for (size_t k = 0; k < length; ++k) name += static_cast<char>(random() % 256);
      ASSERT_EQ(NameCrc(name), byteWise(name)) << length;
    }
  }
}

// KALMO_JOBS: a number from 1 to 256 is taken; anything else means one thread per core; and
// while faults are injected the run keeps to one thread.
TEST(ListRunJobs, FromTheEnvironment) {
  const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 256u));
  const struct {
    const char* value;
    int jobs;
  } cases[] = {{"1", 1}, {"8", 8}, {"256", 256}, {"0", cores}, {"257", cores},
               {"-2", cores}, {"4x", cores}, {"", cores}, {nullptr, cores}};
  for (const auto& c : cases) {
    if (c.value != nullptr) setenv("KALMO_JOBS", c.value, 1);
    else unsetenv("KALMO_JOBS");
    EXPECT_EQ(ListRunJobs(), c.jobs) << (c.value != nullptr ? c.value : "unset");
  }
  setenv("KALMO_JOBS", "8", 1);
  platform::InjectFault({.op = platform::FileOp::Open, .pathContains = "NOTHING"});
  EXPECT_EQ(ListRunJobs(), 1);
  platform::ClearFaults();
  unsetenv("KALMO_JOBS");
}

}  // namespace
}  // namespace kalmo
