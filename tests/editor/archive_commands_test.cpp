// The editor's archive commands with the real unpackers (kalmo-unpack of the build, arj) on a
// board on disk: FILE_ID.DIZ of every archiver that writes one here under its file's line, a
// description left over from an earlier archive, files that are no archive, and Return in the
// archive viewer handing the member to an external viewer whose IMPORT.KLM comes back in.
#include "editor/archive_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "archives/library_archive.h"
#include "editor/command_dispatch.h"
#include "tests/archives/archive_test_support.h"
#include "tests/editor/disk_session_double.h"
#include "tests/support/child_process.h"

namespace kalmo {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TestBoard;
using testing::TestEditor;

// The three lines of the demo archives' FILE_ID.DIZ, as they come in.
std::vector<std::string> Description(const std::string& format) {
  return {" Kalmo demo tool 1.0 (" + format + " archive)", " kalmo lists it without an archiver",
          " and shows its members on Return"};
}

std::string DemoAsset(const std::string& name) {
  return ReadFile(testing::SourceDir() + "tools/demo-assets/" + name);
}

class ArchiveCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::MakeDirs(board.temp / "TEMP");
    editor.setup.SetText(Setting::TemporaryDir, "C:\\TEMP\\");
  }

  // An area whose second line is the file name, between two other file lines.
  void OpenWith(const std::string& name, const std::string& bytes) {
    board.Put(0, name, bytes);
    board.Put(0, "FILES.BBS", "FIRST.TXT    first\r\n" + name + " the file\r\nLAST.TXT     last\r\n");
    ASSERT_TRUE(editor.Open(0));
    editor.session.GoToLine(2, 2);
  }
  std::string Temp(const std::string& name) const { return board.temp / ("TEMP/" + name); }

  TestBoard board{{"UTILS"}};
  TestEditor editor;
  testing::SystemUnpackers unpackers{&editor.setup};
};

TEST_F(ArchiveCommandsTest, TheDescriptionOfEveryArchiverComesInUnderItsLine) {
  const std::pair<const char*, const char*> archives[] = {
      {"DEMOUTIL.ZIP", "ZIP"}, {"DEMOTOOL.ARJ", "ARJ"}, {"DEMOTOOL.LZH", "LZH"},
      {"DEMOTOOL.ARC", "ARC"}, {"DEMOTOOL.ZOO", "ZOO"}, {"OLDDOS.LZH", "DOS LZH"},
  };
  for (const auto& [archive, format] : archives) {
    SCOPED_TRACE(archive);
    OpenWith(archive, DemoAsset(archive));
    ImportFileIdDizCommand(editor.session);
    std::vector<std::string> lines = editor.Lines();
    ASSERT_EQ(lines.size(), 7u) << "with the blank line the end of the file gives";
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5), Description(format));
    EXPECT_EQ(lines[5].substr(0, 8), "LAST.TXT");
    EXPECT_EQ(editor.document.CurrentLine, 3) << "the cursor is on the first line that came in";
    EXPECT_TRUE(editor.document.Modified);
    EXPECT_FALSE(FileExists(Temp("FILE_ID.DIZ")));
    EXPECT_FALSE(editor.backend.Showed("could not be imported"));
  }
}

