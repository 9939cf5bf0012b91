// The DOS shell and the external program slots of the editor, with real programs run through
// /bin/sh on a board on disk: the meta values a program receives (and that hostile values
// reach it as single arguments and run nothing), TAGTMP.KLM, the save before and the reload
// after the run with tags and cursor, IMPORT.KLM, and a start that fails.
#include "editor/external_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "filesbbs/filesbbs_io.h"
#include "platform/fault_injection.h"
#include "tests/editor/disk_session_double.h"

namespace kalmo {
namespace {

using platform::FileOp;
using testing::FileExists;
using testing::ReadFile;
using testing::TestBoard;
using testing::TestEditor;
using testing::WriteFile;

// Runs real shell commands through RunExternalSlot and ShellToDos, then judges them by the files
// they leave behind and by the state of the document, screen and key queue afterwards. A test puts
// its command in a slot and queues the keys the editor will ask for before it starts the run,
// because the call returns only when everything is over. Commands write to bare names such as O or
// R, which land in the download directory where they run, so Utils() finds them. The names and
// descriptions are full of shell syntax, so a value that was not quoted would leave a PWNED file.
constexpr const char* kHostileArea = "Bob's ; $(touch PWNED) tools";
// The disk holds this file as It's$(x).zip, so the paths a program receives show whether the
// disk's spelling was looked up or the line's was copied.
constexpr const char* kHostileName = "IT'S$(X).ZIP";
// Both quote characters, both forms of command substitution and a leading semicolon: quoting that
// copes with only one of them still fails.
constexpr const char* kHostileDescription = "; touch PWNED $(touch PWNED) 'q' \"d\" `id`";

class ExternalProgramsTest : public ::testing::Test {
 protected:
  // The files must exist before Open loads the list. The document then has four lines: the hostile
  // file, its continuation, README.TXT and an empty last line.
  void SetUp() override {
    setenv("COMSPEC", "/bin/sh", 1);
    board.Put(0, "It's$(x).zip");
    board.Put(0, "README.TXT");
    // The last name is in lower case on purpose: loading turns it into upper case in memory, so a
    // save would show as changed bytes on disk.
    board.Put(0, "FILES.BBS",
              std::string(kHostileName) + " " + kHostileDescription + "\r\n"
              "                               | a continuation line\r\n"
              "readme.txt   Read me first\r\n");
    testing::MakeDirs(board.temp / "TEMP");
    SetupRecord& setup = editor.setup;
    setup.SetText(Setting::TemporaryDir, "C:\\TEMP\\");
    setup.SetFlag(Setting::PauseAfterDosShell, false);
    ASSERT_TRUE(editor.Open(0));
  }
  void TearDown() override { unsetenv("COMSPEC"); }

  // Reads the text back because a command cut to the setting's length would test something else. A
  // failed ASSERT here leaves only this helper; the calling test goes on.
  void SetSlot(Setting setting, std::string_view command) {
    editor.setup.SetText(setting, command);
    ASSERT_EQ(editor.setup.Text(setting), command) << "longer than the setting holds";
  }
  // With no name this is the directory with its closing slash, the form ~C and an empty ~N are
  // compared with.
  std::string Utils(std::string_view name = "") const { return board.temp / ("FILES/UTILS/" + std::string(name)); }
  // Lines of a file the program wrote, split at LF.
  static std::vector<std::string> LinesOf(const std::string& bytes) {
    // Only text ended by LF counts: "a\nb" gives just "a", and a CR before the LF stays in the
    // line.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(bytes.substr(start, end - start));
    return lines;
  }
  // Looks in the test's own working directory as well as the board, since an injected touch could
  // run in either.
  bool AnyPwned() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(board.temp.path()))
      if (entry.path().filename() == "PWNED") return true;
    return FileExists("PWNED");
  }

  TestBoard board{{"UTILS", "GAMES"}, {kHostileArea, "Games"}};
  TestEditor editor;
};

