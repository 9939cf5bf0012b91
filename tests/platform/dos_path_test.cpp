// DOS path resolution against a real directory tree, and the path text helpers.
#include "platform/dos_path.h"

#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

// The names Files, Util and Upper.ZIP mix upper and lower case, so on a case-sensitive disk
// neither the DOS spelling nor plain upper- or lower-casing would find them. Drive E: is set but
// empty, a second form of unmapped drive beside D:, which has no setting.
class DosPathTest : public PlatformTest {
 protected:
  DosPathTest() {
    Write("Files/Util/readme.txt", "r");
    Write("Files/Upper.ZIP", "z");
    Write("top.txt", "t");
    SetEnv("KALMO_DRIVE_E", "");
  }
};

// A row holds one call and its expected outcome. A null native path marks a call that must fail.
// The relative-path test uses the same rows but compares the native text as it stands, without the
// drive's directory in front.
struct ResolveCase {
  const char* dosPath;
  ResolveFor purpose;
  DosError error;
  const char* native;  // below drive C: ("" = the drive's directory itself)
};

TEST_F(DosPathTest, ResolvesDrivePathsCaseBlind) {
  // Repeated or mixed separators count as one, and ".." at the top of the drive stays there, so
  // C:\..\..\TOP.TXT is still top.txt. A file used as a directory is "path not found". For Create,
  // a missing last name is accepted and kept as written, an existing one takes the spelling on
  // disk, and a missing directory still fails.
  const ResolveCase cases[] = {
      {"C:\\FILES\\UTIL\\README.TXT", ResolveFor::Existing, kDosOk, "Files/Util/readme.txt"},
      {"c:/files/util/readme.txt", ResolveFor::Existing, kDosOk, "Files/Util/readme.txt"},
      {"C:\\Files/Util\\readme.txt", ResolveFor::Existing, kDosOk, "Files/Util/readme.txt"},
      {"C:\\FILES\\UPPER.zip", ResolveFor::Existing, kDosOk, "Files/Upper.ZIP"},
      {"C:\\FILES\\UTIL\\", ResolveFor::Existing, kDosOk, "Files/Util"},
      {"C:\\\\FILES\\\\UTIL", ResolveFor::Existing, kDosOk, "Files/Util"},
      {"C:", ResolveFor::Existing, kDosOk, ""},
      {"C:\\", ResolveFor::Existing, kDosOk, ""},
      {"C:TOP.TXT", ResolveFor::Existing, kDosOk, "top.txt"},
      {"C:\\FILES\\.\\UTIL\\..\\UPPER.ZIP", ResolveFor::Existing, kDosOk, "Files/Upper.ZIP"},
      {"C:\\..\\..\\TOP.TXT", ResolveFor::Existing, kDosOk, "top.txt"},
      {"C:\\FILES\\UTIL\\MISSING.TXT", ResolveFor::Existing, kDosFileNotFound, nullptr},
      {"C:\\FILES\\NOPE\\README.TXT", ResolveFor::Existing, kDosPathNotFound, nullptr},
      {"C:\\TOP.TXT\\README.TXT", ResolveFor::Existing, kDosPathNotFound, nullptr},
      {"C:\\FILES\\UTIL\\New.Txt", ResolveFor::Create, kDosOk, "Files/Util/New.Txt"},
      {"C:\\FILES\\UTIL\\README.TXT", ResolveFor::Create, kDosOk, "Files/Util/readme.txt"},
      {"C:\\FILES\\NOPE\\NEW.TXT", ResolveFor::Create, kDosPathNotFound, nullptr},
      {"D:\\FILES", ResolveFor::Existing, kDosInvalidDrive, nullptr},
      {"e:\\FILES", ResolveFor::Create, kDosInvalidDrive, nullptr},
      {"", ResolveFor::Existing, kDosPathNotFound, nullptr},
  };
  for (const ResolveCase& c : cases) {
    // The marker text shows that a failing call leaves the output string unchanged.
    std::string native = "untouched";
    EXPECT_EQ(ResolvePath(c.dosPath, c.purpose, &native), c.error) << c.dosPath;
    if (c.native == nullptr) {
      EXPECT_EQ(native, "untouched") << c.dosPath;
    } else {
      // An empty expectation means the drive's directory, which must come back without a trailing
      // slash.
      std::string expected = *c.native ? root() + "/" + c.native : root();
      EXPECT_EQ(native, expected) << c.dosPath;
    }
  }
}

