// Members taken out of archives by the real unpackers (kalmo-unpack of the build, arj) and shown
// through RunAndView: the demo board's archives of every format that unpacks here, KMBAT.BAT
// with hostile values, the built-in viewers, the target directory ("Temporary DIR" or a
// "$KM$.TMP" made for the run) and member names that try to leave it or run something.
#include "inspect/member_extraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "inspect/run_and_view.h"
#include "platform/text.h"
#include "tests/archives/archive_test_support.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "toolkit/keys.h"

namespace kalmo {
namespace {

namespace fs = std::filesystem;
using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

const std::string kReadMe = "UNPACK.EXE stand-in: a tiny demo program description.\r\nRun it with /? for help.\r\n";
constexpr const char* kHostileArea = "Bob's ; $(touch PWNED) `touch PWNED` tools";

// Every file below a directory, relative to it.
std::vector<std::string> FilesBelow(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    files.push_back(fs::relative(entry.path(), dir).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class MemberExtractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("KALMO_HOME", home.c_str(), 1);
    testing::MakeDirs(home);
    testing::MakeDirs(seen);
    testing::MakeDirs(area);
    t.setup.SetText(Setting::TemporaryDir, "");
    context.meta.areaPath = seen;  // ~C: where the viewers below copy what they were given
    context.meta.areaName = kHostileArea;
    context.takeProgramLines = [this] { ++takes; };
    t.backend.RecordScreens(true);
  }
  void TearDown() override { unsetenv("KALMO_HOME"); }

  // An archive of the demo board (or of the reader fixtures) in the area, as the viewer hands
  // one of its members over.
  ArchiveMember Member(ArchiveKind kind, const std::string& asset, const std::string& name) {
    const std::string source = FileExists(testing::SourceDir() + "tools/demo-assets/" + asset)
                                   ? testing::SourceDir() + "tools/demo-assets/" + asset
                                   : testing::ArchiveFixture(asset);
    WriteFile(area + asset, ReadFile(source));
    return {kind, area + asset, area, name, ""};
  }
  void View(const ArchiveMember& member) { ViewArchiveMember(t.ui, member, context); }

  bool ShowedOnScreen(const std::string& text) const {
    for (const toolkit::Screen& s : t.backend.Screens()) {
      for (int row = 1; row <= s.Rows(); ++row)
        if (s.RowText(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool AnyPwned() const {
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
      if (entry.path().filename() == "PWNED") return true;
    return FileExists("PWNED");
  }

  TempDir dir;
  const std::string home = dir / "HOME/";
  const std::string seen = dir / "SEEN/";
  const std::string area = dir / "FILES/AREA/";
  testing::TestApp t;
  testing::SystemUnpackers unpackers{&t.setup};
  ViewContext context;
  int takes = 0;
};

// Each format with an unpacker here: the member is extracted into "$KM$.TMP" beside the archive
// and reaches the external text viewer as one argument; afterwards the area holds the archive
// alone again and KMBAT.BAT is gone.
TEST_F(MemberExtractionTest, ATextMemberOfEveryFormatReachesTheTextViewer) {
  t.setup.SetText(Setting::TextFileViewer, "cp ~N ~C");
  const std::pair<ArchiveKind, const char*> archives[] = {
      {ArchiveKind::Zip, "DEMOUTIL.ZIP"}, {ArchiveKind::Arj, "DEMOTOOL.ARJ"}, {ArchiveKind::Lzh, "DEMOTOOL.LZH"},
      {ArchiveKind::Lzh, "OLDDOS.LZH"},   {ArchiveKind::ArcPak, "DEMOTOOL.ARC"}, {ArchiveKind::Zoo, "DEMOTOOL.ZOO"},
  };
  for (const auto& [kind, archive] : archives) {
    SCOPED_TRACE(archive);
    fs::remove(seen + "READ.ME");
    View(Member(kind, archive, "READ.ME"));
    EXPECT_EQ(ReadFile(seen + "READ.ME"), kReadMe);
    EXPECT_EQ(FilesBelow(area), std::vector<std::string>{archive}) << "the made $KM$.TMP is gone";
    fs::remove(area + archive);
    EXPECT_TRUE(fs::is_empty(home)) << "KMBAT.BAT is deleted";
  }
  EXPECT_EQ(takes, 6) << "IMPORT.KLM is looked for after every run";
  EXPECT_FALSE(ShowedOnScreen("Press any key")) << "a run that worked does not wait";
}

// KMBAT.BAT: the script's first line, the command, and the viewer's line with every meta value
// shell-quoted, so that the hostile area name and member name run nothing.
TEST_F(MemberExtractionTest, TheBatchFileQuotesEveryValue) {
  const std::string command = "kalmo-unpack zip '/a/T.ZIP' '/t/' '$(touch PWNED);x.TXT'";
  EXPECT_EQ(BatchFileText(command, "less '/t/x'"), "#!/bin/sh\n" + command + "\nless '/t/x'\n");
  EXPECT_EQ(BatchFileText("", "less '/t/x'"), "#!/bin/sh\necho '* Type EXIT to return to KALMO'\n\nless '/t/x'\n");

  // The batch file as it ran, copied by the viewer itself ($0 is the script).
  t.setup.SetText(Setting::TextFileViewer, "cp \"$0\" ~CB; cp ~N ~C; echo ~A ~F");
  View(Member(ArchiveKind::Zip, "hostile.zip", "$(touch PWNED);x.TXT"));
  // The member goes to a private directory of a new name in the target, made for the run.
  const std::string batch = ReadFile(seen + "B");
  const size_t privateAt = batch.find("$KM$.TMP/.kalmo-");
  ASSERT_NE(privateAt, std::string::npos) << batch;
  const std::string target = area + batch.substr(privateAt, 23);
  EXPECT_EQ(batch,
            "#!/bin/sh\n"
            "kalmo-unpack zip '" + area + "hostile.zip' '" + target + "' '$(touch PWNED);x.TXT'\n"
            "cp \"$0\" '" + seen + "'B; cp '" + target + "$(touch PWNED);x.TXT' '" + seen + "'; "
            "echo 'Bob'\\''s ; $(touch PWNED) `touch PWNED` tools' '$(touch PWNED);x.TXT'\n");
  EXPECT_EQ(ReadFile(seen + "$(touch PWNED);x.TXT"), "shell\r\n");
  EXPECT_FALSE(AnyPwned());
}

// Names that climb out of the target: the unpackers put the file into the target all the same
// (kalmo hands over the name without its directory), never beside or above it.
TEST_F(MemberExtractionTest, AMemberThatClimbsOutOfItsDirectoryStaysInTheTarget) {
  t.setup.SetText(Setting::TextFileViewer, "cp ~N ~C");
  t.setup.SetText(Setting::TemporaryDir, dir / "deep/er/TEMP/");
  testing::MakeDirs(dir / "deep/er/TEMP");
  for (const auto& [kind, archive] : {std::pair{ArchiveKind::Zip, "hostile.zip"}, std::pair{ArchiveKind::Lzh, "hostile.lzh"}}) {
    SCOPED_TRACE(archive);
    View(Member(kind, archive, "EVIL.TXT"));
    EXPECT_EQ(ReadFile(seen + "EVIL.TXT"), "evil\r\n");
    fs::remove(seen + "EVIL.TXT");
    EXPECT_EQ(FilesBelow(dir / "deep"), (std::vector<std::string>{"er", "er/TEMP"}));
  }
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    EXPECT_NE(entry.path().filename(), "EVIL.TXT") << entry.path();
}

// "Temporary DIR" is used as it is, and nothing but the member is removed from it afterwards. A
// "$KM$.TMP" that was there before is kept too.
TEST_F(MemberExtractionTest, OnlyWhatTheRunMadeIsRemoved) {
  t.setup.SetText(Setting::TextFileViewer, "cp ~N ~C");
  t.setup.SetText(Setting::TemporaryDir, dir / "TEMP");
  WriteFile(dir / "TEMP/HURLTMP.KLM", "kept");
  View(Member(ArchiveKind::Arj, "DEMOTOOL.ARJ", "READ.ME"));
  EXPECT_EQ(ReadFile(seen + "READ.ME"), kReadMe);
  EXPECT_EQ(FilesBelow(dir / "TEMP"), std::vector<std::string>{"HURLTMP.KLM"});

  t.setup.SetText(Setting::TemporaryDir, "");
  WriteFile(area + "$KM$.TMP/MINE.TXT", "mine");
  View(Member(ArchiveKind::Zip, "DEMOUTIL.ZIP", "READ.ME"));
  EXPECT_EQ(ReadFile(seen + "READ.ME"), kReadMe);
  EXPECT_EQ(FilesBelow(area), (std::vector<std::string>{"$KM$.TMP", "$KM$.TMP/MINE.TXT", "DEMOTOOL.ARJ", "DEMOUTIL.ZIP"}));
}

// Without external viewers a screen file goes to the ANSI viewer and a program to the hex
// viewer; any other file is extracted and shown nowhere.
TEST_F(MemberExtractionTest, WithoutExternalViewersTheBuiltInViewersShowScreensAndPrograms) {
  t.backend.QueueKey(toolkit::kKeyEnter);  // "Press any key to continue." under the screen
  View(Member(ArchiveKind::Zip, "DEMOUTIL.ZIP", "LOGO.ANS"));
  EXPECT_TRUE(ShowedOnScreen("a screen from inside the archive")) << t.Dump();

  t.backend.QueueKey(toolkit::kKeyEsc);
  View(Member(ArchiveKind::Zip, "hostile.zip", "PROG.EXE"));
  EXPECT_TRUE(ShowedOnScreen("0000:0000   4D 5A 90 90")) << t.Dump();

  const size_t before = t.backend.Screens().size();
  View(Member(ArchiveKind::Lzh, "DEMOTOOL.LZH", "READ.ME"));
  const std::vector<toolkit::Screen>& screens = t.backend.Screens();
  for (size_t i = before; i < screens.size(); ++i) {
    EXPECT_EQ(platform::Trim(screens[i].RowText(25)), "") << "nothing is shown and nothing waits";
  }
  EXPECT_EQ(FilesBelow(area), (std::vector<std::string>{"DEMOTOOL.LZH", "DEMOUTIL.ZIP", "hostile.zip"}));
}

// An unpacker that fails (none for HYP here) leaves its words on the screen until a key, and a
// file of the member's name left in "Temporary DIR" by an earlier run is neither shown in its
// place nor touched (the member goes to a private directory); a kind without an unpacker set runs
// nothing.
TEST_F(MemberExtractionTest, AFailedExtractionWaitsAndABlankUnpackerRunsNothing) {
  t.setup.SetText(Setting::TextFileViewer, "cp ~N ~C");
  t.setup.SetText(Setting::TemporaryDir, dir / "TEMP");
  WriteFile(dir / "TEMP/READ.ME", "stale");
  t.backend.QueueKey(toolkit::kKeyEnter);
  View(Member(ArchiveKind::Hyp, "DEMOTOOL.HYP", "READ.ME"));
  EXPECT_TRUE(ShowedOnScreen("Press any key to continue."));
  EXPECT_FALSE(FileExists(seen + "READ.ME"));
  EXPECT_EQ(FilesBelow(dir / "TEMP"), std::vector<std::string>{"READ.ME"});
  EXPECT_EQ(ReadFile(dir / "TEMP/READ.ME"), "stale");
  EXPECT_EQ(t.backend.Suspends(), 1);

  t.setup.SetText(Setting::SqzUnpacker, " ");
  View(Member(ArchiveKind::Sqz, "DEMOTOOL.SQZ", "READ.ME"));
  EXPECT_EQ(t.backend.Suspends(), 1) << "nothing ran";
  EXPECT_EQ(FilesBelow(area), (std::vector<std::string>{"DEMOTOOL.HYP", "DEMOTOOL.SQZ"}));
}

// KMBAT.BAT that cannot be written: the command runs alone and the built-in viewers stand in
// (which have none for a text file).
TEST_F(MemberExtractionTest, WithoutABatchFileTheCommandRunsAlone) {
  t.setup.SetText(Setting::TextFileViewer, "cp ~N ~C");
  setenv("KALMO_HOME", (dir / "NOT/THERE/").c_str(), 1);
  View(Member(ArchiveKind::Zip, "DEMOUTIL.ZIP", "READ.ME"));
  EXPECT_FALSE(FileExists(seen + "READ.ME"));
  EXPECT_EQ(FilesBelow(area), std::vector<std::string>{"DEMOUTIL.ZIP"});
}

}  // namespace
}  // namespace kalmo
