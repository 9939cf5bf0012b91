// Boards made by make_board read back through the area list, resolve as DOS paths on drive C:
// and carry settings that kalmo loads.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_reader.h"
#include "areadb/area_inclusion.h"
#include "areadb/area_list.h"
#include "platform/dos_path.h"
#include "settings/setup_file.h"
#include "tests/support/temp_dir.h"
#include "tools/board_maker.h"

namespace kalmo {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// Nothing is put between the two parts, so SourceDir() has to end in a slash.
std::string AssetDir() { return testing::SourceDir() + "tools/demo-assets"; }

// Whole days, rounded down: 47 hours give 1. The time now is taken from the file clock because
// last_write_time counts on that clock, whose epoch need not be that of the system clock.
int DaysOld(const fs::path& path) {
  const auto age = fs::file_time_type::clock::now() - fs::last_write_time(path);
  return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(age).count() / 24);
}

class MakeBoard : public ::testing::Test {
 protected:
  // The variable makes the temporary board drive C: for DOS paths. It belongs to the whole
  // process, so TearDown takes it away again before another test can see it.
  void SetUp() override { setenv("KALMO_DRIVE_C", board_.path().c_str(), 1); }
  void TearDown() override { unsetenv("KALMO_DRIVE_C"); }

  // The list of the board as kalmo reads it, with areafile.klm applied.
  void ReadBoard(BbsKind kind, AreaList* list) {
    list->Create(kind, board_ / "BBS");
    list->ReadAll();
    // An ASSERT in a helper leaves the helper, not the test that called it. After a failure here
    // the test goes on with the list as it is.
    ASSERT_EQ(ApplyAreaInclusion(*list, board_ / "areafile.klm"), 0);
  }

  // The test framework builds a new fixture for every test, so tests do not share a board
  // directory.
  TempDir board_;
};

TEST_F(MakeBoard, DemoBoardReadsBackForRemoteAccessAndMaximus) {
  struct Case {
    BbsKind kind;
    std::vector<std::string> numbers;  // of areas 1, 8 and 10
  };
  // Number texts are compared with their padding, nine characters in both kinds: RemoteAccess has
  // the number right-aligned in the first three, Maximus has names from the left.
  const std::vector<Case> cases = {
      {BbsKind::RemoteAccess1, {"  1      ", "  8      ", " 10      "}},
      {BbsKind::Maximus, {"1        ", "MUSIC1234", "UTIL     "}},
  };
  // Both kinds are made in the same directory, one after the other, so the Maximus board is also a
  // test of making a board over an existing one.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    std::string error;
    ASSERT_TRUE(MakeDemoBoard(board_.path(), c.kind, AssetDir(), &error)) << error;
    AreaList list;
    ReadBoard(c.kind, &list);
    ASSERT_EQ(list.AreaCount(), 12);
    EXPECT_EQ(list.AreaName(0), "General Utilities");
    EXPECT_EQ(list.AreaPath(0), "C:\\FILES\\UTILS\\");
    EXPECT_EQ(list.AreaFilesBbs(0), "C:\\FILES\\UTILS\\FILES.BBS");
    EXPECT_EQ(list.AreaName(7), "Music and MOD Files");
    EXPECT_EQ(list.AreaNumberText(0), c.numbers[0]);
    EXPECT_EQ(list.AreaNumberText(7), c.numbers[1]);
    EXPECT_EQ(list.AreaNumberText(9), c.numbers[2]);
    EXPECT_FALSE(list.GetListFlag(10));     // the unchecked uploads
    EXPECT_TRUE(list.GetPasswordFlag(11));  // sysop only
    EXPECT_FALSE(list.GetDirListFlag(11));
    EXPECT_TRUE(list.GetListFlag(0) && list.GetDirListFlag(0) && !list.GetPasswordFlag(0));

    // Every area's files.bbs is where the database says, on drive C:.
    for (int i = 0; i < list.AreaCount(); ++i) {
      std::string native;
      EXPECT_EQ(platform::ResolvePath(list.AreaFilesBbs(i), platform::ResolveFor::Existing, &native), 0)
          << list.AreaFilesBbs(i);
    }
  }
}

