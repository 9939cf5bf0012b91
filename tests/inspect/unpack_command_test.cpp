// The unpacker command lines of the archive viewer and the FILE_ID.DIZ import: their shape by
// kind, every outside value as one argument that runs nothing (checked through the real
// shell), and the members and settings for which nothing is to run.
#include "inspect/unpack_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/program_start.h"
#include "settings/setup_file.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::TempDir;

// An archive, a target and a member a hostile upload could bring, and how the shell gets them.
constexpr const char* kArchive = "/up loads/IT'S.ZIP";
// Inside single quotes the shell has no escape, so the quote in IT'S closes the string, adds an
// escaped quote and opens it again: '\''. The doubled backslash is C++ spelling for one.
constexpr const char* kQuotedArchive = "'/up loads/IT'\\''S.ZIP'";
// Ends in "/", so the viewer form for ArcPak can put the member straight after it. Unquoted, the
// shell would expand $KM as a variable.
constexpr const char* kTarget = "/tmp/$KM$.TMP/";
constexpr const char* kMember = "$(touch PWNED);x.TXT";
constexpr const char* kQuotedMember = "'$(touch PWNED);x.TXT'";

// GoogleTest builds a new fixture for each test, so a test may change setup without affecting the
// next one.
class UnpackCommandTest : public ::testing::Test {
 protected:
  UnpackCommandTest() {
    // The defaults go in first; the other way round they could replace the unpackers set below.
    SetDefaultSetup(&setup);
    for (const auto& [setting, text] : kUnpackers) setup.SetText(setting, text);
  }

  // Reads setup at the time of the call, so a test changes a setting first and builds afterwards.
  // An empty optional means that nothing is to run.
  std::optional<UnpackCommand> Build(UnpackForm form, ArchiveKind kind, std::string_view member = kMember) {
    return BuildUnpackCommand(setup, form, kind, kArchive, kTarget, member);
  }

  // Each text is different, so an expected line also shows which setting was read. "arj -y"
  // carries a switch of its own, which must reach the line as a separate, unquoted word.
  static constexpr std::pair<Setting, const char*> kUnpackers[] = {
      {Setting::LzhUnpacker, "lzh"}, {Setting::ArjUnpacker, "arj -y"}, {Setting::ZipUnpacker, "zip"},
      {Setting::ArcUnpacker, "arc"}, {Setting::HypUnpacker, "hyp"},    {Setting::ZooUnpacker, "zoo"},
      {Setting::SqzUnpacker, "sqz"},
  };
  SetupRecord setup;
};

TEST_F(UnpackCommandTest, EachKindGivesItsCommandInBothForms) {
  const std::string a = kQuotedArchive;
  const std::string n = kQuotedMember;
  const std::string t = "'/tmp/$KM$.TMP/'";
  struct Case {
    ArchiveKind kind;
    std::string viewer;
    std::string import;
  };
  // The lines are compared to the last blank: the import form of LZH has three after "e", the
  // viewer form one. ZOO gets no target argument, which is why its directory is checked below.
  const Case cases[] = {
      {ArchiveKind::Lzh, "lzh e " + a + " " + t + " " + n, "lzh e   " + a + " " + t + " " + n},
      {ArchiveKind::Arj, "arj -y e " + a + " " + t + " " + n, "arj -y e   " + a + " " + t + " " + n},
      {ArchiveKind::Zip, "zip " + a + " " + t + " " + n, "zip     " + a + " " + t + " " + n},
      {ArchiveKind::ArcPak, "arc e " + a + " '/tmp/$KM$.TMP/$(touch PWNED);x.TXT'", "arc     " + a + " " + t + " " + n},
      {ArchiveKind::Hyp, "hyp -x " + a + " " + t + " " + n, "hyp -x  " + a + " " + t + " " + n},
      {ArchiveKind::Zoo, "zoo x " + a + " " + n, "zoo x " + a + " " + n},
      {ArchiveKind::Sqz, "sqz e " + a + " " + t + " " + n, "sqz e   " + a + " " + t + " " + n},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const std::optional<UnpackCommand> viewer = Build(UnpackForm::Viewer, c.kind);
    const std::optional<UnpackCommand> import = Build(UnpackForm::Import, c.kind);
    ASSERT_TRUE(viewer && import);
    EXPECT_EQ(viewer->commandLine, c.viewer);
    EXPECT_EQ(import->commandLine, c.import);
    // Only the ZOO unpacker runs in the target directory (without its last "/").
    const std::string directory = c.kind == ArchiveKind::Zoo ? "/tmp/$KM$.TMP" : "";
    EXPECT_EQ(viewer->directory, directory);
    EXPECT_EQ(import->directory, directory);
  }
}

