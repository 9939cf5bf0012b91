// Hurl, move and copy between areas on a board of three areas on disk (the third shares the
// first one's download directory): without place into the target's files.bbs and with place
// through HURLTMP.KLM, a tagged continuation line travelling alone, files already in the
// target, the same files through two areas, a typed directory, and the failures of the
// target, the description output and the disk through the fault injection.
#include "editor/hurl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "editor/hurl_file.h"
#include "platform/fault_injection.h"
#include "tests/editor/disk_session_double.h"
#include "tests/support/scoped_environment.h"

namespace kalmo {
namespace {

using platform::FileOp;
using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;
using testing::TestBoard;
using testing::TestEditor;
using testing::WriteFile;
using toolkit::kKeyCtrlEnter;
using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyRight;

constexpr char kSourceList[] =
    "- Utilities of the board\r\n"
    "AAA.ZIP      First tool\r\n"
    "                               | more about the first tool\r\n"
    "BBB.ZIP      Second tool\r\n"
    "                               | about the second tool\r\n"
    "CCC.ZIP      Third tool\r\n";

class HurlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"AAA.ZIP", "BBB.ZIP", "CCC.ZIP"}) board.Put(0, name, std::string("bytes of ") + name);
    board.Put(0, "FILES.BBS", kSourceList);
    board.Put(1, "FILES.BBS", "GAME.ZIP     A game\r\n");
    testing::MakeDirs(board.temp / "TEMP");
    editor.setup.SetText(Setting::TemporaryDir, "C:\\TEMP\\");
    ASSERT_TRUE(editor.Open(0));
  }

  void Tag(std::initializer_list<uint16_t> lines) {
    for (uint32_t line : lines) editor.document.SetTagged(line, true);
  }
  void Keys(std::initializer_list<toolkit::KeyCode> keys) {
    for (toolkit::KeyCode key : keys) editor.backend.QueueKey(key);
  }
  std::string Games(std::string_view name) const { return board.File(1, name); }
  std::string Utils(std::string_view name) const { return board.File(0, name); }
  std::string HurlFile() const { return board.temp / "TEMP/HURLTMP.KLM"; }

  // Areas 0 and 2 share C:\FILES\UTILS\; the pick list shows two columns, so Right is the next
  // area.
  TestBoard board{{"UTILS", "GAMES", "UTILS"}, {"Utilities", "Games", "Utilities again"}};
  TestEditor editor;
};

TEST_F(HurlTest, WithoutPlaceTheFilesMoveAndTheirLinesAreAppendedToTheTarget) {
  // The target list ends without a line end and with the old end mark: the lines must not run
  // into its last line.
  board.Put(1, "FILES.BBS", "GAME.ZIP     A game\x1A");
  Tag({2, 3, 5});  // AAA with its continuation line, and BBB's continuation line alone
  Keys({kKeyRight, kKeyEnter});
  Hurl(editor.session, HurlMode::Move, /*place=*/false);

  EXPECT_EQ(ReadFile(Games("FILES.BBS")),
            "GAME.ZIP     A game\r\n"
            "AAA.ZIP      First tool\r\n"
            "                               | more about the first tool\r\n"
            "                               | about the second tool\r\n");
  EXPECT_EQ(ReadFile(Games("AAA.ZIP")), "bytes of AAA.ZIP");
  EXPECT_FALSE(FileExists(Utils("AAA.ZIP")));
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"- Utilities of the board", "BBB.ZIP      Second tool",
                                                      "CCC.ZIP      Third tool", ""}));
  EXPECT_EQ(editor.areas.current, 0);
  EXPECT_TRUE(editor.document.Modified);
  EXPECT_FALSE(editor.state.HurlInProgress);
  EXPECT_EQ(editor.backend.PendingInput(), 0u);
}

