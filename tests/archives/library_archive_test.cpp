// The archives read through libarchive: listings of archives made at test time by 7zip, tar with
// gzip, xz, bzip2 and zstd, and the stored RAR 4 of the fixture script, each written out by
// hand; archives that try to leave the directory they are unpacked into, to exhaust the reader
// or to slip a large file through; damaged and encrypted archives; and the bounds of a walk.
#include "archives/library_archive.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archives/description_member.h"
#include "tests/archives/archive_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace kalmo {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveFixture;
using testing::ReadFile;

constexpr platform::DosStamp k2001 = 0x2A4320A3;

// The stamps are the members' times in local time; the fixtures were made in UTC.
class LibraryArchiveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }

  // Every member a walk gives, and how it ended.
  struct Walk {
    uint16_t result = 0;
    std::vector<LibraryMember> members;
    LibraryFault fault = LibraryFault::None;
  };
  static Walk WalkOf(const std::string& path, const LibraryLimits& limits = {}) {
    Walk walk;
    LibraryArchive archive;
    walk.result = archive.Open(path, limits);
    LibraryMember member;
    while (archive.ReadNextMember(&member)) walk.members.push_back(member);
    walk.fault = archive.Fault();
    return walk;
  }

  // Every file below the test's directory, relative to it.
  std::vector<std::string> FilesBelow(const std::string& directory) const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
      files.push_back(fs::relative(entry.path(), directory).string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  testing::TempDir dir;
  const std::string target = dir / "TARGET/";
  void SetUp() override { testing::MakeDirs(target); }
};

struct Expected {
  std::string name;
  std::string path;
  int64_t unpacked;
  bool directory = false;
};

