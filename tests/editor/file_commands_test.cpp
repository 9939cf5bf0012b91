// Deleting and renaming the files of lines, with the disk saying no through fault injection,
// and the two information windows.
#include "editor/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fault_injection.h"
#include "tests/editor/disk_session_double.h"

namespace kalmo {
namespace {

using platform::FileOp;
using testing::FileExists;
using testing::TestBoard;
using testing::TestEditor;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // OTHER.TXT has no line in the list; it is there as the name a rename collides with.
    for (const char* name : {"KEEP.ZIP", "DROP.ZIP", "README.TXT", "OTHER.TXT"}) board.Put(0, name);
    board.Put(0, "FILES.BBS",
              "- comment\r\nKEEP.ZIP     keep\r\nDROP.ZIP     drop\r\nGONE.ZIP     gone\r\n"
              "readme.txt   [04] Read me first\r\n");
    ASSERT_TRUE(editor.Open(0));
  }
  // Gives the line's own number as its window row too, so the list stays unscrolled.
  void At(int line) { editor.session.GoToLine(line, line); }

  TestBoard board{{"UTILS"}};
  TestEditor editor;
};

TEST_F(FileCommandsTest, RemoveFileAndDescription) {
  At(1);  // a comment line goes at once, without a question
  RemoveFileAndDescription(editor.session);
  EXPECT_EQ(editor.Lines()[0], "KEEP.ZIP     keep");
  EXPECT_FALSE(editor.backend.Showed("Delete this File ?"));

  At(3);  // GONE.ZIP: the file is missing, the line goes without a question
  RemoveFileAndDescription(editor.session);
  EXPECT_EQ(editor.Lines()[2], "README.TXT   [04] Read me first");

  At(2);  // DROP.ZIP: asked, "Yes"
  editor.backend.QueueKey(kKeyEnter);
  RemoveFileAndDescription(editor.session);
  EXPECT_TRUE(editor.backend.Showed("Delete this File ?"));
  EXPECT_FALSE(FileExists(board.File(0, "DROP.ZIP")));
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"KEEP.ZIP     keep", "README.TXT   [04] Read me first", ""}));
  EXPECT_TRUE(editor.document.Modified);
  // Three lines have been removed by now, one with its file, one without and one comment. More
  // than one call for a removal is allowed.
  EXPECT_GE(editor.infoForgotten, 3);

  At(1);  // KEEP.ZIP: "No" keeps both
  editor.backend.QueueKey(kKeyEsc);
  RemoveFileAndDescription(editor.session);
  EXPECT_TRUE(FileExists(board.File(0, "KEEP.ZIP")));
  EXPECT_EQ(editor.document.LineCount(), 3);
}

TEST_F(FileCommandsTest, RemoveFileLeaveDescription) {
  At(1);
  // No key is queued for this call or the next, as neither may ask anything; the single Enter
  // further down is meant for DROP.ZIP.
  RemoveFileLeaveDescription(editor.session);  // comment: nothing
  At(4);
  RemoveFileLeaveDescription(editor.session);  // missing file: nothing
  At(3);
  editor.backend.QueueKey(kKeyEnter);
  RemoveFileLeaveDescription(editor.session);
  EXPECT_FALSE(FileExists(board.File(0, "DROP.ZIP")));
  EXPECT_EQ(editor.document.LineCount(), 6) << "every line stays";
}

TEST_F(FileCommandsTest, AFileThatCannotBeDeletedKeepsItsLine) {
  platform::InjectFault({.op = FileOp::Delete, .pathContains = "DROP", .error = platform::kDosAccessDenied});
  At(3);
  // The order matters: the first key answers the question, and the second closes the error message
  // that follows the failed delete.
  editor.backend.QueueKeys({kKeyEnter, kKeyEsc});  // "Yes", then the key the message waits for
  RemoveFileAndDescription(editor.session);
  EXPECT_TRUE(editor.backend.Showed("Couldn't Delete the File !"));
  EXPECT_TRUE(editor.backend.Showed("Error : 5 (access denied)"));
  EXPECT_TRUE(FileExists(board.File(0, "DROP.ZIP")));
  EXPECT_EQ(editor.Lines()[2], "DROP.ZIP     drop");
}