TEST_F(ExternalProgramsTest, EveryMetaValueReachesTheProgramAsOneArgumentAndRunsNothing) {
  // printf repeats its format for each argument, so seven meta values give exactly seven bracketed
  // lines. A value split at a space would add lines. The command has no quotes around the values,
  // so the quoting must come from the editor.
  SetSlot(Setting::External1, "printf '[%s]\\n' ~C ~P ~N ~F ~@ ~A ~D >O");
  RunExternalSlot(editor.session, 1);
  EXPECT_EQ(LinesOf(ReadFile(Utils("O"))),
            (std::vector<std::string>{"[" + Utils() + "]", "[" + Utils("FILES.BBS") + "]",
                                      "[" + Utils("It's$(x).zip") + "]", "[It's$(x).zip]",
                                      "[" + board.temp / "TEMP/TAGTMP.KLM" + "]", std::string("[") + kHostileArea + "]",
                                      std::string("[") + kHostileDescription + "]"}))
      << "the program ran in the download directory with native, on-disk paths";
  EXPECT_FALSE(AnyPwned());

  // On a continuation line ~N is the directory alone and ~F and ~D are empty.
  editor.session.GoToLine(2, 2);
  RunExternalSlot(editor.session, 1);
  std::vector<std::string> lines = LinesOf(ReadFile(Utils("O")));
  // Seven lines again prove that empty values still arrive as empty arguments; dropped ones would
  // leave five. The check also guards the indexes below: 2 is ~N, 3 is ~F and 6 is ~D.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "[" + Utils() + "]");
  EXPECT_EQ(lines[3], "[]");
  EXPECT_EQ(lines[6], "[]");
}

TEST_F(ExternalProgramsTest, TheTagFileListsTaggedFilesOnlyWhenAskedForAndIsDeletedAfterwards) {
  for (uint32_t line : {1, 2, 3}) editor.document.SetTagged(line, true);
  // The list is gone once the run ends, so the program copies it while it exists.
  SetSlot(Setting::External2, "cat ~@ > T");
  RunExternalSlot(editor.session, 2);
  EXPECT_EQ(ReadFile(Utils("T")), Utils("It's$(x).zip") + "\r\n" + Utils("README.TXT") + "\r\n")
      << "the tagged continuation line names no file";
  EXPECT_FALSE(FileExists(board.temp / "TEMP/TAGTMP.KLM"));

  // Without ~@ none is written, and one left from earlier is deleted after the run.
  WriteFile(board.temp / "TEMP/TAGTMP.KLM", "old");
  // The path climbs from FILES/UTILS to the board's root. R is written only if the old list is
  // still there during the run, which separates deleting it afterwards from deleting it before.
  SetSlot(Setting::External3, "test -e ../../TEMP/TAGTMP.KLM && echo old > R");
  RunExternalSlot(editor.session, 3);
  EXPECT_EQ(ReadFile(Utils("R")), "old\n");
  EXPECT_FALSE(FileExists(board.temp / "TEMP/TAGTMP.KLM"));
}

TEST_F(ExternalProgramsTest, ATagFileThatCannotBeWrittenRunsNothing) {
  editor.document.SetTagged(1, true);
  // A failed Create leaves no file, while a failed Write comes after the file was made and so
  // tests that the partial list is removed.
  for (FileOp op : {FileOp::Create, FileOp::Write}) {
    platform::InjectFault({.op = op, .pathContains = "TAGTMP", .error = platform::kDosDiskFull});
    editor.backend.QueueKey(toolkit::kKeyEnter);  // the message waits for a key
    SetSlot(Setting::External4, "echo ran > R ~@");
    RunExternalSlot(editor.session, 4);
    EXPECT_TRUE(editor.backend.Showed("tagged filenames couldn't be created!"));
    EXPECT_FALSE(FileExists(Utils("R")));
    EXPECT_FALSE(FileExists(board.temp / "TEMP/TAGTMP.KLM")) << "no half-written list stays";
    EXPECT_EQ(editor.backend.Suspends(), 0);
    platform::ClearFaults();
  }
}

TEST_F(ExternalProgramsTest, TheShellComesBackToTheSameTagsAndCursorWithoutSavingAnUnchangedFile) {
  // The script writes its argument count and directory to a file beside itself, so the result does
  // not depend on where it was started.
  WriteFile(board.temp / "shell", "#!/bin/sh\necho \"$# $PWD\" > \"$0.args\"\n");
  chmod((board.temp / "shell").c_str(), 0755);
  setenv("COMSPEC", (board.temp / "shell").c_str(), 1);
  const std::string before = ReadFile(Utils("FILES.BBS"));
  editor.document.SetTagged(3, true);
  editor.session.GoToLine(3, 2);
  editor.state.CursorColumn = 7;
  editor.backend.QueueKey(toolkit::kKeyEnter);  // would be taken by a pause: there is none

  ShellToDos(editor.session);
  EXPECT_EQ(ReadFile(board.temp / "shell.args"), "0 " + Utils().substr(0, Utils().size() - 1) + "\n")
      << "the interpreter ran alone, in the download directory";
  EXPECT_EQ(ReadFile(Utils("FILES.BBS")), before) << "not saved: the file on disk keeps its spelling";
  EXPECT_TRUE(editor.document.IsTagged(3));
  EXPECT_FALSE(editor.document.IsTagged(1));
  EXPECT_EQ(editor.document.CurrentLine, 3);
  EXPECT_EQ(editor.state.CursorRow, 2);
  EXPECT_EQ(editor.state.CursorColumn, 7);
  EXPECT_FALSE(editor.document.Modified);
  EXPECT_EQ(editor.backend.PendingInput(), 1u) << "no pause after the shell";
}

