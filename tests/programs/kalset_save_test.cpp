// Saving in kalset: the exact KALMO.CTL after a scripted session, files written by another
// writer coming back byte for byte, short records, a settings directory that refuses the save,
// and areafile.klm beside the settings once the area list was read.
#include "setup/kalset_save.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "areadb/area_inclusion.h"
#include "setup/kalset_area_list.h"
#include "tests/programs/kalset_session.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::WriteFile;
using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyF2;
using toolkit::kKeyHome;
constexpr toolkit::KeyCode kKeyCtrlY = 0x1519;

// Low byte first, as the settings file stores its numbers: 2868 is 0x0B34 and becomes 34 0B. Int32
// builds on this and puts the low word first.
std::string Word(uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }
std::string Int32(uint32_t value) { return Word(static_cast<uint16_t>(value)) + Word(static_cast<uint16_t>(value >> 16)); }
// Gives the 47 bytes in front of the record: 21 of magic (a length byte of 16, the 16 characters,
// four zeros), 2 + 2 + 4 + 4 for the numbers and 14 zeros. The offsets in the tests below, such as
// 47 + 134, count from this length. keyBlock and keyEnd are positions in the whole file, not in
// the record.
std::string Header(uint16_t version, uint16_t recordSize, uint32_t keyBlock, uint32_t keyEnd) {
  std::string magic(21, '\0');
  magic[0] = 16;
  magic.replace(1, 16, "Kalmo setup file");
  return magic + Word(version) + Word(recordSize) + Int32(keyBlock) + Int32(keyEnd) + std::string(14, '\0');
}
// The key block is 394 bytes long: the word 2, a title of 26 bytes (length byte 25 and its
// characters) and 366 bytes of encoded keys. A caller's keyEnd has to be keyBlock plus that sum.
std::string KeyBlock(const KeyDefinitionTable& table) {
  std::string title(26, '\0');
  title[0] = 25;
  title.replace(1, 25, "Kalmo Keyboard definition");
  const KeyTableBytes bytes = EncodeKeyTable(table);
  return Word(2) + title + std::string(bytes.begin(), bytes.end());
}

using KalsetSaveTest = testing::KalsetSessionTest;

// The golden file was written by this session once and checked field by field against the
// layout of the settings file; set KALMO_UPDATE_GOLDEN=1 to write it again.
TEST_F(KalsetSaveTest, ScriptedSessionWritesTheGoldenSettingsFile) {
  // The path is typed in lower case without a closing backslash, and the file must hold "C:\BBS\".
  // Home and Ctrl-Y come before the typing. The last two keys are "Save Setup" and then "Exit
  // Setup", which leaves without a question because nothing is unsaved by then.
  RunSession({Char('b'), kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyF2,  // RemoteAccess 1.1x
              Char('g'), kKeyHome, kKeyCtrlY, Char('c'), Char(':'), Char('\\'), Char('b'), Char('b'), Char('s'),
              kKeyDown, kKeyDown, kKeyDown, kKeyDown, Char('2'), kKeyF2,              // Path, Date Style 2
              Char('l'), Char('a'), Char('l'), Char('l'), Char('.'), Char('t'), Char('x'), Char('t'), kKeyF2,
              Char('t'), Char('k'), kKeyF2,                                           // Keep *.bak off
              Char('f'), Char('f'), Char('i'), Char('l'), Char('e'), Char('_'), Char('i'), Char('d'), kKeyF2,
              Char('s'), Char('e')});
  const std::string saved = ReadFile(SettingsFile());
  const std::string golden = testing::SourceDir() + "tests/programs/golden/KALMO.CTL";
  // In an updating run the golden file is replaced before it is compared, so the comparison below
  // can't fail; only the size and the single fields still test the session then.
  if (std::getenv("KALMO_UPDATE_GOLDEN") != nullptr) WriteFile(golden, saved);
  // Has to stop the test on a wrong size, since the checks below index far into the string.
  ASSERT_EQ(saved.size(), kSetupFileSize);
  EXPECT_TRUE(saved == ReadFile(golden)) << "KALMO.CTL differs from " << golden;
  // Texts are stored as a length byte and then their characters. The literal is split after \x07
  // because C is a hex digit and would otherwise be read as part of the escape; the same goes for
  // the A and F further down.
  EXPECT_EQ(saved.substr(47 + 0, 8), std::string("\x07" "C:\\BBS\\", 8));
  EXPECT_EQ(saved[47 + 134], 5);
  EXPECT_EQ(saved[47 + 135], 0);
  EXPECT_EQ(saved[47 + 1336], 2);
  EXPECT_EQ(saved.substr(47 + 150, 8), "\x07" "ALL.TXT");
  EXPECT_EQ(saved.substr(47 + 276, 8), "\x07" "FILE_ID");
}