TEST_F(LibraryArchiveTest, ArchivesOfTodaysToolsListAsWritten) {
  const std::vector<Expected> three = {{"a.txt", "", 13}, {"b.txt", "", 31}, {"c.txt", "sub\\", 16}};
  const struct {
    const char* file;
    std::vector<Expected> members;
  } cases[] = {
      {"t.7z", three},   // 7zz a
      {"t.tgz", three},  // tar -z
      {"t.tbz", three},  // tar -j
      {"t.tzs", three},  // tar --zstd
      // tar -J of the directory itself: its entry is no file.
      {"t.txz", {{"a.txt", "", 13}, {"b.txt", "", 31}, {"", "sub\\", 0, true}, {"c.txt", "sub\\", 16}}},
      // The stored RAR 4 of the fixture script (DOS names with "\").
      {"fix-rar4", {{"a.txt", "", 13}, {"b.txt", "", 13}, {"c.txt", "sub\\", 16}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Walk walk = WalkOf(ArchiveFixture(c.file));
    ASSERT_EQ(walk.result, 0);
    EXPECT_EQ(walk.fault, LibraryFault::None);
    ASSERT_EQ(walk.members.size(), c.members.size());
    for (size_t i = 0; i < c.members.size(); ++i) {
      const LibraryMember& got = walk.members[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(got.entry.Name, c.members[i].name);
      EXPECT_EQ(got.entry.Path, c.members[i].path);
      EXPECT_EQ(got.entry.NotAFile, c.members[i].directory);
      EXPECT_EQ(got.plainFile, !c.members[i].directory);
      EXPECT_EQ(got.index, i);
      if (c.members[i].directory) continue;
      EXPECT_EQ(got.entry.UnpackedSize, c.members[i].unpacked);
      EXPECT_EQ(got.entry.Stamp, k2001);
    }
  }
}

TEST_F(LibraryArchiveTest, FilesItDoesNotKnowAreNoArchive) {
  testing::WriteFile(dir / "PLAIN.TXT", "Only words.\r\n");
  testing::WriteFile(dir / "EMPTY.BIN", "");
  LibraryArchive archive;
  EXPECT_EQ(archive.Open(dir / "PLAIN.TXT"), 200);
  EXPECT_EQ(archive.Open(dir / "EMPTY.BIN"), 200);
  EXPECT_EQ(archive.Open(dir / "GONE.7Z"), platform::kDosFileNotFound);
  // The seven formats are left to kalmo's own readers.
  EXPECT_EQ(archive.Open(ArchiveFixture("t.zip")), 200);
  EXPECT_EQ(archive.Open(ArchiveFixture("t-h0.lzh")), 200);
  // A lone compressed file is one member.
  const std::string gz = dir / "NOTES.GZ";
  ASSERT_EQ(std::system(("printf 'some notes\\n' | gzip -c > '" + gz + "'").c_str()), 0);
  const Walk walk = WalkOf(gz);
  ASSERT_EQ(walk.members.size(), 1u);
  EXPECT_EQ(LibraryArchive().Open(gz), 0);
}

// libarchive is loaded when the first archive is opened (in a child here, as it is loaded once per
// process): where it is missing, or is not the library of its name, Open says so, with the reason
// to show the sysop, and the rest goes on without it.
TEST_F(LibraryArchiveTest, WithoutLibarchiveOpenNamesWhatIsMissing) {
  const struct {
    const char* library;
    const char* failure;
  } cases[] = {
      {"libkalmo-absent.so.0", "libkalmo-absent.so.0 could not be loaded"},
      {"libc.so.6", "libc.so.6 has no archive_read_new"},
  };
  for (const auto& c : cases) {
    const std::string path = ArchiveFixture("t.7z");
    const testing::ChildResult child = testing::RunInChild(
        [&] {
          setenv("KALMO_LIBARCHIVE", c.library, 1);
          LibraryArchive archive;
          if (archive.Open(path) != kLibraryMissing || archive.OpenBytes(ReadFile(path)) != kLibraryMissing) return 1;
          if (archive.Open(dir / "GONE.7Z") != platform::kDosFileNotFound) return 2;
          LibraryMember member;
          if (archive.ReadNextMember(&member)) return 3;
          if (LibarchiveLoadFailure() != c.failure) return 4;
          return ExtractLibraryDescription(path, dir / "FILE_ID.DIZ") == LibraryFault::NoSuchMember ? 0 : 5;
        },
        std::chrono::seconds(20));
    EXPECT_TRUE(child.finished) << c.library;
    EXPECT_EQ(child.exitStatus, 0) << c.library;
  }
  EXPECT_EQ(LibarchiveLoadFailure(), "") << "the library of the build loads";
}

// A member is only ever written as the one file the caller named, created anew; links, devices
// and FIFOs are never made, and names that climb out or are absolute land in the target all the
// same (the caller names the file). Nothing appears outside the target.
TEST_F(LibraryArchiveTest, HostileMembersNeverLeaveTheTarget) {
  fs::remove("/tmp/ABSOLUTE.TXT");
  const struct {
    const char* archive;
    uint64_t index;
    const char* name;
    LibraryFault fault;
  } cases[] = {
      {"links.tar", 0, "PASSWD.LNK", LibraryFault::NotAPlainFile},   // symlink to /etc/passwd
      {"links.tar", 1, "HARD.TXT", LibraryFault::NotAPlainFile},     // hard link to ../../etc/passwd
      {"links.tar", 2, "OUT", LibraryFault::NotAPlainFile},          // symlink to /tmp
      {"links.tar", 3, "BELOW.TXT", LibraryFault::None},             // OUT/BELOW.TXT
      {"links.tar", 4, "ESCAPE.TXT", LibraryFault::None},            // ../../ESCAPE.TXT
      {"links.tar", 5, "ABSOLUTE.TXT", LibraryFault::None},          // /tmp/ABSOLUTE.TXT
      {"links.tar", 6, "PIPE", LibraryFault::NotAPlainFile},
      {"links.tar", 7, "DEV", LibraryFault::NotAPlainFile},
      {"links.tar", 8, "PLAIN.TXT", LibraryFault::None},
      {"links.tar", 8, "OTHER.TXT", LibraryFault::NoSuchMember},     // not the name at that place
      {"links.tar", 9, "NINTH.TXT", LibraryFault::NoSuchMember},
      {"longname.tar", 0, "LONG.TXT", LibraryFault::None},           // a name of 10,000 bytes
      {"bomb.tgz", 0, "ZEROS.BIN", LibraryFault::TooLarge},          // 200,000,000 bytes
      {"crypt.7z", 0, "a.txt", LibraryFault::Encrypted},
      {"crypt-headers.7z", 0, "a.txt", LibraryFault::Encrypted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.archive) + " " + c.name);
    const std::string file = target + c.name;
    EXPECT_EQ(ExtractLibraryMember(ArchiveFixture(c.archive), c.index, c.name, file, 64 * 1024 * 1024), c.fault);
    EXPECT_EQ(fs::exists(fs::symlink_status(file)), c.fault == LibraryFault::None);
    if (c.fault == LibraryFault::None) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
  }
  EXPECT_EQ(ReadFile(target + "BELOW.TXT"), "written through a link\r\n");
  EXPECT_EQ(ReadFile(target + "PLAIN.TXT"), "plain member\r\n");
  EXPECT_EQ(FilesBelow(dir.path()), (std::vector<std::string>{"TARGET", "TARGET/ABSOLUTE.TXT", "TARGET/BELOW.TXT",
                                                               "TARGET/ESCAPE.TXT", "TARGET/LONG.TXT",
                                                               "TARGET/PLAIN.TXT"}));
  EXPECT_FALSE(fs::exists("/tmp/ABSOLUTE.TXT"));
  EXPECT_FALSE(fs::exists("/tmp/BELOW.TXT"));
}

// The file to write must be new: an older file or a link planted under its name is left alone.
TEST_F(LibraryArchiveTest, TheFileToWriteMustBeNew) {
  testing::WriteFile(dir / "OUTSIDE.TXT", "outside");
  fs::create_symlink(dir / "OUTSIDE.TXT", target + "LINK.TXT");
  testing::WriteFile(target + "OLD.TXT", "old");
  const std::string archive = ArchiveFixture("t.7z");
  EXPECT_EQ(ExtractLibraryMember(archive, 0, "a.txt", target + "LINK.TXT", 1000), LibraryFault::CannotWrite);
  EXPECT_EQ(ExtractLibraryMember(archive, 0, "a.txt", target + "OLD.TXT", 1000), LibraryFault::CannotWrite);
  EXPECT_EQ(ReadFile(dir / "OUTSIDE.TXT"), "outside");
  EXPECT_EQ(ReadFile(target + "OLD.TXT"), "old");
  EXPECT_EQ(ExtractLibraryMember(archive, 0, "a.txt", target + "A.TXT", 12), LibraryFault::TooLarge);
  EXPECT_FALSE(fs::exists(target + "A.TXT"));
  EXPECT_EQ(ExtractLibraryMember(archive, 0, "a.txt", target + "A.TXT", 13), LibraryFault::None);
  EXPECT_EQ(ReadFile(target + "A.TXT"), "hello alpha\r\n");
}

// Damaged archives end the walk or the extraction with the fault; what was read stands.
TEST_F(LibraryArchiveTest, DamagedArchivesSaySo) {
  const std::string sevenZip = ReadFile(ArchiveFixture("t.7z"));
  const std::string tgz = ReadFile(ArchiveFixture("t.tgz"));
  std::string flipped = sevenZip;
  for (size_t i = 32; i < 48; ++i) flipped[i] = static_cast<char>(~flipped[i]);  // the packed data
  std::string tgzFlipped = tgz;
  for (size_t i = 20; i < 40; ++i) tgzFlipped[i] = static_cast<char>(tgzFlipped[i] ^ 0x5A);
  const struct {
    const char* what;
    std::string bytes;
    size_t members;  // listed before the walk ended
  } cases[] = {
      {"7z cut in half", sevenZip.substr(0, sevenZip.size() / 2), 0},
      {"7z without its last byte", sevenZip.substr(0, sevenZip.size() - 1), 0},
      {"tar.gz cut in half", tgz.substr(0, tgz.size() / 2), 0},
      {"tar.gz with its stream scrambled", tgzFlipped, 0},
      {"7z with a header of encrypted names", ReadFile(ArchiveFixture("crypt-headers.7z")), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LibraryArchive archive;
    const uint16_t opened = archive.OpenBytes(c.bytes);
    if (opened != 0) {
      EXPECT_EQ(opened, 200) << "no longer recognisable at all";
      continue;
    }
    size_t listed = 0;
    LibraryMember member;
    while (archive.ReadNextMember(&member)) ++listed;
    EXPECT_EQ(listed, c.members);
    EXPECT_NE(archive.Fault(), LibraryFault::None);
  }
  // Packed data that is broken shows when the member is taken out.
  const std::string path = dir / "FLIPPED.7Z";
  testing::WriteFile(path, flipped);
  const LibraryFault fault = ExtractLibraryMember(path, 0, "a.txt", target + "a.txt", 1000);
  EXPECT_TRUE(fault == LibraryFault::Damaged || fault == LibraryFault::NoSuchMember) << LibraryFaultText(fault);
  EXPECT_FALSE(fs::exists(target + "a.txt"));
}

// A walk reads at most its number of headers, and stops when its time is up (here a clock that
// moves on a second each time it is asked).
TEST_F(LibraryArchiveTest, AWalkIsBoundedInHeadersAndTime) {
  const Walk capped = WalkOf(ArchiveFixture("many.tgz"));  // 1,000,000 empty members
  EXPECT_EQ(capped.members.size(), 100000u);
  EXPECT_EQ(capped.fault, LibraryFault::TooManyMembers);
  EXPECT_EQ(capped.members.back().entry.Name, "M0099999");

  LibraryLimits limits;
  auto clock = std::make_shared<std::chrono::steady_clock::time_point>();
  limits.now = [clock] { return *clock += std::chrono::seconds(1); };
  limits.time = std::chrono::seconds(20);
  const Walk timed = WalkOf(ArchiveFixture("many.tgz"), limits);
  EXPECT_EQ(timed.fault, LibraryFault::OutOfTime);
  EXPECT_LT(timed.members.size(), 100000u);
  limits.time = std::chrono::seconds(5);
  EXPECT_EQ(ExtractLibraryDescription(ArchiveFixture("bomb.tgz"), target + "FILE_ID.DIZ", limits),
            LibraryFault::OutOfTime)
      << "reading past the 200 MB of zeros takes its time";
  EXPECT_FALSE(fs::exists(target + "FILE_ID.DIZ"));
}

// FILE_ID.DIZ whatever its case, at most 64 KB of it; one behind 200 MB of zeros is reached.
TEST_F(LibraryArchiveTest, TheDescriptionIsFoundInAnyCaseAndBounded) {
  const std::string file = target + "FILE_ID.DIZ";
  EXPECT_EQ(ExtractLibraryDescription(ArchiveFixture("lowerdiz.tgz"), file), LibraryFault::None);
  EXPECT_EQ(ReadFile(file), "Lower-case description\r\n");
  fs::remove(file);
  EXPECT_EQ(ExtractLibraryDescription(ArchiveFixture("bomb.tgz"), file), LibraryFault::None);
  EXPECT_EQ(ReadFile(file), "A description after the zeros\r\n");
  fs::remove(file);
  EXPECT_EQ(ExtractLibraryDescription(ArchiveFixture("bigdiz.tgz"), file), LibraryFault::TooLarge);
  EXPECT_EQ(ExtractLibraryDescription(ArchiveFixture("t.7z"), file), LibraryFault::NoSuchMember);
  EXPECT_FALSE(fs::exists(file));
}

// The member's own spelling of FILE_ID.DIZ in the seven formats, the root one first.
TEST_F(LibraryArchiveTest, TheSpellingOfTheDescriptionComesFromTheListing) {
  const std::string zip = dir / "LOWER.ZIP";
  testing::WriteFile(zip, testing::ZipMember("docs/FILE_ID.DIZ", "inner", k2001) +
                              testing::ZipMember("file_id.diz", "outer", k2001));
  EXPECT_EQ(DescriptionMemberName(zip), "file_id.diz");
  testing::WriteFile(zip, testing::ZipMember("docs/File_Id.Diz", "inner", k2001));
  EXPECT_EQ(DescriptionMemberName(zip), "File_Id.Diz");
  EXPECT_EQ(DescriptionMemberName(ArchiveFixture("t.zip")), "FILE_ID.DIZ") << "none: the name as ever";
}

}  // namespace
}  // namespace kalmo