// Through /bin/sh every value arrives as one argument, and the member's "$(...)" and ";" run
// nothing.
TEST_F(UnpackCommandTest, OutsideValuesReachTheUnpackerAsSingleArgumentsAndRunNothing) {
  TempDir dir;
  // printf reuses its format for every argument, so each one comes out on its own line in angle
  // brackets. A value split at the blank in "/up loads" would give two lines instead of one.
  setup.SetText(Setting::ArcUnpacker, "printf '<%s>\\n'");
  setup.SetText(Setting::ZooUnpacker, "printf '<%s>\\n'");
  struct Case {
    ArchiveKind kind;
    UnpackForm form;
    std::string arguments;
  };
  const std::string a = std::string("<") + kArchive + ">\n";
  const std::string n = std::string("<") + kMember + ">\n";
  const Case cases[] = {
      {ArchiveKind::ArcPak, UnpackForm::Viewer, "<e>\n" + a + "<" + kTarget + kMember + ">\n"},
      {ArchiveKind::ArcPak, UnpackForm::Import, a + "<" + kTarget + ">\n" + n},
      {ArchiveKind::Zoo, UnpackForm::Import, "<x>\n" + a + n},
  };
  for (const Case& c : cases) {
    std::optional<UnpackCommand> command = Build(c.form, c.kind);
    ASSERT_TRUE(command);
    ProgramStart start;
    // "/" binds tighter than "+", so the path of args is complete before it is appended.
    start.commandLine = command->commandLine + " > " + dir / "args";
    // Takes the place of command->directory, so the ZOO case does not need its target to exist.
    start.directory = dir.path();  // where "$(touch PWNED)" would land
    setenv("COMSPEC", "/bin/sh", 1);
    const ProgramRun run = StartProgram(start);
    // Comes before the assertion, which leaves the test on failure and would otherwise keep
    // COMSPEC set for later tests.
    unsetenv("COMSPEC");
    ASSERT_TRUE(run.Ran());
    EXPECT_EQ(ReadFile(dir / "args"), c.arguments);
    EXPECT_FALSE(std::filesystem::exists(dir / "PWNED"));
  }
}

TEST_F(UnpackCommandTest, NothingRunsForNamesThatCouldLeaveTheTargetOrBeTakenForSwitches) {
  // The last name needs its explicit length: built from the bare literal, it would end at the NUL
  // and become the harmless "x".
  const std::vector<std::string> refused = {"", ".", "..", "../EVIL.TXT", "a/b", "a\\b", "C:EVIL.TXT",
                                            "-d", "-ht..", "x\ny", std::string("x\0y", 3)};
  for (const std::string& name : refused) {
    for (UnpackForm form : {UnpackForm::Viewer, UnpackForm::Import}) {
      EXPECT_FALSE(Build(form, ArchiveKind::Zip, name)) << name;
    }
  }
  // The counterpart to the refusals: a dash or two dots inside a name are no reason to turn it
  // down.
  EXPECT_TRUE(Build(UnpackForm::Viewer, ArchiveKind::Zip, "a-b..TXT"));
}

TEST_F(UnpackCommandTest, NothingRunsWithoutAKindOrWithABlankUnpacker) {
  EXPECT_FALSE(Build(UnpackForm::Viewer, ArchiveKind::None));
  setup.SetText(Setting::HypUnpacker, "   ");
  EXPECT_FALSE(Build(UnpackForm::Viewer, ArchiveKind::Hyp));
  EXPECT_FALSE(Build(UnpackForm::Import, ArchiveKind::Hyp));
}

TEST(NativeDirectoryOf, GivesANativeDirectoryWithItsSlashAndTheCurrentOneForBlank) {
  TempDir dir;
  setenv("KALMO_DRIVE_T", dir.path().c_str(), 1);
  // Made as "Temp" but asked for as "TEMP" below, so the lookup has to ignore case and return the
  // name found on disk.
  testing::MakeDirs(dir / "Temp");
  EXPECT_EQ(NativeDirectoryOf("T:\\TEMP\\"), dir / "Temp/") << "the on-disk spelling";
  EXPECT_EQ(NativeDirectoryOf("T:\\TEMP"), dir / "Temp/");
  EXPECT_EQ(NativeDirectoryOf(dir.path()), dir.path());
  unsetenv("KALMO_DRIVE_T");
  // current_path() normally has no slash at its end, so the expected value adds one.
  EXPECT_EQ(NativeDirectoryOf("  "), std::filesystem::current_path().string() + "/");
}

}  // namespace
}  // namespace kalmo