TEST_F(KalsetSaveTest, FileOfAnotherWriterComesBackByteForByteButTheVersionWord) {
  // Bytes behind the texts, carried reserved ranges and odd values: nothing kalset should touch.
  SetupRecord record;
  SetDefaultSetup(&record);
  // Each zero byte becomes a letter chosen by its position, so a save that clears or rebuilds
  // bytes it doesn't understand shows up in the comparison.
  for (size_t i = 0; i < record.bytes.size(); ++i)
    if (record.bytes[i] == 0) record.bytes[i] = static_cast<uint8_t>(0x41 + i % 26);
  // The fill above may have put letters into this number too, so it gets a definite value again.
  record.SetNumber(Setting::BbsSystem, 3);
  record.bytes[0] = 6;  // "Path to BBS files": "D:\RA\" with letters behind it
  KeyDefinitionTable table = DefaultKeyTable();
  // Makes the table differ from the defaults; otherwise a save that wrote default keys would go
  // unnoticed.
  table[3].secondKey = 0;
  // The key block follows the record directly: 47 + 2868 = 2915, and 2915 + 394 = 3309. Version
  // 404 is one below the 405 that the save writes.
  const std::string other = Header(404, 2868, 2915, 3309) + std::string(record.bytes.begin(), record.bytes.end()) +
                            KeyBlock(table);
  WriteFile(SettingsFile(), other);
  RunSession({Char('g'), kKeyDown, kKeyEsc, Char('t'), kKeyEsc,  // looking only
              Char('s'), Char('e')});
  const std::string saved = ReadFile(SettingsFile());
  ASSERT_EQ(saved.size(), other.size());
  // The magic fills bytes 0 to 20 and the version word bytes 21 and 22, so the comparison resumes
  // at 23.
  EXPECT_EQ(saved.substr(0, 21), other.substr(0, 21));
  EXPECT_EQ(saved.substr(21, 2), Word(405));
  EXPECT_TRUE(saved.substr(23) == other.substr(23)) << "only the version word may change";
}

TEST_F(KalsetSaveTest, RecordOfOneHundredBytesIsSavedWholeWithDefaultsBehindIt) {
  SetupRecord record;
  record.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
  record.SetText(Setting::AdoptedFiles, "Adopted");
  // The record stops after 100 bytes, so the key block starts at 47 + 100 = 147 and ends at 147 +
  // 28 + 366 = 541. Texts that lie wholly in front of byte 100 must survive; a text cut by that
  // limit takes its default as a whole.
  const std::string file = Header(405, 100, 147, 147 + 28 + 366) +
                           std::string(record.bytes.begin(), record.bytes.begin() + 100) + KeyBlock(DefaultKeyTable());
  WriteFile(SettingsFile(), file);
  RunSession({Char('s'), Char('e')});
  SetupRecord loaded;
  KeyDefinitionTable table{};
  ASSERT_TRUE(LoadSetupFile(SettingsFile(), false, &loaded, &table));
  EXPECT_EQ(ReadFile(SettingsFile()).size(), kSetupFileSize);
  EXPECT_EQ(loaded.Text(Setting::PathToBbsFiles), "C:\\BBS\\");
  EXPECT_EQ(loaded.Text(Setting::AdoptedFiles), "Adopted");
  EXPECT_EQ(loaded.Text(Setting::AdoptedGifFiles), "[00]") << "82..122 lie past byte 100";
  EXPECT_EQ(loaded.Text(Setting::NameOfSwapfile), "KALMO.SWP");
  EXPECT_EQ(loaded.Number(Setting::DaysForNewsList), 30);
  EXPECT_EQ(loaded.GetColour(Colour::MenuSelectBar), 0x4F);
  EXPECT_EQ(table, DefaultKeyTable());
}

