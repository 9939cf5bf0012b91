// Starting other programs: shell-quoted values reach a real shell as single arguments, meta
// strings are replaced in one pass, the interpreter runs where and with what it was told, and
// the screen is handed over and taken back around a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/meta_strings.h"
#include "frame/program_start.h"
#include "frame/run_program.h"
#include "frame/shell_quote.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "toolkit/console_text.h"

namespace kalmo {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;

// Sets an environment variable for one test (unset when value is null) and puts it back.
class ScopedVariable {
 public:
  // The old value is copied into old_ before anything changes, because the pointer getenv returns
  // need not stay valid after setenv or unsetenv. hadOld_ keeps a variable that was unset apart
  // from one that was set to an empty text; old_ is empty in both cases.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old != nullptr) old_ = old;
    hadOld_ = old != nullptr;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    // A variable that did not exist before is removed again rather than left empty, since code may
    // treat the two differently.
    if (hadOld_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept and the destructor uses it again, so the name must outlive the
  // object. The tests pass string literals.
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

// Values that would each do something of their own if they reached the shell unquoted.
const std::vector<std::string> kHostileValues = {
    "",
    "two words",
    "it's",
    "'",
    "''\\'",
    "; touch PWNED",
    "$(touch PWNED)",
    "`touch PWNED`",
    "${HOME} $HOME *",
    "a\"b\\c",
    "| touch PWNED &",
    "line\nbreak > PWNED",
    "-n",
};

TEST(ShellQuoted, WritesOneSingleQuotedWord) {
  EXPECT_EQ(ShellQuoted("plain"), "'plain'");
  EXPECT_EQ(ShellQuoted(""), "''");
  // A single quote cannot stand inside single quotes, so the word is closed, an escaped quote is
  // added and the word is opened again: it's becomes 'it', \' and 's' with nothing between them,
  // which the shell joins into one word.
  EXPECT_EQ(ShellQuoted("it's"), "'it'\\''s'");
  // The explicit length 3 is needed: built from the bare literal, the string would end at the NUL
  // and the case would test only "a".
  EXPECT_EQ(ShellQuoted(std::string("a\0b", 3)), "'ab'") << "no argument can hold a NUL byte";
}

// The shell's printf repeats its format until its arguments are used up, so each argument gives
// one pair of angle brackets. A value split in two would add a pair and change the output.
TEST(ShellQuoted, EveryValueReachesTheProgramAsOneArgumentAndRunsNothing) {
  ScopedVariable shell("COMSPEC", "/bin/sh");
  TempDir dir;
  std::string command = "printf '<%s>' ";
  std::string expected;
  for (const std::string& value : kHostileValues) {
    command += ShellQuoted(value) + " ";
    expected += "<" + value + ">";
  }
  // The relative name lands in start.directory, as would a PWNED file made by a value that escaped
  // its quotes. That is why both are looked for in dir.
  command += "> out";
  ProgramStart start;
  start.commandLine = command;
  start.directory = dir.path();
  ProgramRun run = StartProgram(start);
  ASSERT_TRUE(run.Ran());
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFile(dir / "out"), expected);
  EXPECT_FALSE(FileExists(dir / "PWNED"));
}

TEST(ExpandMetaValues, ReplacesEachMetaOnceByItsQuotedValue) {
  MetaValues values;
  values.areaPath = "/b/FILES/UTILS/";
  values.filesBbs = "/b/FILES/UTILS/FILES.BBS";
  values.filePath = "/b/FILES/UTILS/readme.txt";
  values.fileName = "readme.txt";
  values.tagFile = "/b/TEMP/TAGTMP.KLM";
  values.areaName = "Tools ~D and ~N";
  values.description = "it's ~A";
  // Metas side by side give quoted words side by side, so ~C~F still reaches the shell as one
  // argument. The ~D and ~N inside the area name and the ~A inside the description stay as they
  // are, because inserted text is not scanned again. An unknown ~X, a double ~~ and a lone ~ at
  // the end pass through unchanged.
  EXPECT_EQ(ExpandMetaValues("view ~C~F ~P ~N ~@ ~A ~D ~X ~~ ~", values),
            "view '/b/FILES/UTILS/''readme.txt' '/b/FILES/UTILS/FILES.BBS' "
            "'/b/FILES/UTILS/readme.txt' '/b/TEMP/TAGTMP.KLM' 'Tools ~D and ~N' 'it'\\''s ~A' ~X ~~ ~");
  EXPECT_EQ(ExpandMetaValues("~D~D", values), "'it'\\''s ~A''it'\\''s ~A'");
  EXPECT_EQ(ExpandMetaValues("~c ~n", values), "~c ~n") << "metas are case-sensitive";
}

TEST(NativePathOf, ResolvesDrivesAndKeepsTheOnDiskSpelling) {
  TempDir dir;
  testing::WriteFile(dir / "Files/Utils/ReadMe.Txt", "x");
  ScopedVariable drive("KALMO_DRIVE_C", dir.path().c_str());
  // KALMO_DRIVE_C names the directory that stands for the root of C:. Each part is then matched
  // without regard to case and returned as it is spelled on disk, with backslashes turned into
  // slashes.
  EXPECT_EQ(NativePathOf("C:\\FILES\\UTILS\\"), dir / "Files/Utils/");
  EXPECT_EQ(NativePathOf("C:\\FILES\\UTILS\\README.TXT"), dir / "Files/Utils/ReadMe.Txt");
  // No such file exists, so the last part keeps the spelling it was given while the directories
  // before it still take theirs from the disk.
  EXPECT_EQ(NativePathOf("C:\\FILES\\UTILS\\NEW.ZIP"), dir / "Files/Utils/NEW.ZIP");
  EXPECT_EQ(NativePathOf("Q:\\NOT\\MAPPED\\"), "Q:\\NOT\\MAPPED\\");

  // A relative drive mapping still gives an absolute path: the program runs elsewhere.
  std::string current = std::filesystem::current_path().string();
  // The current directory belongs to the whole process, so it is set back below. The check between
  // uses EXPECT, not ASSERT, so that a mismatch cannot skip that step.
  std::filesystem::current_path(dir.path());
  ScopedVariable relative("KALMO_DRIVE_D", "Files");
  EXPECT_EQ(NativePathOf("D:\\UTILS\\"), dir / "Files/Utils/");
  std::filesystem::current_path(current);
}

TEST(StartProgram, RunsTheInterpreterInTheDirectoryWithTheChangedEnvironment) {
  TempDir dir;
  testing::MakeDirs(dir / "Area");
  ScopedVariable shell("COMSPEC", "/bin/sh");
  ScopedVariable old("KALMO_TEST_VALUE", "old");
  ProgramStart start;
  // One command makes three things visible: the directory through pwd, the environment through
  // printf and the exit status through exit 3.
  start.commandLine = "pwd > where; printf %s \"$KALMO_TEST_VALUE|$KALMO_TEST_NEW\" > env; exit 3";
  start.directory = dir / "AREA/";  // matched without regard to case
  // One entry replaces a variable that already exists and the other adds a new one.
  start.environment = {{"KALMO_TEST_VALUE", "new"}, {"KALMO_TEST_NEW", "added"}};
  const std::string before = std::filesystem::current_path().string();
  ProgramRun run = StartProgram(start);
  EXPECT_TRUE(run.Ran());
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(ReadFile(dir / "Area/where"), dir / "Area\n");
  EXPECT_EQ(ReadFile(dir / "Area/env"), "new|added");
  EXPECT_EQ(std::string(std::getenv("KALMO_TEST_VALUE")), "old") << "kalmo's environment is its own";
  EXPECT_EQ(std::filesystem::current_path().string(), before);

  // $$ is the interpreter's own process number, so the interpreter itself is ended by signal 15.
  // That is reported the way shells do it, as 128 plus the signal: 143.
  start.commandLine = "kill -TERM $$";
  start.directory.clear();
  EXPECT_EQ(StartProgram(start).exitStatus, 128 + 15);
}

TEST(StartProgram, TellsWhyItCouldNotStart) {
  TempDir dir;
  testing::WriteFile(dir / "notaprogram", "#!/bin/sh\n");  // no execute permission
  struct Case {
    const char* interpreter;
    std::string directory;
    platform::DosError error;
  };
  const Case cases[] = {
      {"/no/such/interpreter", "", platform::kDosFileNotFound},
      {"no-such-interpreter-on-path", "", platform::kDosFileNotFound},
      {"", "", platform::kDosAccessDenied},  // the file without execute permission below
      {"/bin/sh", dir / "missing/", platform::kDosPathNotFound},
  };
  for (const Case& c : cases) {
    // The field is a plain pointer and cannot own a path built from dir, so an empty interpreter
    // marks the row that uses the file written above.
    std::string interpreter = *c.interpreter ? c.interpreter : dir / "notaprogram";
    ScopedVariable shell("COMSPEC", interpreter.c_str());
    ProgramStart start;
    start.commandLine = "touch " + dir / "RAN";
    start.directory = c.directory;
    ProgramRun run = StartProgram(start);
    EXPECT_EQ(run.startError, c.error) << interpreter << " in " << c.directory;
    // -1 lies outside the 0 to 255 of a real exit status, so a program that never started cannot
    // be taken for one that ended.
    EXPECT_EQ(run.exitStatus, -1);
  }
  EXPECT_FALSE(FileExists(dir / "RAN"));
}

TEST(StartProgram, OutOfSightTheOutputGoesToTheFileAndTheTerminalIsOutOfReach) {
  TempDir dir;
  ScopedVariable shell("COMSPEC", "/bin/sh");
  testing::WriteFile(dir / "out", "an older output that is emptied first\n");
  ProgramStart start;
  // Output and errors both in the file; input empty (cat ends at once); no terminal to open,
  // so a program asking there (a password prompt) gets an error instead of waiting.
  // The session of its own is what keeps it from the terminal (field 6 of /proc/PID/stat is
  // the session id, the shell's own process id when it leads a session).
  start.commandLine = "echo said; echo complained >&2; cat; if (exec 3</dev/tty) 2>/dev/null; "
                      "then echo has a terminal; else echo no terminal; fi; "
                      "set -- $(cat /proc/$$/stat); [ \"$6\" = $$ ] && echo own session; exit 2";
  start.outputFile = dir / "out";
  ProgramRun run = StartProgram(start);
  EXPECT_TRUE(run.Ran());
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(ReadFile(dir / "out"), "said\ncomplained\nno terminal\nown session\n");

  // The file is never reached through a link, nor made where none is.
  std::filesystem::create_symlink(dir / "target", dir / "link");
  start.commandLine = "echo x";
  start.outputFile = dir / "link";
  EXPECT_NE(StartProgram(start).startError, platform::kDosOk);
  EXPECT_FALSE(FileExists(dir / "target"));
  start.outputFile = dir / "missing";
  EXPECT_EQ(StartProgram(start).exitStatus, -1);
  EXPECT_FALSE(FileExists(dir / "missing"));
}

TEST(CommandInterpreter, IsComspecThenShellThenBinSh) {
  ScopedVariable comspec("COMSPEC", "/usr/bin/one");
  ScopedVariable shell("SHELL", "/usr/bin/two");
  EXPECT_EQ(CommandInterpreter(), "/usr/bin/one");
  // A COMSPEC that is set but empty counts as missing. The direct setenv and unsetenv calls here
  // are undone by the two ScopedVariable objects.
  setenv("COMSPEC", "", 1);
  EXPECT_EQ(CommandInterpreter(), "/usr/bin/two");
  unsetenv("SHELL");
  EXPECT_EQ(CommandInterpreter(), "/bin/sh");
}

TEST(RunProgram, HandsTheScreenOverAndTakesItBack) {
  testing::TestApp t;
  TempDir dir;
  ScopedVariable shell("COMSPEC", "/bin/sh");
  ScopedVariable prompt("PROMPT", "$P$G");
  ScopedVariable ps1("PS1", nullptr);
  t.ui.screen().PutText(1, 5, "the editor", 0x1E);
  t.ui.screen().SetCursorShape(toolkit::CursorShape::HalfBlock);
  t.backend.RecordScreens(true);
  t.backend.QueueKey(toolkit::kKeyEnter);  // for the pause

  RunOptions options;
  options.directory = dir.path();
  options.markPrompt = true;
  options.pauseAfter = true;
  ProgramRun run = RunProgram(t.ui, "printf %s \"$PROMPT\" > prompt; printf %s \"$PS1\" > ps1", options);
  EXPECT_TRUE(run.Ran());
  EXPECT_EQ(t.backend.Suspends(), 1);
  const std::string text = ConsoleUtf8(kReturnPrompt);
  EXPECT_EQ(ReadFile(dir / "prompt"), text + "\r\n$P$G");
  EXPECT_EQ(ReadFile(dir / "ps1"), text + "\n" + (geteuid() == 0 ? "# " : "$ "));

  // The pause showed on the full-screen window in light grey on black.
  ASSERT_FALSE(t.backend.Screens().empty());
  const toolkit::Screen& paused = t.backend.Screens().back();
  EXPECT_EQ(paused.Text(27, 25, 26), "Press any key to continue.");
  EXPECT_EQ(paused.Text(1, 5, 10), std::string(10, ' '));
  EXPECT_EQ(paused.AttrAt(1, 5), 0x07);
  EXPECT_EQ(t.backend.PendingInput(), 0u);

  // Afterwards the screen below is back, with its cursor.
  EXPECT_EQ(t.Text(1, 5, 10), "the editor");
  EXPECT_EQ(t.ui.screen().Shape(), toolkit::CursorShape::HalfBlock);
}

}  // namespace
}  // namespace kalmo
