// Adopting unlisted files, tagging and removing lines whose files are gone, tagging dupes and
// adding picture sizes, on a small board on disk.
#include "editor/disk_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editor/file_commands.h"
#include "filesbbs/download_counter.h"
#include "platform/fault_injection.h"
#include "tests/editor/disk_session_double.h"

namespace kalmo {
namespace {

using platform::FaultRule;
using platform::FileOp;
using testing::SourceDir;
using testing::TestBoard;
using testing::TestEditor;

// Runs the commands that bring files.bbs and the download directory into line with each other, on
// real files in a temporary directory. A test puts files on disk, loads a files.bbs text, runs one
// command and compares the lines, tags and recorded messages. DOS errors that are hard to produce
// for real come from injected faults, which, like keys for a waiting message, must be set up
// before the command runs. Sample pictures are read from the source tree, so the expected sizes
// are those of actual image files.
std::string Picture(std::string_view name) {
  return testing::ReadFile(SourceDir() + "tests/inspect/data/" + std::string(name));
}

// Index from is 0-based, so passing the old line count yields just the lines added since. It must
// not exceed the size; when equal to it the result is empty.
std::vector<std::string> Tail(const std::vector<std::string>& lines, size_t from) {
  return {lines.begin() + static_cast<long>(from), lines.end()};
}

class DiskReconcileTest : public ::testing::Test {
 protected:
  void Load(std::string_view filesBbs) {
    board.Put(0, "FILES.BBS", filesBbs);
    ASSERT_TRUE(editor.Open(0));
  }
  std::vector<bool> Tags() const {
    std::vector<bool> tags;
    for (uint32_t line = 1; line <= editor.document.LineCount(); ++line)
      tags.push_back(editor.document.IsTagged(line));
    return tags;
  }

