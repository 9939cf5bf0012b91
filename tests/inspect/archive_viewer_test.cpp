// The internal archive viewer on the headless screen: the list window and its lines, the cap
// of 300 lines, the messages, pictures through the same command, and what Return hands over.
#include "inspect/archive_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "settings/date_format.h"
#include "settings/setup_record.h"
#include "tests/archives/archive_test_support.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "toolkit/keys.h"

namespace kalmo {
namespace {

using testing::ArchiveFixture;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
using toolkit::Screen;

constexpr platform::DosStamp k2001 = 0x2A4320A3;
const std::string kHint = "Direction Keys to Change Location - Esc to End - Return to look at file";

class ArchiveViewerTest : public ::testing::Test {
 protected:
  ArchiveViewerTest() {
    t.setup.SetNumber(Setting::DateStyle, 0);
    t.backend.RecordScreens(true);
  }

  void Copy(const std::string& fixture, const std::string& as) { WriteFile(dir / as, ReadFile(ArchiveFixture(fixture))); }

  // Views dir + name, remembering every member that Return hands over.
  void View(const std::string& name) {
    ViewArchive(t.ui, dir.path(), name, [this](Ui&, const ArchiveMember& member) { handed.push_back(member); });
  }

  // The first screen shown while a key was awaited that holds text in row.
  const Screen* ScreenWith(int row, const std::string& text) const {
    for (const Screen& s : t.backend.Screens()) {
      if (s.RowText(row).find(text) != std::string::npos) return &s;
    }
    return nullptr;
  }

  uint8_t Colour(kalmo::Colour c) const { return t.setup.GetColour(c); }

  TempDir dir;
  testing::TestApp t;
  std::vector<ArchiveMember> handed;
};

TEST_F(ArchiveViewerTest, ListsTheFilesOfAnArchive) {
  Copy("t.arj", "TOOLS.ARJ");
  t.backend.QueueKey(toolkit::kKeyEsc);
  View("TOOLS.ARJ   ");

  const Screen* s = ScreenWith(25, kHint);
  ASSERT_NE(s, nullptr) << t.Dump();
  EXPECT_EQ(s->Text(8, 3, 50),
            "\xB4 Name \xC3\xC4\xC4\xB4 Size \xC3\xC4\xC4\xB4 Date \xC3\xC4\xC4\xC4\xC4\xB4 Path \xC3" + std::string(10, '\xC4'));
  // The main header of the archive is no file and has no line.
  EXPECT_EQ(s->Text(8, 4, 62), platform::PadRight(" a.txt              13   02-03-01   ", 62));
  EXPECT_EQ(s->Text(8, 5, 62), platform::PadRight(" b.txt              31   02-03-01   ", 62));
  EXPECT_EQ(s->Text(8, 6, 62), platform::PadRight(" c.txt              16   02-03-01   sub\\", 62));
  EXPECT_EQ(s->Text(8, 7, 62), std::string(62, ' '));
  EXPECT_EQ(s->Text(4, 25, static_cast<int>(kHint.size())), kHint);
  EXPECT_EQ(s->AttrAt(8, 4), Colour(Colour::MenuSelectBar));
  EXPECT_EQ(s->AttrAt(8, 5), Colour(Colour::MenuNormal));
  EXPECT_EQ(s->AttrAt(7, 3), Colour(Colour::MenuBorder));
  EXPECT_EQ(s->AttrAt(7, 23), Colour(Colour::MenuBorder)) << "the window reaches two rows above the bottom";
  EXPECT_EQ(t.Text(8, 4, 6), "      ") << "the window is gone after Esc";
  EXPECT_TRUE(handed.empty());
}

TEST_F(ArchiveViewerTest, ShowsAtMost300Files) {
  Copy("many.zip", "MANY.ZIP");
  const std::vector<ArchiveEntry> all = testing::ListFile(dir / "MANY.ZIP").entries;
  ASSERT_EQ(all.size(), 301u);
  t.backend.QueueKeys({'x', toolkit::kKeyEnd, toolkit::kKeyEnter, toolkit::kKeyEsc});
  View("MANY.ZIP");

  const Screen* message = ScreenWith(7, "More than 300");
  ASSERT_NE(message, nullptr) << t.Dump();
  EXPECT_EQ(message->Text(11, 7, 37), " More than 300 files in this archive!");
  EXPECT_EQ(message->Text(27, 25, 26), "Press any key to continue.");
  // Below the message, the lines as they were read: the 300th at the bottom of the window.
  EXPECT_EQ(message->Text(8, 22, 15), " " + platform::PadRight(all[299].Name, 14));
  EXPECT_EQ(message->Text(8, 4, 15), " " + platform::PadRight(all[281].Name, 14));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].name, all[299].Name) << "End reaches the 300th file, not the 301st";
}