// Over a description that adopting left (the placeholder, with or without a counter, the
// "Adopted GIF Files" text, a bare name) the first line of FILE_ID.DIZ takes its place after the
// counter and the cursor stays on the file line; a description of the sysop's own stays, the
// DIZ under it and the cursor on its first line. The same for an archive libarchive reads.
TEST_F(ArchiveCommandsTest, TheDescriptionTakesThePlaceOfTheAdoptedText) {
  const std::vector<std::string> zip = Description("ZIP");
  const std::string kept = "DEMOUTIL.ZIP Demo utility, see below";
  const struct {
    const char* archive;
    const char* fixture;
    std::string fileLine;
    std::vector<std::string> lines;  // the file line and what follows it, up to LAST.TXT
    int cursor;
    const char* adoptedFiles = nullptr;
  } cases[] = {
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP [00] Description Missing",
       {"DEMOUTIL.ZIP [00] Kalmo demo tool 1.0 (ZIP archive)", zip[1], zip[2]}, 2},
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP [07]  description missing",
       {"DEMOUTIL.ZIP [07]  Kalmo demo tool 1.0 (ZIP archive)", zip[1], zip[2]}, 2},
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP Description Missing",
       {"DEMOUTIL.ZIP Kalmo demo tool 1.0 (ZIP archive)", zip[1], zip[2]}, 2},
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP [00]",
       {"DEMOUTIL.ZIP [00] Kalmo demo tool 1.0 (ZIP archive)", zip[1], zip[2]}, 2},
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP [00] (640x480,256)",
       {"DEMOUTIL.ZIP [00] Kalmo demo tool 1.0 (ZIP archive)", zip[1], zip[2]}, 2},
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP",
       {"DEMOUTIL.ZIP Kalmo demo tool 1.0 (ZIP archive)", zip[1], zip[2]}, 2},
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP [00] Uploaded 12-20-26",
       {"DEMOUTIL.ZIP [00] Kalmo demo tool 1.0 (ZIP archive)", zip[1], zip[2]}, 2, "[00] Uploaded ~D"},
      {"DEMOUTIL.ZIP", nullptr, kept, {kept, zip[0], zip[1], zip[2]}, 3},
      {"DEMOUTIL.ZIP", nullptr, "DEMOUTIL.ZIP [00] Description Missing and more",
       {"DEMOUTIL.ZIP [00] Description Missing and more", zip[0], zip[1], zip[2]}, 3},
      {"LOWER.TGZ", "lowerdiz.tgz", "LOWER.TGZ    [00] Description Missing",
       {"LOWER.TGZ    [00] Lower-case description"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileLine);
    editor.setup.SetText(Setting::AdoptedFiles, c.adoptedFiles ? c.adoptedFiles : "[00] Description Missing");
    board.Put(0, c.archive, c.fixture ? ReadFile(testing::ArchiveFixture(c.fixture)) : DemoAsset(c.archive));
    board.Put(0, "FILES.BBS", "FIRST.TXT    first\r\n" + c.fileLine + "\r\nLAST.TXT     last\r\n");
    ASSERT_TRUE(editor.Open(0));
    editor.session.GoToLine(2, 2);
    ImportFileIdDizCommand(editor.session);
    const std::vector<std::string> lines = editor.Lines();
    ASSERT_EQ(lines.size(), c.lines.size() + 3);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end() - 2), c.lines);
    EXPECT_EQ(editor.document.CurrentLine, c.cursor);
    EXPECT_EQ(editor.state.CursorRow, c.cursor) << "the line keeps its row";
    EXPECT_TRUE(editor.document.Modified);
  }
}

// Uploads made on Linux store file_id.diz in lower case; the unpacker is asked for the member as
// the archive spells it (arj matches letter for letter), and the archives read through libarchive
// give theirs without any unpacker. A description over 64 KB, an encrypted and a damaged archive
// say why nothing came.
TEST_F(ArchiveCommandsTest, ADescriptionInAnyCaseComesInFromEveryFormat) {
  const std::vector<std::string> lower = {" A lower-case description", " in two lines"};
  const struct {
    const char* fixture;
    const char* as;
    std::vector<std::string> lines;
  } imported[] = {
      {"lowerdiz.zip", "LOWER.ZIP", lower},
      {"lowerdiz.arj", "LOWER.ARJ", lower},
      {"lowerdiz.tgz", "LOWER.TGZ", {" Lower-case description"}},
      {"bomb.tgz", "BOMB.TGZ", {" A description after the zeros"}},
  };
  for (const auto& c : imported) {
    SCOPED_TRACE(c.as);
    OpenWith(c.as, ReadFile(testing::ArchiveFixture(c.fixture)));
    ImportFileIdDizCommand(editor.session);
    const std::vector<std::string> lines = editor.Lines();
    ASSERT_EQ(lines.size(), 4u + c.lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(c.lines.size())),
              c.lines);
    EXPECT_TRUE(std::filesystem::is_empty(board.temp / "TEMP"));
    EXPECT_FALSE(editor.backend.Showed("could not be imported"));
  }
  const int unpackerRuns = editor.backend.Suspends();

  const struct {
    const char* fixture;
    const char* as;
    const char* reason;
  } refused[] = {
      {"bigdiz.tgz", "BIG.TGZ", "It is larger than 64 KB."},
      {"crypt-headers.7z", "CRYPT.7Z", "The archive is encrypted."},
      {"t.7z", "NODIZ.7Z", ""},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.as);
    OpenWith(c.as, ReadFile(testing::ArchiveFixture(c.fixture)));
    editor.backend.QueueKey(toolkit::kKeyEnter);
    ImportFileIdDizCommand(editor.session);
    EXPECT_TRUE(editor.backend.Showed("FILE_ID.DIZ could not be imported"));
    if (*c.reason != '\0') {
      EXPECT_TRUE(editor.backend.Showed(c.reason));
    }
    EXPECT_EQ(editor.Lines().size(), 4u);
    EXPECT_TRUE(std::filesystem::is_empty(board.temp / "TEMP"));
  }
  EXPECT_EQ(editor.backend.Suspends(), unpackerRuns) << "libarchive needs no unpacker";
}