  // The editor reads its areas from the board while it is constructed, so the board has to come
  // first.
  TestBoard board{{"UTILS"}};
  TestEditor editor;
};

// What the directory holds decides what is adopted: plain files and pictures are, everything
// in the never-adopt rules is not, and every line is matched by at most one file.
TEST_F(DiskReconcileTest, AdoptTakesOnlyUnlistedPlainFiles) {
  editor.setup.SetText(Setting::AdoptedFiles, "New ~D");
  editor.setup.SetText(Setting::AdoptedGifFiles, "~G uploaded ~D");
  editor.setup.SetText(Setting::CrapFile1, "CRAP.TXT");
  editor.setup.SetText(Setting::CrapFile2, "CRAP2.TXT");
  editor.setup.SetText(Setting::CrapFile10, "JUNK.DAT");
  struct OnDisk {
    const char* name;
    std::string bytes;
  } files[] = {
      {"A.ZIP", "a"},        {"B.ZIP", "b"},         {"lower.txt", "l"},
      {"NEW.ZIP", "n"},      {"NOTE.TXT", "t"},      {"FILES.BAK", "old"},
      {"OLD.BAK", "o"},      {".HIDDEN", "h"},       {"CRAP.TXT", "c"},
      {"crap2.txt", "c"},    {"JUNK.DAT", "j"},      {"longfilename.zip", "invisible to DOS"},
      {"PIC.GIF", Picture("sixteen89.gif")},         {"PHOTO.JPG", Picture("baseline.jpg")},
      {"PROG.JPG", Picture("progressive.jpg")},      {"SUBDIR/INNER.ZIP", "i"},
  };
  for (const OnDisk& file : files) board.Put(0, file.name, file.bytes);
  Load("A.ZIP first\r\nA.ZIP second\r\nB.ZIP bee\r\nlower.txt lower\r\n NOTE.TXT is named here\r\n");
  const size_t loaded = editor.document.LineCount();

  AdoptMissingFiles(editor.session);

  std::vector<std::string> adopted = Tail(editor.Lines(), loaded);
  std::sort(adopted.begin(), adopted.end());  // directory order is the disk's
  EXPECT_EQ(adopted, (std::vector<std::string>{
                         "NEW.ZIP      New 12-20-26",
                         "NOTE.TXT     New 12-20-26",
                         "PHOTO.JPG    (120x80) uploaded 12-20-26",
                         "PIC.GIF      (64x48,16) uploaded 12-20-26",
                         "PROG.JPG     No JPEG/JFIFF uploaded 12-20-26",
                     }));
  EXPECT_EQ(editor.Lines()[loaded - 1], "") << "adopted lines follow the empty last line";
  EXPECT_TRUE(editor.document.Modified);
  EXPECT_TRUE(editor.StatusLine().find("Comparing") == std::string::npos) << "key hints are back";
}

// With the factory settings ("Adopted GIF Files" is "[00]", no "~G") a picture keeps its size:
// the information follows the setting's text, so the counter stays the first word. A picture
// that cannot be read gives its text, one too short to read gives none.
TEST_F(DiskReconcileTest, AdoptWithTheFactorySettingsKeepsThePictureSize) {
  ASSERT_EQ(editor.setup.Text(Setting::AdoptedGifFiles), "[00]");
  board.Put(0, "DAWN.GIF", Picture("sixteen89.gif"));
  board.Put(0, "PHOTO.JPG", Picture("baseline.jpg"));
  board.Put(0, "PROG.JPG", Picture("progressive.jpg"));
  board.Put(0, "CUT.GIF", "GIF8");
  Load("\r\n");
  AdoptMissingFiles(editor.session);
  std::vector<std::string> adopted = Tail(editor.Lines(), 2);
  std::sort(adopted.begin(), adopted.end());
  EXPECT_EQ(adopted, (std::vector<std::string>{
                         "CUT.GIF      [00]",
                         "DAWN.GIF     [00] (64x48,16)",
                         "PHOTO.JPG    [00] (120x80)",
                         "PROG.JPG     [00] No JPEG/JFIFF",
                     }));
  for (const std::string& line : adopted) EXPECT_EQ(DownloadCount(line), 0) << line;
}

// A file whose name files.bbs would read as a comment ("-R.ZIP", "@LIST.TXT") is never
// adopted: its line could never be found as listed, so every adopt would add it again. The
// summary names it instead, and a second adopt adds nothing.
TEST_F(DiskReconcileTest, AdoptPassesOverNamesFilesBbsCannotList) {
  board.Put(0, "-R.ZIP");
  board.Put(0, "@LIST.TXT");
  board.Put(0, "GOOD.ZIP");
  Load("\r\n");
  editor.backend.QueueKey(toolkit::kKeyEsc);  // the key the summary waits for
  AdoptMissingFiles(editor.session);
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"", "", "GOOD.ZIP     [00] Description Missing"}));
  EXPECT_TRUE(editor.backend.Showed("\xB4 Not adoptable \xC3"));
  EXPECT_TRUE(editor.backend.Showed("-R.ZIP"));
  EXPECT_TRUE(editor.backend.Showed("@LIST.TXT"));
  EXPECT_EQ(editor.backend.PendingInput(), 0u);

  editor.document.Modified = false;
  editor.backend.QueueKey(toolkit::kKeyEsc);
  AdoptMissingFiles(editor.session);
  EXPECT_EQ(editor.document.LineCount(), 3);
  EXPECT_FALSE(editor.document.Modified);
}

TEST_F(DiskReconcileTest, AdoptWithNothingNewLeavesTheDocumentAlone) {
  board.Put(0, "A.ZIP");
  Load("A.ZIP        listed\r\n");
  AdoptMissingFiles(editor.session);
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"A.ZIP        listed", ""}));
  EXPECT_FALSE(editor.document.Modified);
}

// The "~G" of a picture text is not a meta string again: a template that holds it cannot make
// the replacement go on for ever.
TEST_F(DiskReconcileTest, AdoptFillsEachMetaStringOnce) {
  editor.setup.SetText(Setting::AdoptedGifFiles, "~G ~G");
  editor.setup.SetText(Setting::GifInfoStyle, "~W~G");
  board.Put(0, "PIC.GIF", Picture("two87.gif"));
  Load("\r\n");
  AdoptMissingFiles(editor.session);
  EXPECT_EQ(editor.Lines().back(), "PIC.GIF      40~G 40~G");
}