TEST_F(DosPathTest, ExactNameWinsOverCaseBlindMatch) {
  // Two names that differ only in case need a case-sensitive disk. Taking the first case-blind
  // match would give the same file for both lookups, so one of them would fail.
  Write("Files/a.txt", "lower");
  Write("Files/A.TXT", "upper");
  std::string native;
  ASSERT_EQ(ResolvePath("C:\\FILES\\a.txt", ResolveFor::Existing, &native), kDosOk);
  EXPECT_EQ(native, root() + "/Files/a.txt");
  ASSERT_EQ(ResolvePath("C:\\FILES\\A.TXT", ResolveFor::Existing, &native), kDosOk);
  EXPECT_EQ(native, root() + "/Files/A.TXT");
}

TEST_F(DosPathTest, NativePathsAreMatchedCaseBlindToo) {
  std::string native;
  // The path starts with the real directory of the drive instead of a drive letter. The parts
  // below it are matched against the disk in the same way.
  ASSERT_EQ(ResolvePath(root() + "/FILES/UTIL/README.TXT", ResolveFor::Existing, &native), kDosOk);
  EXPECT_EQ(native, root() + "/Files/Util/readme.txt");
  EXPECT_EQ(ResolvePath(root() + "/FILES/NONE.TXT", ResolveFor::Existing, &native),
            kDosFileNotFound);
}

TEST_F(DosPathTest, RelativePathsStartAtTheCurrentDirectory) {
  ChangeTo("Files");
  const ResolveCase cases[] = {
      {"UTIL\\README.TXT", ResolveFor::Existing, kDosOk, "Util/readme.txt"},
      {"..\\TOP.TXT", ResolveFor::Existing, kDosOk, "../top.txt"},
      {".\\upper.zip", ResolveFor::Existing, kDosOk, "Upper.ZIP"},
      {"util\\NewFile.Txt", ResolveFor::Create, kDosOk, "Util/NewFile.Txt"},
      {".", ResolveFor::Existing, kDosOk, "."},
      {"NOPE\\X.TXT", ResolveFor::Existing, kDosPathNotFound, nullptr},
  };
  for (const ResolveCase& c : cases) {
    std::string native;
    EXPECT_EQ(ResolvePath(c.dosPath, c.purpose, &native), c.error) << c.dosPath;
    if (c.native != nullptr) {
      EXPECT_EQ(native, c.native) << c.dosPath;
    }
  }
}

TEST_F(DosPathTest, DriveDirectoryComesFromTheEnvironment) {
  std::string native;
  ASSERT_EQ(DriveDirectory('c', &native), kDosOk);
  EXPECT_EQ(native, root());
  EXPECT_EQ(DriveDirectory('D', &native), kDosInvalidDrive);
  EXPECT_EQ(DriveDirectory('E', &native), kDosInvalidDrive);  // set but empty
  // A character that is not a letter is reported like an unmapped drive.
  EXPECT_EQ(DriveDirectory('1', &native), kDosInvalidDrive);
  // With a drive mapped to the root directory, joining or trimming slashes could give "//" or an
  // empty path. Both calls must return exactly "/".
  SetEnv("KALMO_DRIVE_D", "/");
  ASSERT_EQ(DriveDirectory('D', &native), kDosOk);
  EXPECT_EQ(native, "/");
  ASSERT_EQ(ResolvePath("D:\\", ResolveFor::Existing, &native), kDosOk);
  EXPECT_EQ(native, "/");
}

