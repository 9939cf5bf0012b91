// The program directory by its rule, its check on disk, and environment lookup.
#include "platform/program_dir.h"

#include <sys/stat.h>

#include <filesystem>

#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

using ProgramDirTest = PlatformTest;

// Follows the choice of the program's directory from rule to disk. The rule is tested with plain
// strings, then the same choice is made through the real environment, and last the chosen
// directory is checked and created. A ProgramHome carries source and directory between the steps:
// CheckProgramHome turns it into a state, ProgramHomeProblemText puts that state into words, and
// MakeProgramHome acts only for some sources. The disk tests create their files below the
// fixture's temporary drive C:.
TEST(ProgramHomeRule, KalmoHomeThenTheUserConfigOfAnInstalledProgramThenBesideTheExecutable) {
  // The first four fields go to ProgramHomeFor in this order; "" stands for a variable that is not
  // set.
  struct Case {
    const char* kalmoHome;
    const char* xdg;
    const char* home;
    const char* executableDirectory;
    ProgramHomeSource source;
    const char* directory;
  };
  using S = ProgramHomeSource;
  // Earlier sources win, so the first row ignores its other values. A result has one trailing "/"
  // whether or not the input had it: "/srv/bbs/kalmo" and "/srv/bbs/kalmo/" give the same
  // directory. "/usr/binaries/" shows that an installed place is matched by whole directory names,
  // not by the prefix "/usr/bin".
  const Case cases[] = {
      {"/srv/bbs/kalmo", "/x", "/home/sysop", "/usr/bin/", S::KalmoHome, "/srv/bbs/kalmo/"},
      {"/srv/bbs/kalmo/", "", "", "/work/build/", S::KalmoHome, "/srv/bbs/kalmo/"},
      {"", "", "/home/sysop", "/usr/bin/", S::UserConfig, "/home/sysop/.config/kalmo/"},
      {"", "", "/home/sysop/", "/usr/local/bin", S::UserConfig, "/home/sysop/.config/kalmo/"},
      {"", "/home/sysop/cfg", "/home/sysop", "/opt/kalmo/bin/", S::UserConfig, "/home/sysop/cfg/kalmo/"},
      // A relative XDG_CONFIG_HOME is not one (the XDG rules): HOME decides.
      {"", "cfg", "/home/sysop", "/usr/bin/", S::UserConfig, "/home/sysop/.config/kalmo/"},
      {"", "", "", "/usr/bin/", S::Nowhere, ""},
      {"", "cfg", "", "/usr/bin/", S::Nowhere, ""},
      // A build tree or a portable copy keeps its files beside the executable.
      {"", "", "/home/sysop", "/work/main/build/", S::BesideExecutable, "/work/main/build/"},
      {"", "", "", "/home/sysop/kalmo-1.96/", S::BesideExecutable, "/home/sysop/kalmo-1.96/"},
      {"", "", "/home/sysop", "/usr/binaries/", S::BesideExecutable, "/usr/binaries/"},
  };
  for (const Case& c : cases) {
    const ProgramHome home = ProgramHomeFor(c.kalmoHome, c.xdg, c.home, c.executableDirectory);
    // The joined inputs tell which row failed, since EXPECT_EQ lets the loop go on.
    EXPECT_EQ(home.source, c.source) << c.kalmoHome << "|" << c.xdg << "|" << c.home << "|" << c.executableDirectory;
    EXPECT_EQ(home.directory, c.directory) << c.kalmoHome << "|" << c.xdg << "|" << c.home << "|" << c.executableDirectory;
  }
}

TEST_F(ProgramDirTest, TheTestProgramIsNotInstalledSoWithoutKalmoHomeItsOwnDirectoryIsUsed) {
  SetEnv("KALMO_HOME", "/srv/bbs/kalmo");
  EXPECT_EQ(ProgramDirectory(), "/srv/bbs/kalmo/");
  // Emptied rather than removed: an empty KALMO_HOME must count as none.
  SetEnv("KALMO_HOME", "");
  std::string executable = ProgramPath();
  // With an empty path, rfind gives npos and npos + 1 wraps to 0, so the next comparison would
  // expect "".
  ASSERT_FALSE(executable.empty());
  EXPECT_EQ(ProgramDirectory(), executable.substr(0, executable.rfind('/') + 1));
  EXPECT_EQ(ExecutableDirectory(), ProgramDirectory());
  // Ties the test to the name of its own binary; renaming the build target means changing this
  // line.
  EXPECT_EQ(executable.substr(executable.rfind('/') + 1), "platform_tests");
}

