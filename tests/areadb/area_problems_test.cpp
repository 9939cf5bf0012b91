// What stands between the sysop and the areas, in the words the messages use: the area
// database that cannot be read (naming the file or setting), the areas on drives that cannot
// be used gathered per problem, causes with their areas, and area numbers written as ranges.
#include "areadb/area_problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::TempDir;

// Fixture with a known set of drives: C: is the test's own directory and E: is not mapped,
// whatever the environment of the machine says. The member dir is declared before environment, so
// it exists for as long as the drive settings that point into it.
class AreaProblemsTest : public ::testing::Test {
 protected:
  AreaProblemsTest() {
    environment.Set("KALMO_DRIVE_C", dir.path());
    environment.Set("KALMO_DRIVE_E", std::nullopt);
  }
  TempDir dir;
  testing::ScopedEnvironment environment;
};

TEST_F(AreaProblemsTest, AnAreaDatabaseThatCannotBeReadIsNamedWithItsFix) {
  // Each directory breaks at a different point: RA is complete, EMPTY has its files but no areas,
  // HALF has a CONFIG.RA and no FILES.RA, and the CONFIG.RA of SHORT ends after 10 bytes.
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess2, dir / "RA", {{"One", "C:\\ONE\\"}}));
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess2, dir / "EMPTY", {}));
  testing::MakeDirs(dir / "HALF");
  testing::WriteFile(dir / "HALF/CONFIG.RA", std::string(10000, '\0'));
  testing::MakeDirs(dir / "SHORT");
  testing::WriteFile(dir / "SHORT/CONFIG.RA", std::string(10, '\0'));
  struct Case {
    BbsKind kind;
    std::string bbsPath;
    std::string text;
  };
  const Case cases[] = {
      {BbsKind::RemoteAccess2, "E:\\RA\\",
       "\"Path to BBS files\" E:\\RA\\: drive E: is not mapped: set KALMO_DRIVE_E to its directory"},
      {BbsKind::RemoteAccess2, "1:\\RA\\", "\"Path to BBS files\" 1:\\RA\\: \"1:\" is not a drive letter (A-Z)"},
      {static_cast<BbsKind>(12), "C:\\RA\\", "\"BBS System\" is 12, which is no BBS kind kalmo reads: choose one in kalset"},
      {BbsKind::RemoteAccess2, "C:\\NOWHERE\\", "C:\\NOWHERE\\CONFIG.RA : 3 (path not found)"},
      {BbsKind::RemoteAccess2, dir / "NOWHERE/", dir / "NOWHERE/CONFIG.RA : 3 (path not found)"},
      {BbsKind::RemoteAccess2, "C:\\HALF\\", "C:\\HALF\\FILES.RA : 2 (file not found)"},
      {BbsKind::RemoteAccess2, "C:\\SHORT\\", "C:\\SHORT\\CONFIG.RA is cut short: it ends inside a record"},
      {BbsKind::Maximus, "C:\\RA\\", "C:\\RA\\AREA.NDX : 2 (file not found)"},
      {BbsKind::RemoteAccess2, "C:\\EMPTY\\", "C:\\EMPTY\\FILES.RA holds no file areas"},
  };
  for (const Case& c : cases) {
    AreaList list;
    list.Create(c.kind, c.bbsPath);
    list.ReadAll();
    // The problem text is asked for only when the list came out empty, so that is made sure of
    // first.
    ASSERT_EQ(list.AreaCount(), 0) << c.bbsPath;
    EXPECT_EQ(AreaListProblemText(list, c.kind, c.bbsPath), c.text) << c.bbsPath;
  }
}

TEST_F(AreaProblemsTest, AreasOnDrivesThatCannotBeUsedAreGatheredPerProblem) {
  // F: is mapped, but to a directory that does not exist. That is a different problem from the
  // unmapped E: and gets a line of its own.
  environment.Set("KALMO_DRIVE_F", dir / "gone");
  std::vector<BoardArea> areas = {
      {"Here", "C:\\ONE\\"},       {"Far", "E:\\A\\"},  {"Farther", "E:\\B\\"}, {"Gone", "F:\\C\\"},
      {"Here too", "C:\\TWO\\"},   {"Far again", "E:\\D\\"}, {"Far on", "E:\\E\\"}, {"Farthest", "E:\\F\\"},
  };
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess2, dir / "RA", areas));
  AreaList list;
  list.Create(BbsKind::RemoteAccess2, "C:\\RA\\");
  list.ReadAll();
  ASSERT_EQ(list.AreaCount(), 8);
  // Indexes count from 0 and the message counts from 1: indexes 1, 2, 5, 6 and 7 lie on E: and
  // become "areas 2, 3, 6-8".
  EXPECT_EQ(GatherDriveProblems(list, {0, 1, 2, 3, 4, 5, 6, 7}).Lines(),
            (std::vector<std::string>{
                "drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 2, 3, 6-8)",
                "KALMO_DRIVE_F=" + dir / "gone" + " does not exist: point it at the directory of drive F: (area 4)"}));
  // Areas on a usable drive leave no entry, so an empty result means that nothing stands in the
  // way.
  EXPECT_TRUE(GatherDriveProblems(list, {0, 4}).Empty());

  std::string path;
  EXPECT_EQ(CheckAreaDrive(list, 1, &path).state, platform::DriveState::Unmapped);
  // The path is filled in even though the drive cannot be used, so a message can still show it.
  EXPECT_EQ(path, "E:\\A\\");
  EXPECT_EQ(CheckAreaDrive(list, 0, &path).state, platform::DriveState::Mapped);
}

TEST(AreaNumbersText, JoinsRunsOfConsecutiveNumbers) {
  const struct {
    std::vector<std::string> numbers;
    const char* text;
  } cases[] = {
      {{"5"}, "area 5"},
      {{"1", "2"}, "areas 1, 2"},
      {{"1", "2", "3", "4", "5", "6", "7", "8"}, "areas 1-8"},
      {{"1", "3", "7", "8", "9", "12"}, "areas 1, 3, 7-9, 12"},
      {{"1", "2", "3", "5", "6", "7"}, "areas 1-3, 5-7"},
      {{"UTIL", "GAMES4ALL"}, "areas UTIL, GAMES4ALL"},  // Maximus tags stay as they are
      {{"9", "10", "11", "X1"}, "areas 9-11, X1"},
  };
  for (const auto& c : cases) EXPECT_EQ(AreaNumbersText(c.numbers), c.text);
}

TEST(RunProblems, EachCauseOnceWithItsAreas) {
  RunProblems problems;
  problems.Add("drive E: is not mapped: set KALMO_DRIVE_E to its directory", "1");
  problems.Add("C:\\A\\FILES.BBS is empty", "4");
  // The same cause comes again after another one and still joins its first entry. Area 2 is added
  // twice but counted once, so with area 1 from above the result is "areas 1-3".
  for (const char* area : {"2", "3", "2"}) problems.Add("drive E: is not mapped: set KALMO_DRIVE_E to its directory", area);
  // A cause that belongs to no area is shown without brackets.
  problems.Add("interrupted by SIGTERM");
  // The lines keep the order in which the causes first came up.
  EXPECT_EQ(problems.Lines(), (std::vector<std::string>{
                                  "drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-3)",
                                  "C:\\A\\FILES.BBS is empty (area 4)",
                                  "interrupted by SIGTERM",
                              }));
}

}  // namespace
}  // namespace kalmo