TEST_F(HurlTest, WithPlaceTheDescriptionsWaitUntilTheSecondPress) {
  Tag({4, 5, 6});
  Keys({kKeyRight, kKeyEnter, kKeyDown});  // the last key ends the "Move to the position" wait
  Hurl(editor.session, HurlMode::Copy, /*place=*/true);

  EXPECT_EQ(ReadFile(HurlFile()),
            "BBB.ZIP      Second tool\r\n"
            "                               | about the second tool\r\n"
            "CCC.ZIP      Third tool\r\n");
  EXPECT_EQ(ReadFile(Games("BBB.ZIP")), "bytes of BBB.ZIP");
  EXPECT_TRUE(FileExists(Utils("BBB.ZIP"))) << "a copy";
  EXPECT_EQ(ReadFile(Utils("FILES.BBS")), kSourceList) << "the source was saved, its lines kept";
  EXPECT_EQ(editor.areas.current, 1);
  EXPECT_TRUE(editor.state.HurlInProgress);
  EXPECT_EQ(editor.state.PendingEvent.key, kKeyDown);
  EXPECT_EQ(editor.waitedMessages, std::vector<std::string>{"Move to the position you want your hurled files and press <^C> again"});

  // Another place-hurl key now places them, above the cursor line.
  editor.session.GoToLine(1, 1);
  Hurl(editor.session, HurlMode::Copy, /*place=*/true);
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"BBB.ZIP      Second tool",
                                                      "                               | about the second tool",
                                                      "CCC.ZIP      Third tool", "GAME.ZIP     A game", ""}));
  EXPECT_EQ(editor.document.CurrentLine, 1);
  EXPECT_FALSE(editor.state.HurlInProgress);
  // The descriptions leave HURLTMP.KLM only with the save that puts them into GAMES' files.bbs.
  EXPECT_TRUE(FileExists(HurlFile()));
  ASSERT_EQ(editor.session.SaveDocument(), 0);
  EXPECT_EQ(ReadFile(Games("FILES.BBS")).find("BBB.ZIP      Second tool\r\n"), 0u);
  EXPECT_FALSE(FileExists(HurlFile()));
}

TEST_F(HurlTest, APlaceThatCannotReadItsFileStaysPendingToTryAgain) {
  Tag({2});
  Keys({kKeyRight, kKeyEnter, kKeyDown});
  Hurl(editor.session, HurlMode::Move, /*place=*/true);
  ASSERT_TRUE(editor.state.HurlInProgress);
  std::filesystem::rename(HurlFile(), board.temp / "held");

  Keys({kKeyEnter});
  PlaceHurl(editor.session);
  EXPECT_TRUE(editor.backend.Showed("Can't seem to find the temporary hurl file !"));
  EXPECT_TRUE(editor.state.HurlInProgress);

  std::filesystem::rename(board.temp / "held", HurlFile());
  PlaceHurl(editor.session);
  EXPECT_EQ(editor.Lines()[0], "AAA.ZIP      First tool");
  EXPECT_FALSE(editor.state.HurlInProgress);
  EXPECT_EQ(ReadFile(Games("AAA.ZIP")), "bytes of AAA.ZIP");
  EXPECT_EQ(ReadFile(Utils("FILES.BBS")).find("AAA.ZIP"), std::string::npos) << "moved out of the source";
}

TEST_F(HurlTest, APlaceIntoAFullDocumentLeavesOnlyTheLinesNotPlacedToTryAgain) {
  Tag({4, 5, 6});
  Keys({kKeyRight, kKeyEnter, kKeyDown});
  Hurl(editor.session, HurlMode::Copy, /*place=*/true);
  ASSERT_TRUE(editor.state.HurlInProgress);
  FilesBbsDocument& document = editor.document;
  const uint32_t full = document.LineCount() + 2;  // room for two more lines only
  document.SetLineLimit(full);

  editor.session.GoToLine(1, 1);
  Keys({kKeyEnter});
  PlaceHurl(editor.session);
  EXPECT_EQ(document.LineCount(), full);
  EXPECT_EQ(editor.Lines()[0], "BBB.ZIP      Second tool");
  EXPECT_EQ(editor.Lines()[1], "                               | about the second tool");
  EXPECT_TRUE(editor.state.HurlInProgress);
  EXPECT_EQ(ReadFile(HurlFile()),
            "BBB.ZIP      Second tool\r\n"
            "                               | about the second tool\r\n"
            "CCC.ZIP      Third tool\r\n")
      << "every line waits until the area is saved";

  // Room made, the place goes on with that line alone: nothing is doubled.
  document.DeleteLine(document.LineCount());
  editor.session.GoToLine(3, 3);
  PlaceHurl(editor.session);
  const std::vector<std::string> lines = editor.Lines();
  EXPECT_EQ(lines[2], "CCC.ZIP      Third tool");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "BBB.ZIP      Second tool"), 1);
  EXPECT_FALSE(editor.state.HurlInProgress);
  ASSERT_EQ(editor.session.SaveDocument(), 0);
  EXPECT_FALSE(FileExists(HurlFile()));
}