TEST_F(DiskReconcileTest, AdoptReportsADirectoryThatIsGone) {
  board.Put(0, "NEW.ZIP");
  Load("A.ZIP        listed\r\n");
  std::filesystem::remove(board.File(0, "NEW.ZIP"));
  std::filesystem::remove(board.File(0, "FILES.BBS"));
  std::filesystem::remove(board.File(0, ""));
  AdoptMissingFiles(editor.session);
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"A.ZIP        listed", ""}));
  EXPECT_EQ(editor.waitedMessages, (std::vector<std::string>{"DOS Reports Error : 3 (path not found)"}));

  // The directory vanishing in the middle of the listing: what was adopted stays.
  std::filesystem::create_directories(board.File(0, ""));
  board.Put(0, "ONE.ZIP");
  board.Put(0, "TWO.ZIP");
  platform::InjectFault({.op = FileOp::FindNext, .pathContains = "", .error = platform::kDosPathNotFound});
  AdoptMissingFiles(editor.session);
  EXPECT_EQ(editor.document.LineCount(), 3);
  EXPECT_EQ(editor.waitedMessages.back(), "DOS Reports Error : 3 (path not found)");
}

// Present, missing, access-denied and empty files: only the missing one is gone. A line
// without a name and the continuation line of a missing file are never touched.
class MissingFilesTest : public DiskReconcileTest {
 protected:
  void SetUp() override {
    board.Put(0, "HERE.ZIP");
    board.Put(0, "LOCKED.ZIP");
    board.Put(0, "EMPTY.ZIP", "");
    Load("- header\r\nHERE.ZIP here\r\nGONE.ZIP gone\r\n  more about gone\r\n"
         "LOCKED.ZIP locked\r\nEMPTY.ZIP empty\r\n");
    // Access denied means that something is there to be denied, so LOCKED.ZIP must count as
    // present. The editor's destructor clears the rule.
    platform::InjectFault({.op = FileOp::Open, .pathContains = "LOCKED", .times = -1,
                           .error = platform::kDosAccessDenied});
  }
};

TEST_F(MissingFilesTest, TagMissingTagsOnlyTheGoneFileAndClearsOldTags) {
  editor.document.SetTagged(2, true);
  TagMissingFiles(editor.session);
  EXPECT_EQ(Tags(), (std::vector<bool>{false, false, true, false, false, false, false}));
  EXPECT_GE(editor.redraws, 1);
}

TEST_F(MissingFilesTest, RemoveMissingDeletesOnlyTheGoneFileLine) {
  editor.backend.QueueKey(toolkit::kKeyDown);
  DeleteMissingFiles(editor.session);
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"- header", "HERE.ZIP     here",
                                                      "  more about gone", "LOCKED.ZIP   locked",
                                                      "EMPTY.ZIP    empty", ""}));
  EXPECT_EQ(editor.waitedMessages, (std::vector<std::string>{"Files were removed from list !"}));
  EXPECT_EQ(editor.state.PendingEvent.kind, toolkit::InputEvent::Kind::None) << "the key only ended the message";

  editor.document.Modified = false;
  DeleteMissingFiles(editor.session);
  EXPECT_EQ(editor.document.LineCount(), 6);
  EXPECT_TRUE(editor.document.Modified);
  EXPECT_EQ(editor.waitedMessages.back(), "NO files were removed from list !");
}

// A download directory that went away makes every file "path not found": no line may go.
TEST_F(MissingFilesTest, NothingIsRemovedWhenTheDirectoryIsGone) {
  std::filesystem::remove_all(board.File(0, ""));
  DeleteMissingFiles(editor.session);
  EXPECT_EQ(editor.document.LineCount(), 7);
  EXPECT_EQ(editor.waitedMessages, (std::vector<std::string>{"DOS Reports Error : 3 (path not found)"}));
  TagMissingFiles(editor.session);
  EXPECT_EQ(Tags(), std::vector<bool>(7, false));
}

