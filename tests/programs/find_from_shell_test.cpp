// kalmo /FIND:text from the shell, the built program without a terminal, on the fixture board of
// the list tests with the real 6,249-line listing in its second area: one line per file found,
// the areas that cannot be read named on standard error, the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/setup_file.h"
#include "tests/lists/list_board_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {
namespace {

// The area whose files.bbs cannot be opened, as the list runs name it.
const std::string kUnreadable =
    "kalmo: C:\\FILES\\NOLIST\\FILES.BBS does not exist: open the area in kalmo and save it, or take the area "
    "out of the lists in kalset (Areas to List) (area 11)\n";

const std::string kText = "2\tText Files, Documents, Magazines and Manuals\t";

TEST(FindFromShell, OneLinePerFileAndTheExitStatus) {
  FixtureBoard board;
  WriteFile(board.Native("FILES/TEXT/FILES.BBS"), ReadFile(RealDataDir() + "filesbbs/bfds-FILES.BBS"));
  ASSERT_EQ(WriteSetupFile(board.Native("KALMO.CTL"), board.App().setup, DefaultKeyTable()), platform::kDosOk);
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string found;  // standard output
    std::string told;   // standard error
  } cases[] = {
      // In any letter case, in every area.
      {{"/FIND:packer"}, 0,
       "1\tGeneral Utilities\talpha.zip\t3\talpha.zip [12] Alpha packer, fast and small\n"
       "1\tGeneral Utilities\tBETA.ZIP\t4\tBETA.ZIP     [12] Beta packer\n" +
           kText + "jup170us.zip\t2979\t                                 Jens's UnPacker 1.70 for different archives.\n" +
           kText + "mup122.zip\t3523\t                                 MUP 1.22 (DOS Multiple UnPacker)\n" +
           kText + "uu158e.zip\t5343\t                                 *** Universal Unpacker ***\n" +
           kText + "uu163e.zip\t5378\t                                 Universal Unpacker (GUS-Clone) English\n",
       kUnreadable},
      // A word of a continuation line: the line that holds it.
      {{"/find:zmodem"}, 0,
       kText + "tnport03.zip\t4846\t                                 Allows binary (ZModem) both ways\n", kUnreadable},
      // The name and the description both hold it: the file once, at its first line.
      {{"--find=TNPORT"}, 0, kText + "tnport03.zip\t4844\ttnport03.zip  12/17/2022 12:28 AM  152779 Bytes\n",
       kUnreadable},
      {{"/FIND:tnp?rt*.ZIP"}, 0, kText + "tnport03.zip\t4844\ttnport03.zip  12/17/2022 12:28 AM  152779 Bytes\n",
       kUnreadable},
      {{"/FIND:no such text anywhere"}, 1, "", kUnreadable},
      {{"/FIND:"}, 64, "", "kalmo: /FIND: wants the text to look for, as in /FIND:pkzip or --find=pkzip\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const ProgramOutput run = RunAsCronDoes(BinaryDir() + "kalmo", c.arguments);
    ASSERT_TRUE(run.result.finished) << "signal " << run.result.signal;
    EXPECT_EQ(run.result.exitStatus, c.status);
    EXPECT_EQ(run.standardOutput, c.found);
    EXPECT_EQ(run.standardError, c.told);
  }
}

// Without settings, or without an area database, no search is made: status 2 and the reason.
TEST(FindFromShell, NoSearchWithoutSettingsOrAreas) {
  TempDir empty;
  const ProgramOutput run = RunAsCronDoes(BinaryDir() + "kalmo", {"/FIND:x"}, {{"KALMO_HOME", empty.path()}});
  EXPECT_EQ(run.result.exitStatus, 2);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "kalmo: " + empty.path() +
                                   "KALMO.CTL does not exist: run kalset to make it, or set KALMO_HOME to the "
                                   "directory that holds it\n");

  FixtureBoard board;
  board.App().setup.SetText(Setting::PathToBbsFiles, "C:\\NOBBS\\");
  ASSERT_EQ(WriteSetupFile(board.Native("KALMO.CTL"), board.App().setup, DefaultKeyTable()), platform::kDosOk);
  const ProgramOutput noAreas = RunAsCronDoes(BinaryDir() + "kalmo", {"/FIND:x"});
  EXPECT_EQ(noAreas.result.exitStatus, 2);
  EXPECT_NE(noAreas.standardError.find("kalmo: the BBS's area database cannot be read: "), std::string::npos)
      << noAreas.standardError;
}

}  // namespace
}  // namespace kalmo::testing