// A save between a place that ran out of room and the next one takes the placed lines out of
// HURLTMP.KLM; the rest waits.
TEST_F(HurlTest, ASaveAfterAPartPlaceLeavesOnlyTheLinesNotPlaced) {
  Tag({4, 5, 6});
  Keys({kKeyRight, kKeyEnter, kKeyDown});
  Hurl(editor.session, HurlMode::Copy, /*place=*/true);
  FilesBbsDocument& document = editor.document;
  document.SetLineLimit(document.LineCount() + 2);
  editor.session.GoToLine(1, 1);
  Keys({kKeyEnter});
  PlaceHurl(editor.session);
  ASSERT_EQ(editor.session.SaveDocument(), 0);
  EXPECT_EQ(ReadFile(HurlFile()), "CCC.ZIP      Third tool\r\n");
  EXPECT_TRUE(editor.state.HurlInProgress);
}

// Descriptions a killed kalmo left in HURLTMP.KLM are never written over: a new hurl is
// refused with the offer to place them; "Yes" makes the place pending here, as after a hurl;
// once they are placed and saved, the file is gone.
TEST_F(HurlTest, WaitingDescriptionsAreOfferedAndNoNewHurlWritesOverThem) {
  const std::string waiting = "ZZZ.ZIP      Left by a killed hurl\r\n                               | its second line\r\n";
  WriteFile(HurlFile(), waiting);
  Tag({2});
  Keys({kKeyRight, kKeyEnter});  // "No"
  Hurl(editor.session, HurlMode::Move, /*place=*/true);
  EXPECT_TRUE(editor.backend.Showed("1 hurled description waits to be placed, in :"));
  EXPECT_EQ(ReadFile(HurlFile()), waiting);
  EXPECT_EQ(ReadFile(Utils("AAA.ZIP")), "bytes of AAA.ZIP") << "nothing was hurled";
  EXPECT_FALSE(editor.state.HurlInProgress);
  Keys({kKeyRight, kKeyEnter});
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_EQ(ReadFile(Games("FILES.BBS")), "GAME.ZIP     A game\r\n") << "nor without place";

  ASSERT_TRUE(editor.session.SwitchToArea(1));
  Keys({kKeyEnter, kKeyDown});  // "Yes", then the key that ends the prompt
  EXPECT_TRUE(OfferWaitingHurl(editor.session));
  EXPECT_TRUE(editor.state.HurlInProgress);
  EXPECT_EQ(editor.waitedMessages.back(), "Move to the position you want your hurled files and press <AltH> again");
  editor.session.GoToLine(2, 2);
  Hurl(editor.session, HurlMode::Copy, /*place=*/true);
  EXPECT_EQ(editor.Lines()[1], "ZZZ.ZIP      Left by a killed hurl");
  EXPECT_TRUE(FileExists(HurlFile()));
  ASSERT_EQ(editor.session.SaveDocument(), 0);
  EXPECT_FALSE(FileExists(HurlFile()));
  EXPECT_FALSE(OfferWaitingHurl(editor.session)) << "nothing waits any more";
}

// Killed between the target's save and the removal of HURLTMP.KLM: every waiting line stands
// in the area already, and the offer is to remove the file instead.
TEST_F(HurlTest, WaitingDescriptionsAlreadyInTheAreaCanBeRemoved) {
  WriteFile(HurlFile(), "BBB.ZIP      Second tool\r\nCCC.ZIP      Third tool\r\n");
  Keys({kKeyEnter});
  EXPECT_TRUE(OfferWaitingHurl(editor.session));
  EXPECT_TRUE(editor.backend.Showed("Every one of them stands in this files.bbs already. Remove the file?"));
  EXPECT_FALSE(FileExists(HurlFile()));
  EXPECT_FALSE(editor.state.HurlInProgress);
}