TEST_F(ExternalProgramsTest, AChangedFileIsSavedFirstAndWhatTheProgramDidToItIsLoaded) {
  editor.document.SetText(3, "README.TXT   Changed before the run");
  editor.document.Modified = true;
  editor.document.SetTagged(2, true);
  editor.setup.SetFlag(Setting::PauseAfterDosShell, true);
  editor.backend.QueueKey(toolkit::kKeyEnter);  // the pause
  // The grep count of 1 can only come from a file saved before the run, and the appended line only
  // reaches the document through a reload after it. That line comes back with its description
  // moved to column 14.
  SetSlot(Setting::External5, "grep -c Changed ~P >C; echo 'NEW.ZIP new' >>~P");
  RunExternalSlot(editor.session, 5);
  EXPECT_EQ(ReadFile(Utils("C")), "1\n");
  std::vector<std::string> lines = editor.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "NEW.ZIP      new"), lines.end());
  EXPECT_TRUE(editor.document.IsTagged(2));
  EXPECT_TRUE(editor.backend.Showed("Press any key to continue."));
  EXPECT_EQ(editor.backend.PendingInput(), 0u);

  // A save that fails runs nothing and leaves the document as it was.
  editor.document.Modified = true;
  platform::InjectFault({.op = FileOp::Create, .pathContains = "FILES.BBS", .times = -1});
  editor.backend.QueueKey(toolkit::kKeyEsc);  // the save-error window: skip the save
  SetSlot(Setting::External5, "echo ran > R");
  RunExternalSlot(editor.session, 5);
  EXPECT_FALSE(FileExists(Utils("R")));
  EXPECT_TRUE(editor.document.Modified);
  EXPECT_EQ(editor.Lines()[2], "README.TXT   Changed before the run");
}

TEST_F(ExternalProgramsTest, LinesLeftInImportKlmGoUnderTheCurrentLine) {
  // The command writes IMPORT.KLM to its working directory, the download directory; making that
  // the temporary directory too puts both at one path.
  editor.setup.SetText(Setting::TemporaryDir, "C:\\FILES\\UTILS\\");
  editor.session.GoToLine(1, 1);
  // Two lines, then a line of 300 characters and a binary one: all come in, cut to 150.
  SetSlot(Setting::External1, "printf 'one\\r\\ntwo\\n%0300d\\n\\001\\0\\377' 0 >IMPORT.KLM");
  RunExternalSlot(editor.session, 1);
  std::vector<std::string> lines = editor.Lines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[1], " one");
  EXPECT_EQ(lines[2], " two");
  // The added leading space counts towards the limit: 1 + 149 = 150.
  EXPECT_EQ(lines[3], " " + std::string(149, '0'));
  // The length is given because the text holds a NUL, at which a plain C string would end.
  EXPECT_EQ(lines[4], std::string(" \001\0\377", 4));
  EXPECT_EQ(lines[5], "                               | a continuation line");
  EXPECT_EQ(editor.document.CurrentLine, 2) << "on the first imported line";
  EXPECT_TRUE(editor.document.Modified);
  EXPECT_FALSE(FileExists(Utils("IMPORT.KLM")));
}

TEST_F(ExternalProgramsTest, AnInterpreterThatCannotStartIsReportedAndTheEditorIsAsBefore) {
  setenv("COMSPEC", "/no/such/shell", 1);
  editor.document.SetTagged(3, true);
  editor.session.GoToLine(3, 3);
  editor.backend.QueueKey(toolkit::kKeyEnter);  // the message waits for a key
  SetSlot(Setting::External1, "echo ~N");
  RunExternalSlot(editor.session, 1);
  EXPECT_EQ(editor.waitedMessages, std::vector<std::string>{"DOS Reports Error : 2 (file not found)"});
  EXPECT_TRUE(editor.document.IsTagged(3));
  EXPECT_EQ(editor.document.CurrentLine, 3);
  // Three lines from the file and the empty last one: neither the failed start nor an import added
  // anything.
  EXPECT_EQ(editor.Lines().size(), 4u);

  // An empty slot does nothing at all.
  RunExternalSlot(editor.session, 6);
  // The one suspend belongs to the failed start above; the empty slot never hands the screen over.
  EXPECT_EQ(editor.backend.Suspends(), 1);
}

}  // namespace
}  // namespace kalmo