TEST_F(MakeBoard, DemoAreasHoldListedMissingAndUnlistedFiles) {
  std::string error;
  ASSERT_TRUE(MakeDemoBoard(board_.path(), BbsKind::RemoteAccess1, AssetDir(), &error)) << error;
  const fs::path utils = fs::path(board_.path()) / "FILES" / "UTILS";
  const std::string filesBbs = ReadFile((utils / "FILES.BBS").string());
  // Most parts begin with CR LF to tie them to the start of a line. A match in the middle of a
  // description would not count, and neither would the very first line of the file.
  for (const char* part : {"\r\n@ ", "\r\n-", "\r\n\r\n", "diskfix.zip", "[12]", "[00]", "(3)",
                           "\r\n > ", "\r\n                               Freeware"}) {
    EXPECT_NE(filesBbs.find(part), std::string::npos) << part;
  }
  // OLDTOOL.ZIP is listed but not on disk, and NEWTOOL.ZIP is on disk but not listed. Keep both
  // halves of each pair of checks, since one half alone does not show the mismatch.
  EXPECT_NE(filesBbs.find("OLDTOOL.ZIP"), std::string::npos);
  EXPECT_FALSE(fs::exists(utils / "OLDTOOL.ZIP"));
  EXPECT_EQ(filesBbs.find("NEWTOOL.ZIP"), std::string::npos);
  EXPECT_TRUE(fs::exists(utils / "NEWTOOL.ZIP"));
  // "PK" opens a zip file, as "GIF" opens a GIF picture below, so these files have real content
  // behind their names.
  EXPECT_EQ(ReadFile((utils / "DEMOUTIL.ZIP").string()).substr(0, 2), "PK");
  EXPECT_LT(DaysOld(utils / "DEMOUTIL.ZIP"), 30);
  // A file just written would be 0 days old, so this passes only if the maker sets the file time
  // back.
  EXPECT_GT(DaysOld(utils / "LISTER.TXT"), 100);
  EXPECT_EQ(ReadFile(board_ / "FILES/PICTURE/SUNSET.GIF").substr(0, 3), "GIF");
  EXPECT_TRUE(fs::is_directory(board_ / "TEMP"));
  EXPECT_TRUE(fs::is_directory(board_ / "LISTS"));
}

// The archive area holds an archive of every kind kalmo reads, each with FILE_ID.DIZ among its
// files (and LOGO.ANS), and the settings name an unpacker for each kind.
TEST_F(MakeBoard, DemoArchivesOfEveryKind) {
  std::string error;
  ASSERT_TRUE(MakeDemoBoard(board_.path(), BbsKind::RemoteAccess1, AssetDir(), &error)) << error;
  // The kind is not one to one with the extension: .ARC and .PAK are both ArcPak, and two
  // different archives are Lzh.
  const std::pair<const char*, ArchiveKind> archives[] = {
      {"ZIPDEMO.ZIP", ArchiveKind::Zip}, {"DEMOTOOL.ARJ", ArchiveKind::Arj}, {"LHADEMO.LZH", ArchiveKind::Lzh},
      {"OLDDOS.LZH", ArchiveKind::Lzh}, {"ARCDEMO.ARC", ArchiveKind::ArcPak}, {"PAKDEMO.PAK", ArchiveKind::ArcPak},
      {"ZOODEMO.ZOO", ArchiveKind::Zoo}, {"HYPDEMO.HYP", ArchiveKind::Hyp}, {"SQZDEMO.SQZ", ArchiveKind::Sqz},
  };
  for (const auto& [name, kind] : archives) {
    SCOPED_TRACE(name);
    ArchiveReader reader;
    ASSERT_EQ(reader.OpenArchive(board_ / ("FILES/ARCHIVE/" + std::string(name))), 0);
    EXPECT_EQ(reader.ArchiveKindOf(), kind);
    std::vector<std::string> names;
    ArchiveEntry entry;
    while (reader.ReadNextEntry(&entry)) {
      // Entries that are not files are left out, so the counts below are of files alone.
      if (!entry.NotAFile) names.push_back(entry.Name);
    }
    EXPECT_EQ(names.front(), "FILE_ID.DIZ");
    // A screen for the archive viewer to show, except in the old DOS archive.
    const bool withScreen = std::string_view(name) != "OLDDOS.LZH";
    EXPECT_EQ(names.size(), withScreen ? 4u : 3u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "LOGO.ANS"), withScreen ? 1 : 0);
  }
  SetupRecord record;
  KeyDefinitionTable table;
  ASSERT_TRUE(LoadSetupFile(board_ / "KALMO.CTL", false, &record, &table));
  EXPECT_EQ(record.Text(Setting::ZipUnpacker), "kalmo-unpack zip");
  EXPECT_EQ(record.Text(Setting::ArjUnpacker), "arj -y");
  EXPECT_EQ(record.Text(Setting::ZooUnpacker), "kalmo-unpack zoo");
}