TEST_F(HurlTest, FilesTheTargetAlreadyHas) {
  board.Put(1, "AAA.ZIP", "old AAA");
  board.Put(1, "BBB.ZIP", "old BBB");
  // A move over an existing file with "Yes" removes the source line and adds no second line;
  // "No" keeps the line and the old file.
  Tag({2, 4});
  Keys({kKeyRight, kKeyEnter, kKeyEnter, kKeyEsc});
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_EQ(ReadFile(Games("AAA.ZIP")), "bytes of AAA.ZIP");
  EXPECT_EQ(ReadFile(Games("BBB.ZIP")), "old BBB");
  EXPECT_EQ(ReadFile(Games("FILES.BBS")), "GAME.ZIP     A game\r\n");
  std::vector<std::string> lines = editor.Lines();
  EXPECT_EQ(lines[1], "                               | more about the first tool");
  EXPECT_EQ(lines[2], "BBB.ZIP      Second tool");
  EXPECT_FALSE(editor.document.IsTagged(3)) << "a line that stays is untagged";

  // A copy over an existing file with "Yes" appends the description again.
  editor.document.SetTagged(3, true);
  Keys({kKeyRight, kKeyEnter, kKeyEnter});
  Hurl(editor.session, HurlMode::Copy, /*place=*/false);
  EXPECT_EQ(ReadFile(Games("BBB.ZIP")), "bytes of BBB.ZIP");
  EXPECT_EQ(ReadFile(Games("FILES.BBS")), "GAME.ZIP     A game\r\nBBB.ZIP      Second tool\r\n");
}

TEST_F(HurlTest, NothingChangesForTheOpenAreaOrTheSameDirectoryThroughAnotherArea) {
  Tag({2, 3});
  Keys({kKeyEnter});  // the open area itself
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_TRUE(editor.document.IsTagged(2));
  EXPECT_FALSE(editor.document.Modified);

  Keys({kKeyRight, kKeyRight, kKeyEnter, kKeyEnter});  // "Utilities again"; the message's key
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_TRUE(editor.backend.Showed("is the very file You are trying to move."));
  EXPECT_EQ(ReadFile(Utils("AAA.ZIP")), "bytes of AAA.ZIP");
  EXPECT_EQ(ReadFile(Utils("FILES.BBS")), kSourceList) << "nothing appended to the shared list";
  EXPECT_EQ(editor.Lines()[1], "AAA.ZIP      First tool");
  EXPECT_EQ(editor.Lines()[2], "                               | more about the first tool")
      << "to its own directory nothing travels, not even a continuation line";
  EXPECT_EQ(editor.backend.PendingInput(), 0u);
}

TEST_F(HurlTest, CtrlEnterHurlsToATypedDirectory) {
  TempDir typed;
  Tag({6});
  Keys({kKeyCtrlEnter});
  editor.backend.QueueText("  " + typed.path().substr(0, typed.path().size() - 1) + "  ");
  Keys({kKeyEnter});
  Hurl(editor.session, HurlMode::Copy, /*place=*/false);
  EXPECT_EQ(editor.editorMemory.hurlTargetPath, typed.path()) << "blanks gone, a / appended";
  EXPECT_EQ(ReadFile(typed / "CCC.ZIP"), "bytes of CCC.ZIP");
  EXPECT_EQ(ReadFile(typed / "Files.Bbs"), "CCC.ZIP      Third tool\r\n");
  EXPECT_TRUE(editor.backend.Showed("<Ctrl-Enter> to copy to any directory of Your choice."));

  // The path is offered again; Esc keeps it, an empty answer empties it; neither hurls.
  Tag({4});
  Keys({kKeyCtrlEnter, kKeyEsc});
  Hurl(editor.session, HurlMode::Copy, /*place=*/false);
  EXPECT_EQ(editor.editorMemory.hurlTargetPath, typed.path());
  Keys({kKeyCtrlEnter, toolkit::kKeyHome, toolkit::kKeyCtrlEnd, kKeyEnter});
  Hurl(editor.session, HurlMode::Copy, /*place=*/false);
  EXPECT_EQ(editor.editorMemory.hurlTargetPath, "");
  EXPECT_FALSE(FileExists(typed / "BBB.ZIP"));
}

// A typed directory on a drive that cannot be used: the window names the variable to set, a
// key brings back the editor with the tags as they were, and nothing moves.
TEST_F(HurlTest, ATypedDirectoryOnAnUnmappedDriveIsNamedAndNothingMoves) {
  testing::ScopedEnvironment environment;
  environment.Set("KALMO_DRIVE_E", std::nullopt);
  Tag({6});
  Keys({kKeyCtrlEnter});
  editor.backend.QueueText("E:\\INCOMING");
  Keys({kKeyEnter, toolkit::KeyForCharacter('x')});
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_TRUE(editor.backend.Showed("drive E: is not mapped: set KALMO_DRIVE_E to its directory"));
  EXPECT_TRUE(editor.backend.Showed("E:\\INCOMING\\"));
  EXPECT_EQ(ReadFile(Utils("CCC.ZIP")), "bytes of CCC.ZIP");
  EXPECT_EQ(ReadFile(Utils("FILES.BBS")), kSourceList);
  EXPECT_TRUE(editor.document.IsTagged(6));
  EXPECT_EQ(editor.backend.PendingInput(), 0u);
}

