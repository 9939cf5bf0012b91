// Drive letters checked against their variables, and the words that tell the sysop the fix.
#include "platform/drive_check.h"

#include "platform/dos_error.h"
#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

// Sets up one drive for each way a mapping can fail: E: has no variable, F: points to a path that
// was never created, and G: points to a plain file.
class DriveCheckTest : public PlatformTest {
 protected:
  DriveCheckTest() {
    Write("plain.txt", "x");
    SetEnv("KALMO_DRIVE_E", std::nullopt);
    SetEnv("KALMO_DRIVE_F", root() + "/missing");
    SetEnv("KALMO_DRIVE_G", Native("plain.txt"));
  }
};

// Only the first two characters matter: a second character other than a colon, or an empty path,
// means no drive and no problem text. Letters are taken in either case, and the text shows them as
// capitals, so "e:" is reported as drive E:.
TEST_F(DriveCheckTest, NamesTheVariableAndTheFix) {
  struct Case {
    const char* path;
    DriveState state;
    const char* text;  // nullptr: the text names the variable's value, checked below
  };
  const Case cases[] = {
      {"C:\\FILES\\", DriveState::Mapped, ""},
      {"c:\\files\\", DriveState::Mapped, ""},
      {"/srv/files/", DriveState::NoDrive, ""},
      {"FILES\\UTIL\\", DriveState::NoDrive, ""},
      {"", DriveState::NoDrive, ""},
      {"E:\\FILES\\FILES.BBS", DriveState::Unmapped,
       "drive E: is not mapped: set KALMO_DRIVE_E to its directory"},
      {"e:", DriveState::Unmapped, "drive E: is not mapped: set KALMO_DRIVE_E to its directory"},
      {"1:\\FILES\\", DriveState::NotALetter, "\"1:\" is not a drive letter (A-Z)"},
      {"F:\\FILES\\", DriveState::MissingDirectory, nullptr},
      {"G:\\FILES\\", DriveState::NotADirectory, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    DriveCheck check = CheckDrive(c.path);
    EXPECT_EQ(check.state, c.state);
    // The texts for F: and G: contain the test's own root directory, known only at run time, so
    // they are compared after the loop.
    if (c.text != nullptr) {
      EXPECT_EQ(DriveProblemText(check), c.text);
    }
  }
  EXPECT_EQ(DriveProblemText(CheckDrive("F:\\")),
            "KALMO_DRIVE_F=" + root() + "/missing does not exist: point it at the directory of drive F:");
  EXPECT_EQ(DriveProblemText(CheckDrive("G:\\")),
            "KALMO_DRIVE_G=" + Native("plain.txt") +
                " is not a directory: point it at the directory of drive G:");
}

// A number without a known meaning still gets a text, with the plain word "error", so the number
// itself is not lost.
TEST(DosErrorText, GivesEachNumberItsMeaning) {
  EXPECT_EQ(DosErrorText(kDosInvalidDrive), "15 (invalid drive)");
  EXPECT_EQ(DosErrorText(kDosAccessDenied), "5 (access denied)");
  EXPECT_EQ(DosErrorText(kDosPathNotFound), "3 (path not found)");
  EXPECT_EQ(DosErrorText(kDosDiskFull), "39 (disk full)");
  EXPECT_EQ(DosErrorText(77), "77 (error)");
}

}  // namespace
}  // namespace kalmo::platform
