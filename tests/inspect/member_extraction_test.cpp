// Members taken out of archives by the real unpackers (kalmo-unpack of the build, arj) and shown
// through RunAndView: the demo board's archives of every format that unpacks here, KMBAT.BAT
// with hostile values, the built-in viewers, the target directory ("Temporary DIR" or a
// "$KM$.TMP" made for the run), member names that try to leave it or run something, and the
// unpackers out of sight: their output never reaches the terminal and is shown on a failure.
#include "inspect/member_extraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "inspect/run_and_view.h"
#include "inspect/unpacker_run.h"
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

// KMBAT.BAT: the script's first line and the viewer's line with every meta value shell-quoted,
// so that the hostile area name and member name run nothing; the unpacker ran before it.
TEST_F(MemberExtractionTest, TheBatchFileQuotesEveryValue) {
  EXPECT_EQ(BatchFileText("less '/t/x'"), "#!/bin/sh\nless '/t/x'\n");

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

// Without external viewers a screen file goes to the ANSI viewer, a program to the hex viewer
// and any other file to kalmo's text viewer. The unpackers run out of sight: the terminal is
// never handed over, so nothing they print is left on it.
TEST_F(MemberExtractionTest, WithoutExternalViewersTheBuiltInViewersShowEveryMember) {
  t.backend.QueueKey(toolkit::kKeyEnter);  // "Press any key to continue." under the screen
  View(Member(ArchiveKind::Zip, "DEMOUTIL.ZIP", "LOGO.ANS"));
  EXPECT_TRUE(ShowedOnScreen("a screen from inside the archive")) << t.Dump();

  t.backend.QueueKey(toolkit::kKeyEsc);
  View(Member(ArchiveKind::Zip, "hostile.zip", "PROG.EXE"));
  EXPECT_TRUE(ShowedOnScreen("0000:0000   4D 5A 90 90")) << t.Dump();

  for (const auto& [kind, archive] : {std::pair{ArchiveKind::Lzh, "DEMOTOOL.LZH"}, std::pair{ArchiveKind::Arj, "DEMOTOOL.ARJ"}}) {
    SCOPED_TRACE(archive);
    t.backend.QueueKey(toolkit::kKeyEsc);
    View(Member(kind, archive, "READ.ME"));
    const toolkit::Screen& pager = t.backend.Screens().back();
    EXPECT_EQ(pager.Text(1, 1, 53), "UNPACK.EXE stand-in: a tiny demo program description.") << t.Dump();
    EXPECT_EQ(pager.Text(1, 2, 23), "Run it with /? for help");
    EXPECT_EQ(pager.Text(1, 25, 8), " READ.ME");
    EXPECT_EQ(pager.AttrAt(1, 1), t.ui.Colour(Colour::EditScreen));
  }
  EXPECT_EQ(t.backend.Suspends(), 0) << "no unpacker had the terminal";
  EXPECT_FALSE(ShowedOnScreen("Extracting")) << "what arj printed is not on the screen";
  EXPECT_EQ(FilesBelow(area), (std::vector<std::string>{"DEMOTOOL.ARJ", "DEMOTOOL.LZH", "DEMOUTIL.ZIP", "hostile.zip"}));
  EXPECT_TRUE(FilesBelow(home).empty()) << "the output file is gone";
}

// An unpacker that fails (none for HYP here) is shown with what it said, in a window until a key;
// a file of the member's name left in "Temporary DIR" by an earlier run is neither shown in its
// place nor touched (the member goes to a private directory); a kind without an unpacker set runs
// nothing and names the setting.
TEST_F(MemberExtractionTest, AFailedExtractionShowsWhatTheUnpackerSaidAndABlankUnpackerIsNamed) {
  t.setup.SetText(Setting::TextFileViewer, "cp ~N ~C");
  t.setup.SetText(Setting::TemporaryDir, dir / "TEMP");
  WriteFile(dir / "TEMP/READ.ME", "stale");
  t.backend.QueueKey(toolkit::kKeyEnter);
  View(Member(ArchiveKind::Hyp, "DEMOTOOL.HYP", "READ.ME"));
  EXPECT_TRUE(ShowedOnScreen("\"READ.ME\" could not be unpacked."));
  EXPECT_TRUE(ShowedOnScreen("The unpacker said:"));
  EXPECT_TRUE(ShowedOnScreen("kalmo-unpack: no HYP unpacker is installed on this system")) << t.Dump();
  EXPECT_TRUE(ShowedOnScreen("Press any key to continue."));
  EXPECT_EQ(t.backend.PendingInput(), 0u) << "the window waited for the key";
  EXPECT_FALSE(FileExists(seen + "READ.ME"));
  EXPECT_EQ(FilesBelow(dir / "TEMP"), std::vector<std::string>{"READ.ME"}) << "the output file is gone";
  EXPECT_EQ(ReadFile(dir / "TEMP/READ.ME"), "stale");
  EXPECT_EQ(t.backend.Suspends(), 0) << "the unpacker never had the terminal";

  t.setup.SetText(Setting::SqzUnpacker, " ");
  t.backend.ClearTones();
  View(Member(ArchiveKind::Sqz, "DEMOTOOL.SQZ", "READ.ME"));
  EXPECT_TRUE(ShowedOnScreen("\"SQZ unpacker\" is blank in the settings."));
  EXPECT_TRUE(ShowedOnScreen("Fill it in with kalset, under Xternal Support."));
  EXPECT_FALSE(t.backend.Tones().empty());
  EXPECT_EQ(FilesBelow(area), (std::vector<std::string>{"DEMOTOOL.HYP", "DEMOTOOL.SQZ"}));
}

// KMBAT.BAT that cannot be written: the built-in viewer stands in for the external one.
TEST_F(MemberExtractionTest, WithoutABatchFileTheBuiltInViewerStandsIn) {
  t.setup.SetText(Setting::TextFileViewer, "cp ~N ~C");
  setenv("KALMO_HOME", (dir / "NOT/THERE/").c_str(), 1);
  View(Member(ArchiveKind::Zip, "DEMOUTIL.ZIP", "READ.ME"));
  EXPECT_FALSE(FileExists(seen + "READ.ME"));
  EXPECT_EQ(t.backend.Screens().back().Text(1, 1, 10), "UNPACK.EXE") << t.Dump();
  EXPECT_EQ(FilesBelow(area), std::vector<std::string>{"DEMOUTIL.ZIP"});
}

// The output as the terminal would have left it: progress counters written over, backspaces,
// colours and other control bytes dropped, blank lines around it left out.
TEST(UnpackerOutput, LinesAsATerminalLeavesThem) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"Archive:  /a/T.ZIP\n  inflating: /t/READ.ME  \n", {"Archive:  /a/T.ZIP", "  inflating: /t/READ.ME"}},
      {"ARJ32 v 3.10\r\nExtracting FILE_ID.DIZ   10%\b\b\b\b OK  \r\n", {"ARJ32 v 3.10", "Extracting FILE_ID.DIZ   OK"}},
      {"Extracting  10%\rExtracting  OK \n", {"Extracting  OK"}},
      {"longer text\rshort\n", {"shortr text"}},  // what is not written over stays
      {"\x1b[1;31mError\x1b[0m: no\tway\x07\n", {"Error: no       way"}},
      {"\n\n  \nlast\n\n", {"last"}},
      {"no line end", {"no line end"}},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputLines(c.bytes), c.lines) << c.bytes;
  std::string many;
  for (int i = 1; i <= 250; ++i) many += "line " + std::to_string(i) + "\n";
  const std::vector<std::string> kept = OutputLines(many);
  ASSERT_EQ(kept.size(), kUnpackerOutputLines);
  EXPECT_EQ(kept.front(), "line 51");
  EXPECT_EQ(kept.back(), "line 250");
}

}  // namespace
}  // namespace kalmo