TEST_F(HurlTest, AMissingTargetDirectoryIsOfferedForCreationAndOtherwiseNothingHappens) {
  Tag({2});
  Keys({kKeyCtrlEnter});
  editor.backend.QueueText("C:\\FILES\\NEWAREA");
  Keys({kKeyEnter, kKeyEsc});  // the path, then "No" to creating it
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_TRUE(editor.backend.Showed("The following path does not exist"));
  EXPECT_TRUE(FileExists(Utils("AAA.ZIP")));
  EXPECT_EQ(editor.document.LineCount(), 7);

  Keys({kKeyCtrlEnter, kKeyEnter, kKeyEnter});  // the same path again, "Yes"
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_EQ(ReadFile(board.temp / "FILES/NEWAREA/AAA.ZIP"), "bytes of AAA.ZIP");

  // A path that names a file is no directory either; it cannot be made one.
  Tag({2});
  Keys({kKeyCtrlEnter, toolkit::kKeyHome, toolkit::kKeyCtrlEnd});
  editor.backend.QueueText("C:\\FILES\\UTILS\\CCC.ZIP");
  Keys({kKeyEnter, kKeyEnter, kKeyEnter});  // the path, "Yes", the failure's key
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_TRUE(editor.backend.Showed("Operation was unsuccesful. Path Could not be created."));
  EXPECT_EQ(ReadFile(Utils("CCC.ZIP")), "bytes of CCC.ZIP");
  EXPECT_EQ(editor.backend.PendingInput(), 0u);
}

TEST_F(HurlTest, ATargetThatCannotBeLoadedLeavesTheDescriptionsToBePlacedInTheSource) {
  Tag({2});
  platform::InjectFault({.op = FileOp::Open, .pathContains = "GAMES\\FILES.BBS", .error = 5});
  Keys({kKeyRight, kKeyEnter, kKeyEnter, kKeyDown});  // area, access denied, the placing message
  Hurl(editor.session, HurlMode::Move, /*place=*/true);
  EXPECT_TRUE(editor.backend.Showed("Access denied to files.bbs"));
  EXPECT_EQ(editor.areas.current, 0);
  EXPECT_TRUE(editor.state.HurlInProgress);
  EXPECT_EQ(ReadFile(Games("AAA.ZIP")), "bytes of AAA.ZIP");

  editor.session.GoToLine(1, 1);
  PlaceHurl(editor.session);
  EXPECT_EQ(editor.Lines()[0], "AAA.ZIP      First tool") << "the description is not lost";
  EXPECT_FALSE(editor.state.HurlInProgress);
}