// A FILE_ID.DIZ an earlier archive left in "Temporary DIR" is deleted before the unpacker runs,
// so an archive without one gets nothing, not another file's description (arj, run directly,
// leaves the target as it was when it finds nothing).
TEST_F(ArchiveCommandsTest, ADescriptionFromBeforeNeverLandsUnderAnotherFile) {
  OpenWith("PLAIN.ARJ", ReadFile(testing::ArchiveFixture("t.arj")));
  testing::WriteFile(Temp("FILE_ID.DIZ"), "Another file's description\r\n");
  editor.backend.QueueKey(toolkit::kKeyEnter);
  ImportFileIdDizCommand(editor.session);
  EXPECT_TRUE(editor.backend.Showed("FILE_ID.DIZ could not be imported"));
  EXPECT_EQ(editor.Lines().size(), 4u);
  EXPECT_FALSE(editor.document.Modified);
  EXPECT_FALSE(FileExists(Temp("FILE_ID.DIZ")));
}

// The unpacker runs out of sight: what it prints never reaches the terminal (it is never handed
// over) and is shown only when no FILE_ID.DIZ came; a blank unpacker setting is named.
TEST_F(ArchiveCommandsTest, TheUnpackerIsOutOfSightAndWhatItSaidIsShownWhenNothingCame) {
  editor.backend.RecordScreens(true);
  OpenWith("DEMOTOOL.ARJ", DemoAsset("DEMOTOOL.ARJ"));
  ImportFileIdDizCommand(editor.session);
  EXPECT_EQ(editor.Lines().size(), 7u);
  EXPECT_EQ(editor.backend.Suspends(), 0) << "the terminal stayed kalmo's";
  EXPECT_FALSE(editor.backend.Showed("ARJ32")) << "a run that worked shows nothing of the unpacker";

  OpenWith("PLAIN.ARJ", ReadFile(testing::ArchiveFixture("t.arj")));
  editor.backend.QueueKey(toolkit::kKeyEnter);
  ImportFileIdDizCommand(editor.session);
  EXPECT_TRUE(editor.backend.Showed("FILE_ID.DIZ could not be imported"));
  EXPECT_TRUE(editor.backend.Showed("The unpacker said:"));
  EXPECT_TRUE(editor.backend.Showed("ARJ32 v 3.10"));
  EXPECT_TRUE(editor.backend.Showed("Found     1 error(s)!"));
  EXPECT_EQ(editor.backend.Suspends(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(board.temp / "TEMP")) << "the output file is gone";

  editor.setup.SetText(Setting::ArjUnpacker, "");
  editor.backend.QueueKey(toolkit::kKeyEnter);
  ImportFileIdDizCommand(editor.session);
  EXPECT_TRUE(editor.backend.Showed("\"ARJ unpacker\" is blank in the settings."));
  EXPECT_EQ(editor.Lines().size(), 4u);
}

TEST_F(ArchiveCommandsTest, AFileThatIsNoArchiveIsSaidSoAndALineWithoutANameDoesNothing) {
  OpenWith("README.TXT", "Options such as -x are described below.\r\n");
  editor.backend.QueueKey(toolkit::kKeyEnter);
  ImportFileIdDizCommand(editor.session);
  EXPECT_TRUE(editor.backend.Showed("\"C:\\FILES\\UTILS\\README.TXT\""));
  EXPECT_TRUE(editor.backend.Showed("Unable to determin compression method"));
  EXPECT_TRUE(editor.backend.Showed("or the file is simply not compressed."));
  EXPECT_EQ(editor.Lines().size(), 4u);
  EXPECT_EQ(editor.backend.Suspends(), 0) << "no unpacker ran";

  board.Put(0, "FILES.BBS", "DEMOUTIL.ZIP the file\r\n  a continuation line\r\n");
  board.Put(0, "DEMOUTIL.ZIP", DemoAsset("DEMOUTIL.ZIP"));
  ASSERT_TRUE(editor.Open(0));
  editor.session.GoToLine(2, 2);
  ImportFileIdDizCommand(editor.session);
  EXPECT_EQ(editor.Lines().size(), 3u);
  EXPECT_EQ(editor.backend.Suspends(), 0);
}

// Alt-F's command, Return on the first member: the member is extracted into "Temporary DIR",
// the external text viewer gets it through KMBAT.BAT, and what it left in IMPORT.KLM comes in
// under the current line. Without a text viewer set, kalmo's own shows the member.
TEST_F(ArchiveCommandsTest, ReturnInTheArchiveViewerShowsTheMemberAndTakesInImportKlm) {
  setenv("KALMO_HOME", (board.temp / "").c_str(), 1);
  editor.setup.SetText(Setting::TextFileViewer, "cp ~N ~C../../TEMP/IMPORT.KLM");
  OpenWith("DEMOUTIL.ZIP", DemoAsset("DEMOUTIL.ZIP"));
  editor.backend.QueueKeys({toolkit::kKeyEnter, toolkit::kKeyEsc});  // FILE_ID.DIZ, then leave
  DispatchCommand(editor.session, kCmdViewArchiveInternal);
  unsetenv("KALMO_HOME");

  EXPECT_TRUE(editor.backend.Showed(" FILE_ID.DIZ       104   12-03-94"));
  std::vector<std::string> lines = editor.Lines();
  ASSERT_EQ(lines.size(), 7u) << "with the blank line the end of the file gives";
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5), Description("ZIP"));
  EXPECT_EQ(editor.document.CurrentLine, 3);
  EXPECT_TRUE(std::filesystem::is_empty(board.temp / "TEMP")) << "member and IMPORT.KLM are gone";
  EXPECT_FALSE(FileExists(board.temp / "KMBAT.BAT"));
  EXPECT_GT(editor.redraws, 0);

  editor.setup.SetText(Setting::TextFileViewer, "");
  editor.backend.RecordScreens(true);
  editor.session.GoToLine(2, 2);
  editor.backend.QueueKeys({toolkit::kKeyEnter, toolkit::kKeyPgDn, toolkit::kKeyEsc, toolkit::kKeyEsc});
  DispatchCommand(editor.session, kCmdViewArchiveInternal);
  EXPECT_TRUE(editor.backend.Showed(" FILE_ID.DIZ"));
  EXPECT_TRUE(editor.backend.Showed("Kalmo demo tool 1.0 (ZIP archive)"));
  EXPECT_TRUE(editor.backend.Showed("Lines 1-3 of 3"));
  EXPECT_EQ(editor.Lines().size(), 7u) << "nothing more came in";
}