TEST(DosPathText, SplitsPathsTheDosWay) {
  struct Case {
    const char* path;
    const char* withBackslash;
    const char* directory;
    const char* fileName;
    const char* extension;
    const char* withoutExtension;
  };
  // Directory and file name together give back the path, and so do the path without extension and
  // the extension. A colon ends the directory part as a separator does. Only the last dot of the
  // file name counts: the one in "a.b/" is ignored, and ARCHIVE.TAR.GZ yields ".GZ". "C:" and the
  // empty path get no backslash, because in DOS that would turn the current directory into the
  // root.
  const Case cases[] = {
      {"C:\\FILES\\FILES.BBS", "C:\\FILES\\FILES.BBS\\", "C:\\FILES\\", "FILES.BBS", ".BBS",
       "C:\\FILES\\FILES"},
      {"C:\\FILES\\", "C:\\FILES\\", "C:\\FILES\\", "", "", "C:\\FILES\\"},
      {"C:", "C:", "C:", "", "", "C:"},
      {"C:NAME.TXT", "C:NAME.TXT\\", "C:", "NAME.TXT", ".TXT", "C:NAME"},
      {"/srv/bbs/a.b/README", "/srv/bbs/a.b/README\\", "/srv/bbs/a.b/", "README", "",
       "/srv/bbs/a.b/README"},
      {"ARCHIVE.TAR.GZ", "ARCHIVE.TAR.GZ\\", "", "ARCHIVE.TAR.GZ", ".GZ", "ARCHIVE.TAR"},
      {"NAME.", "NAME.\\", "", "NAME.", ".", "NAME"},
      {"", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithTrailingBackslash(c.path), c.withBackslash) << c.path;
    EXPECT_EQ(DirectoryPart(c.path), c.directory) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.fileName) << c.path;
    EXPECT_EQ(ExtensionPart(c.path), c.extension) << c.path;
    EXPECT_EQ(WithoutExtension(c.path), c.withoutExtension) << c.path;
  }
}

TEST(DosPathText, NewExtensionTakesTheLetterCaseOfTheOld) {
  // The old extension decides when it has letters: "Bbs" gives "Bak", and so does the shorter
  // "Bb". Without letters there, as in "files.1" or "files", the name decides. A mixed-case name
  // such as "Files" settles nothing, so the new extension stays as given.
  const struct {
    const char* name;
    const char* extension;
    const char* result;
  } cases[] = {
      {"files.bbs", ".BAK", "files.bak"}, {"Files.Bbs", ".BAK", "Files.Bak"},
      {"FILES.BBS", ".BAK", "FILES.BAK"}, {"files.Bb", ".BAK", "files.Bak"},
      {"files", ".BAK", "files.bak"},     {"FILES", ".BAK", "FILES.BAK"},
      {"Files", ".BAK", "Files.BAK"},     {"files.1", ".BAK", "files.bak"},
      {"kalmo.ctl", ".$$$", "kalmo.$$$"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithExtensionInSameCase(c.name, c.extension), c.result) << c.name;
}

TEST(DosPathText, KnowsWhichNamesDosCouldHold) {
  // These sit at the edges of the rule: exactly eight characters before the dot and three after,
  // no dot at all, and a dot with nothing behind it.
  const char* valid[] = {"README.TXT", "readme.txt", "A", "12345678.123", "NOEXT", "NAME.",
                         "A-B_C.$$$", "~TMP!#.@&'"};
  // Nine characters before the dot, four after it, a second dot or an empty name part each break
  // the form. The last literal is split in two because B and E are hex digits, which the \x escape
  // would otherwise take in.
  const char* invalid[] = {"",          ".",          "..",          ".BAK",      "123456789.TXT",
                           "A.1234",    "A.B.C",      "HAS SPACE",   "A+B.TXT",   "A,B",
                           "A;B",       "A=B",        "A[1]",        "A|B",       "A\"B",
                           "A*.TXT",    "A?.TXT",     "A<B",         "A:B",       "A\\B",
                           "A/B",       "TAB\tX",     "DEL\x7F",     "\x81" "BER.TXT"};
  for (const char* name : valid) EXPECT_TRUE(IsValidDosName(name)) << name;
  for (const char* name : invalid) EXPECT_FALSE(IsValidDosName(name)) << name;
}

}  // namespace
}  // namespace kalmo::platform