TEST_F(KalsetSaveTest, ARefusedSaveKeepsTheOldFileAndTheChangesInMemory) {
  // Puts a good file on the disk first, so that each refused save has something it could spoil.
  ASSERT_TRUE(SaveKalsetSetup(state));
  const std::string before = ReadFile(SettingsFile());
  state.live.SetText(Setting::TotalListName, "CHANGED.TXT");
  const struct {
    platform::FileOp op;
    platform::DosError error;
  } faults[] = {{platform::FileOp::Create, platform::kDosAccessDenied},  // a read-only directory
                {platform::FileOp::Write, platform::kDosDiskFull}};     // a full disk
  for (const auto& fault : faults) {
    // Tones add up over the rounds; without clearing them the second round would count two bells.
    backend.ClearTones();
    platform::InjectFault({fault.op, "KALMO", 0, -1, fault.error});
    EXPECT_FALSE(SaveKalsetSetup(state));
    // The faults must be gone before the next round and before the save after the loop, which has
    // to succeed.
    platform::ClearFaults();
    EXPECT_EQ(ReadFile(SettingsFile()), before);
    EXPECT_EQ(state.live.Text(Setting::TotalListName), "CHANGED.TXT");
    EXPECT_TRUE(state.UnsavedChanges());
    EXPECT_EQ(backend.Tones().size(), 1u) << "the bell";
    EXPECT_NE(Row(25).find("Couldn't save file : " + SettingsFile()), std::string::npos) << Row(25);
    EXPECT_EQ(backend.Delays().back(), 1000);
  }
  // The change was kept through both failures, so the same state can simply be saved again, and
  // only this success ends the unsaved state.
  EXPECT_TRUE(SaveKalsetSetup(state));
  EXPECT_FALSE(state.UnsavedChanges());
  EXPECT_NE(Row(25).find("Saving Setup File : " + SettingsFile()), std::string::npos);
}

TEST_F(KalsetSaveTest, AreaInclusionFileIsReadWithTheAreasAndWrittenBesideTheSettings) {
  const std::string bbs = dir / "bbs";
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess1, bbs,
                                {{"Utilities", "C:\\FILES\\UTIL\\"}, {"Games", "C:\\FILES\\GAMES\\"},
                                 {"Pictures", "C:\\FILES\\GIF\\"}}));
  state.live.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
  state.live.SetText(Setting::PathToBbsFiles, bbs + "/");
  // Area numbers in the file count from 1, indexes in memory from 0: this line sets the flags of
  // index 1. It names one area of three and has its number at the left edge, and both must be
  // accepted.
  WriteFile(dir / "areafile.klm", "2         =L F \r\n");
  ASSERT_TRUE(EnsureKalsetAreaList(state));
  ASSERT_EQ(state.areas.AreaCount(), 3);
  EXPECT_TRUE(state.areas.GetListFlag(1));
  EXPECT_TRUE(state.areas.GetDirListFlag(1));
  state.areas.ToggleListFlag(0);
  state.areas.TogglePasswordFlag(2);
  ASSERT_TRUE(SaveKalsetSetup(state));
  EXPECT_EQ(ReadFile(dir / "areafile.klm"), "  1       =L   \r\n  2       =L F \r\n  3       = P  \r\n");

  state.live.SetText(Setting::PathToBbsFiles, dir / "nothing/");
  // The list read from the old path is dropped, so the next call has to read again and meets the
  // directory that doesn't exist.
  ReleaseKalsetAreaList(state);
  // Recording starts before the failing call, because the checks below look for the error window
  // among the recorded screens.
  backend.RecordScreens(true);
  EXPECT_FALSE(EnsureKalsetAreaList(state));
  EXPECT_TRUE(Showed(11, "Error reading BBS area file"));
  // The file that failed, and why; the window stays until a key.
  EXPECT_TRUE(Showed(12, "nothing/CONFIG.RA : 3 (path not")) << DumpOf(backend.Screens().back());
  EXPECT_TRUE(Showed(13, "found)"));
  EXPECT_TRUE(Showed(15, "Please, correct the setup and try again."));
  EXPECT_EQ(backend.Delays().back(), 2000);
  EXPECT_EQ(backend.PendingInput(), 0u);
}

}  // namespace
}  // namespace kalmo