TEST_F(FileCommandsTest, RemoveTaggedKeepsWhatCouldNotBeDeleted) {
  // Tags the comment, DROP, GONE and README, one of each kind of line, and leaves KEEP untagged to
  // show that it is passed over.
  for (uint32_t line : {1, 3, 4, 5}) editor.document.SetTagged(line, true);
  editor.backend.QueueKey(kKeyEsc);  // "No": nothing happens
  RemoveTaggedItems(editor.session);
  EXPECT_EQ(editor.document.LineCount(), 6);
  EXPECT_TRUE(FileExists(board.File(0, "DROP.ZIP")));

  platform::InjectFault({.op = FileOp::Delete, .pathContains = "README", .times = -1,
                         .error = platform::kDosAccessDenied});
  editor.backend.QueueKey(kKeyEnter);
  RemoveTaggedItems(editor.session);
  EXPECT_TRUE(editor.backend.Showed("Delete all Tagged Lines ?"));
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"KEEP.ZIP     keep", "README.TXT   [04] Read me first", ""}));
  // The tag has to move with its line, so that the command can be tried again on just what is
  // left.
  EXPECT_TRUE(editor.document.IsTagged(2)) << "the line whose file stayed is still tagged";
  EXPECT_FALSE(FileExists(board.File(0, "DROP.ZIP")));
  EXPECT_TRUE(FileExists(board.File(0, "README.TXT")));
  EXPECT_TRUE(editor.document.Modified);
}

TEST_F(FileCommandsTest, RemoveTaggedLeavesTheLinesWhenTheDirectoryIsGone) {
  editor.document.SetTagged(3, true);
  editor.document.SetTagged(4, true);
  // An empty name gives the area's directory itself. With it gone the error is 3, path not found,
  // which must not be taken for a single missing file whose line may go.
  std::filesystem::remove_all(board.File(0, ""));
  editor.backend.QueueKey(kKeyEnter);
  RemoveTaggedItems(editor.session);
  EXPECT_EQ(editor.document.LineCount(), 6);
  // Exactly one message for two tagged lines: the command gives up instead of reporting each file.
  EXPECT_EQ(editor.waitedMessages, (std::vector<std::string>{"DOS Reports Error : 3 (path not found)"}));
}

TEST_F(FileCommandsTest, RenameKeepsTheDescriptionInColumn14) {
  At(5);
  // The field opens with the old name in it. Home and Ctrl-End empty it, or the typed text would
  // be mixed with README.TXT.
  editor.backend.QueueKeys({toolkit::kKeyHome, toolkit::kKeyCtrlEnd});
  editor.backend.QueueText("new.txt");
  editor.backend.QueueKey(kKeyEnter);
  RenameFile(editor.session);
  EXPECT_TRUE(editor.backend.Showed("Enter New Name of File..."));
  EXPECT_TRUE(editor.backend.Showed("Enter the new Name of the File. Enter to Save. Escape to Discard Changes"));
  // "new.txt" has 7 characters, so 6 spaces follow and the description starts in column 14, as it
  // did after the 10 characters of README.TXT. The name keeps the case it was typed in.
  EXPECT_EQ(editor.document.GetText(5), "new.txt      [04] Read me first");
  EXPECT_TRUE(FileExists(board.File(0, "new.txt")));
  EXPECT_FALSE(FileExists(board.File(0, "README.TXT")));
  EXPECT_TRUE(editor.document.Modified);
}

// A name that exists, a name DOS could not hold, and the disk refusing: the error is shown,
// the file and the line stay as they were.
TEST_F(FileCommandsTest, RenameErrorsLeaveTheLine) {
  // OTHER.TXT is taken, VERYLONGX has 9 characters where DOS allows 8, and * is a wildcard.
  // FRESH.TXT is valid and free, so only the injected fault can stop it.
  struct Case {
    const char* typed;
    bool injectFault;
    const char* shown;
  } cases[] = {
      {"OTHER.TXT", false, "DOS Reports Error : 5 (access denied)"},
      {"VERYLONGX.TX", false, "DOS Reports Error : 3 (path not found)"},
      {"A*B.TXT", false, "DOS Reports Error : 3 (path not found)"},
      {"FRESH.TXT", true, "DOS Reports Error : 32 (sharing violation)"},
  };
  At(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Drops the faults of the previous round, so that each case fails for its own reason.
    platform::ClearFaults();
    if (c.injectFault)
      platform::InjectFault({.op = FileOp::Rename, .pathContains = "", .error = platform::kDosSharingViolation});
    editor.document.Modified = false;
    // Two cases expect the same message, so frames kept from an earlier round would let a later
    // one pass without showing anything.
    editor.backend.frames.clear();
    size_t delays = editor.backend.Delays().size();
    editor.backend.QueueKeys({toolkit::kKeyHome, toolkit::kKeyCtrlEnd});
    editor.backend.QueueText(c.typed);
    editor.backend.QueueKey(kKeyEnter);
    RenameFile(editor.session);
    EXPECT_TRUE(editor.backend.Showed(c.shown));
    // One more delay per error: the message stays up for a time, and no key is queued to close it.
    EXPECT_EQ(editor.backend.Delays().size(), delays + 1);
    EXPECT_EQ(editor.document.GetText(5), "README.TXT   [04] Read me first");
    EXPECT_FALSE(editor.document.Modified);
    EXPECT_TRUE(FileExists(board.File(0, "README.TXT")));
  }
  EXPECT_FALSE(FileExists(board.File(0, "FRESH.TXT")));
}