// A member named like a hand-over file is unpacked where it cannot be taken for one: viewing
// IMPORT.KLM of an archive (of kalmo's readers or of libarchive) imports nothing.
TEST_F(ArchiveCommandsTest, AMemberNamedLikeAHandOverFileImportsNothing) {
  setenv("KALMO_HOME", (board.temp / "").c_str(), 1);
  editor.setup.SetText(Setting::TextFileViewer, "true ~N");
  for (const auto& [fixture, as] : {std::pair{"hostile.zip", "HOSTILE.ZIP"}, std::pair{"handover.tgz", "HAND.TGZ"}}) {
    SCOPED_TRACE(as);
    OpenWith(as, ReadFile(testing::ArchiveFixture(fixture)));
    // The archive's IMPORT.KLM: the last member of hostile.zip, the first of handover.tgz.
    editor.backend.QueueKeys({toolkit::kKeyEnd, toolkit::kKeyEnter, toolkit::kKeyHome, toolkit::kKeyEnter,
                              toolkit::kKeyEsc});
    DispatchCommand(editor.session, kCmdViewArchiveInternal);
    EXPECT_EQ(editor.Lines().size(), 4u) << "nothing came in";
    EXPECT_FALSE(editor.document.Modified);
    EXPECT_TRUE(std::filesystem::is_empty(board.temp / "TEMP"));
  }
  unsetenv("KALMO_HOME");
}