TEST_F(MakeBoard, EveryKindMakesADemoBoardKalmoCanLoad) {
  // The loop number is cast to the kind and later compared with the BbsSystem setting, so the
  // kinds must be numbered from 0 without gaps, and the setting must hold that same number.
  for (int k = 0; k < kBbsKindCount; ++k) {
    SCOPED_TRACE(k);
    // A directory of its own for each kind, so that no database left by the kind before can be
    // read by mistake. Drive C: still points to the fixture's board_, which is why files are
    // opened by native path here and the C: paths are just compared as text.
    TempDir board;
    std::string error;
    ASSERT_TRUE(MakeDemoBoard(board.path(), static_cast<BbsKind>(k), AssetDir(), &error)) << error;
    AreaList list;
    list.Create(static_cast<BbsKind>(k), board / "BBS");
    list.ReadAll();
    EXPECT_EQ(list.AreaCount(), 12);
    EXPECT_EQ(list.AreaPath(11), "C:\\FILES\\SYSOP\\");

    SetupRecord record;
    KeyDefinitionTable table;
    ASSERT_TRUE(LoadSetupFile(board / "KALMO.CTL", false, &record, &table));
    EXPECT_EQ(record.Number(Setting::BbsSystem), k);
    EXPECT_EQ(record.Text(Setting::PathToBbsFiles), "C:\\BBS\\");
    EXPECT_EQ(record.Text(Setting::TotalListName), "C:\\LISTS\\ALLFILES.TXT");
    EXPECT_EQ(record.Text(Setting::NameOfLogfile), "C:\\LISTS\\KALMO.LOG");
    EXPECT_EQ(record.Text(Setting::TemporaryDir), "C:\\TEMP\\");
  }
}

TEST_F(MakeBoard, SyntheticBoardHasEveryFileAndLine) {
  std::string error;
  ASSERT_TRUE(MakeSyntheticBoard(board_.path(), BbsKind::Maximus, 3, 60, &error)) << error;
  AreaList list;
  ReadBoard(BbsKind::Maximus, &list);
  ASSERT_EQ(list.AreaCount(), 3);
  // Area directories are numbered from 1 while the list counts from 0, so A0000002 is the area at
  // index 1.
  const fs::path area = fs::path(board_.path()) / "FILES" / "A0000002";
  EXPECT_EQ(list.AreaPath(1), "C:\\FILES\\A0000002\\");
  const std::string filesBbs = ReadFile((area / "FILES.BBS").string());
  int files = 0;
  for (const auto& entry : fs::directory_iterator(area)) {
    // The listing itself lies in the same directory and must not count as one of the 60 files.
    if (entry.path().filename() == "FILES.BBS") continue;
    ++files;
    EXPECT_GE(entry.file_size(), 1u);
    EXPECT_LE(DaysOld(entry.path()), 366);
    // The CR LF before and the two blanks after make this a match of the whole name at the start
    // of a line, so a name that is part of a longer one does not pass.
    EXPECT_NE(filesBbs.find("\r\n" + entry.path().filename().string() + "  "), std::string::npos);
  }
  EXPECT_EQ(files, 60);
  for (const char* part : {"\r\n@ ", "\r\n- ", "\r\n > ", "\r\n                               with"}) {
    EXPECT_NE(filesBbs.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace kalmo