TEST_F(HurlTest, NoDescriptionIsLostWhenItsDestinationFails) {
  struct Case {
    const char* what;
    platform::FaultRule fault;
    bool place;
    const char* shown;
  };
  const Case cases[] = {
      {"HURLTMP.KLM cannot be created", {.op = FileOp::Create, .pathContains = "HURLTMP", .times = -1, .error = 5}, true,
       "Couldn't create temporary hurl File!"},
      {"the target files.bbs cannot be opened", {.op = FileOp::Open, .pathContains = "GAMES\\FILES.BBS", .times = -1, .error = 5},
       false, "Couldn't open Files.Bbs file!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tag({2});
    platform::InjectFault(c.fault);
    Keys({kKeyRight, kKeyEnter, kKeyEnter});
    Hurl(editor.session, HurlMode::Move, c.place);
    EXPECT_TRUE(editor.backend.Showed(c.shown));
    EXPECT_TRUE(FileExists(Utils("AAA.ZIP")));
    EXPECT_EQ(editor.Lines()[1], "AAA.ZIP      First tool");
    EXPECT_EQ(editor.backend.PendingInput(), 0u);
    platform::ClearFaults();
  }

  // The descriptions go to the target list in one block, and its disk fills ten bytes into the
  // second line: the first line is there whole, what the disk took of the second is cut off
  // again. The lines that did not reach the disk stay in the source, tagged, so that a hurl
  // once there is room sends them after their files (which are in the target already).
  Tag({2, 4, 6});
  const size_t first = std::string("AAA.ZIP      First tool\r\n").size();
  platform::InjectFault({.op = FileOp::Write, .pathContains = "GAMES\\FILES.BBS", .error = platform::kDosDiskFull,
                         .diskFullAfter = static_cast<int64_t>(first + 10)});
  Keys({kKeyRight, kKeyEnter, kKeyEnter});
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  platform::ClearFaults();
  EXPECT_TRUE(editor.backend.Showed("Not enough space on the destination."));
  EXPECT_EQ(ReadFile(Games("FILES.BBS")), "GAME.ZIP     A game\r\nAAA.ZIP      First tool\r\n");
  const std::vector<std::string> lines = editor.Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "                               | more about the first tool");
  EXPECT_EQ(lines[2], "BBB.ZIP      Second tool");
  EXPECT_EQ(lines[4], "CCC.ZIP      Third tool");
  EXPECT_TRUE(editor.document.IsTagged(3) && editor.document.IsTagged(5)) << "BBB and CCC wait";
  EXPECT_FALSE(editor.document.IsTagged(2));
  EXPECT_TRUE(FileExists(Games("CCC.ZIP")));
  // With room again, the same hurl sends the two waiting descriptions after their files.
  Keys({kKeyRight, kKeyEnter, kKeyEnter, kKeyEnter, kKeyEnter});
  Hurl(editor.session, HurlMode::Move, /*place=*/false);
  EXPECT_EQ(ReadFile(Games("FILES.BBS")), "GAME.ZIP     A game\r\nAAA.ZIP      First tool\r\n"
                                          "BBB.ZIP      Second tool\r\nCCC.ZIP      Third tool\r\n");
}

TEST_F(HurlTest, MissingSourcesTravelAndAVanishedTargetAbortsTheHurl) {
  std::filesystem::remove(Utils("AAA.ZIP"));
  Tag({2, 4, 6});
  // AAA is gone (its line still travels); BBB moves; then the target directory is gone.
  platform::InjectFault({.op = FileOp::Open, .pathContains = "GAMES\\CCC", .error = platform::kDosPathNotFound});
  Keys({kKeyRight, kKeyEnter, kKeyEnter, kKeyEnter});
  Hurl(editor.session, HurlMode::Move, /*place=*/true);
  EXPECT_TRUE(editor.backend.Showed("The file You are trying to move do not exist"));
  EXPECT_TRUE(editor.backend.Showed("The path You are trying to move to do not exist"));
  EXPECT_FALSE(FileExists(HurlFile())) << "an aborted place-hurl leaves no HURLTMP.KLM";
  EXPECT_EQ(ReadFile(Games("BBB.ZIP")), "bytes of BBB.ZIP");
  EXPECT_EQ(editor.areas.current, 0);
  EXPECT_FALSE(editor.state.HurlInProgress);
  EXPECT_EQ(editor.document.LineCount(), 7) << "every line stays in the source";
  EXPECT_TRUE(editor.document.IsTagged(6));
}

TEST_F(HurlTest, NothingTaggedAndTheTaggedStatus) {
  Keys({kKeyEnter, kKeyEnter});
  Hurl(editor.session, HurlMode::Copy, /*place=*/false);
  EXPECT_TRUE(editor.backend.Showed("You have to tag something first!"));
  EXPECT_EQ(editor.backend.PendingInput(), 0u) << "waiting keys are discarded";

  board.Put(0, "BBB.ZIP", std::string(5000, 'b'));
  Tag({1, 2, 3, 4, 6});  // a comment, AAA (16 bytes), a continuation, BBB, CCC (16)
  std::filesystem::remove(Utils("CCC.ZIP"));
  Keys({kKeyEnter});
  TaggedStatus(editor.session);
  EXPECT_TRUE(editor.backend.Showed(" Summary of all tagged files.    "));
  EXPECT_TRUE(editor.backend.Showed(" Number of tagged files :         2"));
  EXPECT_TRUE(editor.backend.Showed(" Size of tagged files   :      5016 bytes"));
  EXPECT_TRUE(editor.backend.Showed(std::string(26, ' ') + "        4 Kbytes"));
}

}  // namespace
}  // namespace kalmo