// A 7z member is taken out by kalmo itself and reaches the text viewer; a member over 64 MB is
// refused with a message.
TEST_F(ArchiveCommandsTest, MembersOfArchivesReadThroughLibarchiveAreShown) {
  setenv("KALMO_HOME", (board.temp / "").c_str(), 1);
  editor.setup.SetText(Setting::TextFileViewer, "cp ~N ~C../../TEMP/IMPORT.KLM");
  OpenWith("TOOLS.7Z", ReadFile(testing::ArchiveFixture("t.7z")));
  editor.backend.QueueKeys({toolkit::kKeyDown, toolkit::kKeyEnter, toolkit::kKeyEsc});  // b.txt
  DispatchCommand(editor.session, kCmdViewArchiveInternal);
  EXPECT_TRUE(editor.backend.Showed(" b.txt              31   03-02-01   "));
  std::vector<std::string> lines = editor.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], " bravo bravo bravo bravo bravo");
  EXPECT_TRUE(std::filesystem::is_empty(board.temp / "TEMP"));
  EXPECT_EQ(editor.backend.Suspends(), 1) << "only the viewer ran";

  OpenWith("BOMB.TGZ", ReadFile(testing::ArchiveFixture("bomb.tgz")));
  editor.backend.QueueKeys({toolkit::kKeyEnter, 'x', toolkit::kKeyEsc});
  DispatchCommand(editor.session, kCmdViewArchiveInternal);
  EXPECT_TRUE(editor.backend.Showed("The member is too large."));
  EXPECT_TRUE(editor.backend.Showed("Members over 64 MB are not unpacked for viewing."));
  EXPECT_TRUE(std::filesystem::is_empty(board.temp / "TEMP"));
  unsetenv("KALMO_HOME");
}

// Without libarchive (loaded when the first archive is opened; in a child here, as it is loaded
// once per process) Alt-F and Alt-F7 on a 7z name the missing package and why, and the formats
// of kalmo's own readers list as before.
TEST_F(ArchiveCommandsTest, WithoutLibarchiveTheSysopIsToldWhatIsMissing) {
  OpenWith("TOOLS.7Z", ReadFile(testing::ArchiveFixture("t.7z")));
  board.Put(0, "DEMOUTIL.ZIP", DemoAsset("DEMOUTIL.ZIP"));
  const testing::ChildResult child = testing::RunInChild(
      [&] {
        setenv("KALMO_LIBARCHIVE", "libkalmo-absent.so.0", 1);
        const auto toldOfIt = [&] {
          const bool told = editor.backend.Showed(std::string(kLibraryMissingText)) &&
                            editor.backend.Showed("(libkalmo-absent.so.0 could not be loaded)") &&
                            editor.backend.Showed("\"C:\\FILES\\UTILS\\TOOLS.7Z\"");
          editor.backend.frames.clear();
          return told;
        };
        editor.backend.QueueKey(toolkit::kKeyEnter);
        DispatchCommand(editor.session, kCmdViewArchiveInternal);
        if (!toldOfIt()) return 1;
        editor.backend.QueueKey(toolkit::kKeyEnter);
        ImportFileIdDizCommand(editor.session);
        if (!toldOfIt() || editor.Lines().size() != 4u) return 2;
        editor.session.Document().SetText(2, "DEMOUTIL.ZIP the file");
        editor.backend.QueueKey(toolkit::kKeyEsc);
        DispatchCommand(editor.session, kCmdViewArchiveInternal);
        return editor.backend.Showed("FILE_ID.DIZ") ? 0 : 3;
      },
      std::chrono::seconds(30));
  EXPECT_TRUE(child.finished);
  EXPECT_EQ(child.exitStatus, 0) << "1: Alt-F, 2: Alt-F7 on the 7z, 3: the ZIP";
}

}  // namespace
}  // namespace kalmo
