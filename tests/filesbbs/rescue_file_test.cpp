// The rescue file's name beside a files.bbs as it is spelt on disk, the next name when one is
// taken (in any letter case), and never the files.bbs itself.
#include "filesbbs/rescue_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::WriteFile;

TEST(RescueFile, TheNameFollowsTheFilesBbsOnDisk) {
  const struct {
    const char* onDisk;   // the files.bbs as the directory holds it
    const char* askedAs;  // as the area database names it
    const char* rescue;
  } cases[] = {
      {"FILES.BBS", "FILES.BBS", "FILES.SAV"},
      {"files.bbs", "FILES.BBS", "files.sav"},
      {"Files.Bbs", "FILES.BBS", "Files.SAV"},
      {"AREA0001.BBS", "area0001.bbs", "AREA0001.SAV"},
      {"longfilename.bbs", "longfilename.bbs", "longfile.sav"},
      {"FILES", "FILES", "FILES.SAV"},
      {"FILES.SAV", "FILES.SAV", "FILES.SA1"},  // never the files.bbs itself
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    WriteFile(dir / c.onDisk, "X.ZIP  x\r\n");
    const std::vector<std::string> names = RescueFileCandidates(dir / c.askedAs);
    ASSERT_FALSE(names.empty()) << c.onDisk;
    EXPECT_EQ(names.front(), dir / c.rescue) << c.onDisk;
  }
}

TEST(RescueFile, ATakenNameInAnyLetterCaseIsPassedOver) {
  testing::TempDir dir;
  WriteFile(dir / "FILES.BBS", "X.ZIP  x\r\n");
  WriteFile(dir / "files.sav", "older work\r\n");
  FilesBbsDocument document;
  document.AppendLine("NEW.ZIP      new work  ");
  document.AppendLine("");
  std::string written;
  ASSERT_EQ(WriteRescueFile(document, dir / "FILES.BBS", &written), 0);
  EXPECT_EQ(written, dir / "FILES.SA1");
  EXPECT_EQ(testing::ReadFile(written), "NEW.ZIP      new work\r\n");
  EXPECT_EQ(testing::ReadFile(dir / "files.sav"), "older work\r\n");
  EXPECT_EQ(ExistingRescueFiles(dir / "FILES.BBS"),
            (std::vector<std::string>{dir / "files.sav", dir / "FILES.SA1"}));

  for (const std::string& name : RescueFileCandidates(dir / "FILES.BBS")) WriteFile(name, "taken");
  EXPECT_EQ(WriteRescueFile(document, dir / "FILES.BBS", &written), platform::kDosFileExists);
  EXPECT_EQ(testing::ReadFile(dir / "FILES.BBS"), "X.ZIP  x\r\n");
}

}  // namespace
}  // namespace kalmo