// A.ZIP exists throughout, so a false answer can only come from the injected error. Codes such as
// 5 (access denied) or 32 (sharing violation) say nothing about absence, and treating them as
// missing would remove lines of files that are merely in use.
TEST(FileExists, OnlyNotFoundAndPathNotFoundCountAsMissing) {
  TestBoard board{{"UTILS"}};
  board.Put(0, "A.ZIP");
  const std::string path = "C:\\FILES\\UTILS\\A.ZIP";
  struct Case {
    platform::DosError error;
    bool exists;
  } cases[] = {{0, true}, {2, false}, {3, false}, {4, true}, {5, true}, {32, true}, {15, true}};
  for (const Case& c : cases) {
    platform::ClearFaults();
    if (c.error != 0) platform::InjectFault({.op = FileOp::Open, .pathContains = "", .error = c.error});
    EXPECT_EQ(FileExistsByOpen(path), c.exists) << "error " << c.error;
  }
  // There is no TestEditor here whose destructor would clear the rules, and the next checks need
  // the real answers of the disk.
  platform::ClearFaults();
  EXPECT_FALSE(FileExistsByOpen("C:\\FILES\\UTILS\\NONE.ZIP"));
  EXPECT_FALSE(FileExistsByOpen("C:\\FILES\\NODIR\\A.ZIP"));
  // The search finds the file in either case of letters, and an empty path is simply not found.
  EXPECT_TRUE(FileExistsBySearch(path));
  EXPECT_TRUE(FileExistsBySearch("C:\\FILES\\UTILS\\a.zip"));
  EXPECT_FALSE(FileExistsBySearch("C:\\FILES\\UTILS\\NONE.ZIP"));
  EXPECT_FALSE(FileExistsBySearch(""));
}

TEST_F(DiskReconcileTest, DupeEntriesAreTaggedInPairs) {
  Load("A.ZIP one\r\nB.ZIP bee\r\n comment A.ZIP\r\nA.ZIP two\r\nC.ZIP\r\nA.ZIP three\r\n");
  editor.document.SetTagged(2, true);
  TagDupeEntries(editor.session);
  EXPECT_EQ(Tags(), (std::vector<bool>{true, false, false, true, false, true, false}));
  EXPECT_EQ(editor.waitedMessages, (std::vector<std::string>{"Dupe entries were found"}));

  Load("A.ZIP one\r\nB.ZIP bee\r\n");
  editor.document.SetTagged(1, true);
  TagDupeEntries(editor.session);
  EXPECT_EQ(Tags(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(editor.waitedMessages.size(), 1u) << "no message without dupes";
}

TEST_F(DiskReconcileTest, GifInformationGoesFirstOrAtTheCursor) {
  board.Put(0, "PIC.GIF", Picture("full87.gif"));
  board.Put(0, "DOC.TXT");
  Load("PIC.GIF     [03]   A picture\r\nDOC.TXT text\r\n");
  editor.state.CursorColumn = 5;
  AddGifInformation(editor.session);
  EXPECT_EQ(editor.document.GetText(1), "PIC.GIF      (97x61,256) [03]   A picture");

  editor.document.SetText(1, "PIC.GIF      short");
  editor.state.CursorColumn = 25;
  AddGifInformation(editor.session);
  EXPECT_EQ(editor.document.GetText(1), "PIC.GIF      short      (97x61,256)");
  EXPECT_TRUE(editor.Row(3).find("(97x61,256)") != std::string::npos) << "the row is redrawn";

  editor.session.GoToLine(2, 2);
  editor.document.Modified = false;
  AddGifInformation(editor.session);
  EXPECT_EQ(editor.document.GetText(2), "DOC.TXT      text");
  EXPECT_TRUE(editor.document.Modified);
}

}  // namespace
}  // namespace kalmo