TEST_F(FileCommandsTest, RenameNeedsAFileOnDisk) {
  // The file is missing, so the command must return before the prompt; no key is queued for one.
  At(4);  // GONE.ZIP
  RenameFile(editor.session);
  EXPECT_FALSE(editor.backend.Showed("Enter New Name of File..."));
  At(5);
  editor.backend.QueueKey(kKeyEsc);
  RenameFile(editor.session);
  EXPECT_EQ(editor.document.GetText(5), "README.TXT   [04] Read me first");
  EXPECT_FALSE(editor.document.Modified);
}

TEST_F(FileCommandsTest, MemoryWindowShowsEveryDriveLetter) {
  ShowMemoryStatus(editor.session);
  ASSERT_FALSE(editor.backend.frames.empty());
  // A reference into the frame list, valid only while no further frame is added; the command has
  // already finished drawing here.
  const std::string& frame = editor.backend.frames.back();
  EXPECT_NE(frame.find("Memory status"), std::string::npos);
  EXPECT_NE(frame.find(" Current directory : C:\\FILES\\UTILS\\"), std::string::npos);
  EXPECT_NE(frame.find(" Space left on each drive : "), std::string::npos);
  // C to Z are 24 letters in two columns of 12: C to N on frame rows 9 to 20 at the left, O to Z
  // on the same rows at the right.
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    EXPECT_NE(frame.find(std::string(1, letter) + ": => "), std::string::npos) << letter;
  }
  // C: (window row 7) is mapped to the board, D: (row 8) is not; O: heads the right column.
  EXPECT_EQ(editor.backend.LastFrameRow(10).substr(14, 21), "D: =>         0 Kbyte");
  EXPECT_EQ(editor.backend.LastFrameRow(9).substr(14, 6), "C: => ");
  // Free space on C: depends on the machine running the test, so the check is only that it is not
  // zero.
  EXPECT_EQ(frame.find("C: =>         0 Kbyte"), std::string::npos);
  EXPECT_EQ(editor.backend.LastFrameRow(9).substr(44, 5), "O: =>");
  EXPECT_EQ(editor.backend.LastFrameRow(20).substr(44, 5), "Z: =>");
  EXPECT_EQ(editor.keyHints, 1);
}

TEST_F(FileCommandsTest, ExternalProgramsWindow) {
  editor.setup.SetText(Setting::External1, "mc ~F");
  editor.setup.SetText(Setting::ZipUnpacker, "unzip -o");
  editor.setup.SetText(Setting::GifImageViewer, "feh");
  ShowExternalPrograms(editor.session);
  const std::string& frame = editor.backend.frames.back();
  EXPECT_NE(frame.find("Assigned external programs"), std::string::npos);
  // Looked up in the key settings, so the test holds when the command is bound to another key.
  std::string firstKey = CommandKeyName(editor.settings.keys, kCmdDosUtility1);
  // The key name is padded to 10 columns, and " : mc ~F" adds 8 to make the 18 compared. A name
  // longer than 10 would make the padding count wrap round. The meta value is shown as written,
  // not filled in.
  EXPECT_EQ(editor.backend.LastFrameRow(4).substr(3, 18),
            firstKey + std::string(10 - firstKey.size(), ' ') + " : mc ~F");
  // Here the label is padded to 19 columns before the colon: 12 letters and 7 spaces, then 10
  // characters for ": unzip -o".
  EXPECT_EQ(editor.backend.LastFrameRow(11).substr(3, 29), "ZIP Unpacker       : unzip -o");
  EXPECT_EQ(editor.backend.LastFrameRow(21).substr(3, 24), "GIF Viewer         : feh");
}

}  // namespace
}  // namespace kalmo