TEST_F(ArchiveViewerTest, SaysWhenAFileIsNoArchiveOrCannotBeOpened) {
  WriteFile(dir / "README.TXT", "Just text.\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // inside rows 1-3 of the message window
  } cases[] = {
      {"README.TXT", {"File is NOT Compressed!", "\"" + dir.path() + "README.TXT\"", ""}},
      {"GONE.ZIP", {"File open error!", "\"" + dir.path() + "GONE.ZIP\"", "DOS Error : 2 (file not found)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.backend.QueueKey('x');
    View(c.name);
    const Screen& s = t.backend.Screens().back();  // waiting for the key
    EXPECT_EQ(s.Text(27, 25, 26), "Press any key to continue.");
    for (int row = 0; row < 3; ++row) {
      const std::string& text = c.rows[static_cast<size_t>(row)];
      const size_t left = (63 - text.size()) / 2;  // centred inside columns 9-71
      EXPECT_EQ(s.Text(9, 7 + row, 63), std::string(left, ' ') + text + std::string(63 - left - text.size(), ' '));
    }
    EXPECT_EQ(t.backend.PendingInput(), 0u);
  }
}

// Nothing to list: no window at all, and no key is waited for.
TEST_F(ArchiveViewerTest, AnArchiveWithoutFilesShowsNothing) {
  Copy("dashlz.txt", "NOTES.TXT");  // holds "-lz": taken as LZH, without a readable header
  WriteFile(dir / "EMPTY.ARJ", testing::ArjHeader("EMPTY.ARJ", 2, k2001, "") + testing::Le16Bytes(0xEA60) +
                                   testing::Le16Bytes(0));
  t.backend.QueueKey('x');
  for (const char* name : {"NOTES.TXT", "EMPTY.ARJ", "   "}) {
    View(name);
    EXPECT_EQ(t.backend.PendingInput(), 1u) << name;
    EXPECT_EQ(t.Row(3), std::string(80, ' ')) << name;
  }
}

TEST_F(ArchiveViewerTest, PicturesGetThePictureWindow) {
  WriteFile(dir / "PICTURE.GIF", ReadFile(testing::SourceDir() + "tests/inspect/data/sixteen89.gif"));
  t.backend.QueueKey('x');
  View("PICTURE.GIF");
  const Screen* s = ScreenWith(11, " Resolution ");
  ASSERT_NE(s, nullptr) << t.Dump();
  EXPECT_NE(s->RowText(13).find("X = 64  Y=48  C=16"), std::string::npos);
}

// Return hands the chosen member over and the list comes back on the same line. Member names
// are outside input: one that could leave the extraction directory is never handed over.
TEST_F(ArchiveViewerTest, ReturnHandsOverPlainMemberNamesOnly) {
  WriteFile(dir / "MIXED.ZIP", testing::ZipMember("GOOD.TXT", "good", k2001) +
                                   testing::ZipMember("docs/$(touch x)", "shell", k2001) +
                                   testing::ZipMember("a/..", "", k2001) +
                                   testing::ZipMember("C:EVIL.TXT", "evil", k2001) +
                                   testing::ZipMember("-d", "a switch to the unpacker", k2001));
  t.backend.QueueKeys({toolkit::kKeyDown, toolkit::kKeyEnter, toolkit::kKeyEnter, toolkit::kKeyDown,
                        toolkit::kKeyEnter, toolkit::kKeyDown, toolkit::kKeyEnter, toolkit::kKeyDown,
                        toolkit::kKeyEnter, toolkit::kKeyEsc});
  View("MIXED.ZIP");

  ASSERT_EQ(handed.size(), 2u);
  for (const ArchiveMember& m : handed) {
    EXPECT_EQ(m.kind, ArchiveKind::Zip);
    EXPECT_EQ(m.archivePath, dir / "MIXED.ZIP");
    EXPECT_EQ(m.directory, dir.path());
    EXPECT_EQ(m.name, "$(touch x)");
    EXPECT_EQ(m.path, "docs\\");
  }
  EXPECT_EQ(t.backend.Tones().size(), 12u) << "the invalid-key sound for '..', 'C:EVIL.TXT' and '-d'";
}

}  // namespace
}  // namespace kalmo