// Each bad place gets its own words, naming the variable or the directory and the fix.
TEST_F(ProgramDirTest, ProblemsOfTheProgramDirectoryOnDisk) {
  // A plain file serves twice below: as the directory itself and as the parent of one.
  Write("A.FILE", "x");
  mkdir(Native("KALMO").c_str(), 0755);
  using H = ProgramHomeState;
  using S = ProgramHomeSource;
  // forWriting decides between the two /proc rows: true gives NotWritable, false gives Usable.
  struct Case {
    ProgramHome home;
    bool forWriting;
    ProgramHomeState state;
    std::string text;
  };
  const std::string missing = Native("NOWHERE");
  const std::string file = Native("A.FILE");
  // A missing KALMO_HOME is a problem, but a missing user directory is only NotMadeYet and has no
  // text, because the program can make it. Below a plain file it cannot, so that row expects
  // NotADirectory. The texts show paths without their trailing "/".
  const Case cases[] = {
      {{S::KalmoHome, Native("KALMO/")}, true, H::Usable, ""},
      {{S::KalmoHome, missing + "/"}, false, H::Missing,
       "KALMO_HOME=" + missing + " does not exist: make that directory or point KALMO_HOME at the directory of KALMO.CTL"},
      {{S::KalmoHome, file + "/"}, false, H::NotADirectory,
       "KALMO_HOME=" + file + " is not a directory: point KALMO_HOME at the directory of KALMO.CTL"},
      // /proc takes no new file, not even from root.
      {{S::KalmoHome, "/proc/"}, true, H::NotWritable,
       "KALMO_HOME=/proc is not writable: the settings are saved there; make it writable or point KALMO_HOME at another directory"},
      {{S::KalmoHome, "/proc/"}, false, H::Usable, ""},
      {{S::UserConfig, missing + "/kalmo/"}, true, H::NotMadeYet, ""},
      {{S::UserConfig, file + "/kalmo/"}, true, H::NotADirectory,
       file + "/kalmo is not a directory: set KALMO_HOME to the directory of KALMO.CTL"},
      {{S::Nowhere, ""}, false, H::NoHome,
       "HOME is not set, so there is no ~/.config/kalmo: set KALMO_HOME to the directory of KALMO.CTL"},
  };
  for (const Case& c : cases) {
    const ProgramHomeState state = CheckProgramHome(c.home, c.forWriting);
    EXPECT_EQ(state, c.state) << c.home.directory;
    // Takes the state just found, not the expected one, so a wrong state usually shows in the text
    // too.
    EXPECT_EQ(ProgramHomeProblemText(c.home, state), c.text) << c.home.directory;
  }
  // The write check leaves nothing behind.
  EXPECT_EQ(CheckProgramHome({S::KalmoHome, Native("KALMO/")}, true), H::Usable);
  EXPECT_TRUE(std::filesystem::is_empty(Native("KALMO")));
}

TEST_F(ProgramDirTest, TheUserConfigDirectoryIsMadeWithItsParentsAndOnlyIt) {
  // Neither "home" nor ".config" exists yet, so three levels have to be made.
  const ProgramHome home{ProgramHomeSource::UserConfig, Native("home/.config/kalmo/")};
  EXPECT_EQ(CheckProgramHome(home, true), ProgramHomeState::NotMadeYet);
  ASSERT_EQ(MakeProgramHome(home), kDosOk);
  EXPECT_EQ(CheckProgramHome(home, true), ProgramHomeState::Usable);
  struct stat info {};
  ASSERT_EQ(stat(Native("home/.config").c_str(), &info), 0);
  // The mask drops the file type bits. A parent made on the way must be private to its owner as
  // well.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(MakeProgramHome(home), kDosOk);  // already there

  // A KALMO_HOME is never made: its absence is the sysop's to mend.
  const ProgramHome named{ProgramHomeSource::KalmoHome, Native("named/")};
  // kDosOk here means that there was nothing to do; the next check proves that no directory
  // appeared.
  EXPECT_EQ(MakeProgramHome(named), kDosOk);
  EXPECT_EQ(CheckProgramHome(named, false), ProgramHomeState::Missing);

  // A file in the place of the parent makes creation fail; which error comes back is left open.
  Write("plain", "x");
  EXPECT_NE(MakeProgramHome({ProgramHomeSource::UserConfig, Native("plain/kalmo/")}), kDosOk);
}

TEST_F(ProgramDirTest, EnvironmentLookup) {
  SetEnv("KALMO_TEST_VALUE", "x y");
  EXPECT_EQ(GetEnvironment("KALMO_TEST_VALUE"), "x y");
  // A removed variable reads as "", so callers cannot tell it from an empty one.
  SetEnv("KALMO_TEST_VALUE", std::nullopt);
  EXPECT_EQ(GetEnvironment("KALMO_TEST_VALUE"), "");
}

}  // namespace
}  // namespace kalmo::platform
