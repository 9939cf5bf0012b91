// The hex viewer: its rows and offset rules alone, then its keys on files of 10, 821 and 10,000
// bytes, and files that are empty, shrink while shown, or cannot be read.
#include "inspect/hex_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "inspect/hex_dump.h"
#include "platform/fault_injection.h"
#include "settings/setup_file.h"
#include "tests/support/temp_dir.h"
#include "toolkit/headless_backend.h"

namespace kalmo {
namespace {

using testing::TempDir;
using testing::WriteFile;
using toolkit::KeyCode;

// --- the pieces without a screen -------------------------------------------------------------

TEST(HexRow, FullPartialAndEmptyRows) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<uint8_t>(i * 17));
  bytes[1] = 'A';
  const std::string full = HexRow(0x12345, bytes);
  EXPECT_EQ(full,
            "0001:2345   00 41 22 33 44 55 66 77 88 99 AA BB CC DD EE FF   "
            ".A\"3DUfw\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF");
  EXPECT_EQ(full.size(), 78u);
  const std::string partial = HexRow(16, std::span(bytes).first(3));
  EXPECT_EQ(partial, "0000:0010   00 41 22" + std::string(42, ' ') + ".A\"" + std::string(13, ' '));
  EXPECT_EQ(HexRow(32, {}), std::string(78, ' '));
}

TEST(HexOffsets, SettleEndAndAddress) {
  struct Settle {
    int64_t offset, size, expected;
  };
  const Settle settles[] = {
      {-5, 100, 0},   {50, 100, 50},   {100, 100, 80},  // back by 16, down to a multiple of 16
      {116, 100, 96}, {921, 100, 96},  {16, 10, 0},     {0, 0, 0},    {821, 0, 0},
      {821, 821, 800}, {4000000000, 821, 816},
  };
  for (const Settle& c : settles) {
    EXPECT_EQ(SettleHexOffset(c.offset, c.size), c.expected) << c.offset << " in " << c.size;
  }
  EXPECT_EQ(HexEndOffset(0, 24), 0);
  EXPECT_EQ(HexEndOffset(10, 24), 0);
  EXPECT_EQ(HexEndOffset(384, 24), 0);     // exactly one screen
  EXPECT_EQ(HexEndOffset(385, 24), 16);
  EXPECT_EQ(HexEndOffset(10000, 24), 9616);

  EXPECT_EQ(ParseHexAddress("1F4"), 500);
  EXPECT_EQ(ParseHexAddress(" $ff "), 255);
  EXPECT_EQ(ParseHexAddress("FFFFFFFF"), 0xFFFFFFFFLL);
  for (const char* bad : {"", "$", "zz", "12 34", "-1", "123456789", "0x10"}) {
    EXPECT_FALSE(ParseHexAddress(bad).has_value()) << bad;
  }
}

// --- the viewer on the headless screen -------------------------------------------------------

// Keys come one at a time, only when the viewer waits for one, as a person types; before a key
// is handed over its action (if any) runs. Nothing is ever "waiting" in between.
class PacedBackend : public toolkit::HeadlessBackend {
 public:
  bool WaitEvent(int timeoutMs, toolkit::InputEvent* event) override {
    if (timeoutMs == 0) return false;
    if (auto action = actions_.find(handed_); action != actions_.end()) action->second();
    ++handed_;
    return HeadlessBackend::WaitEvent(timeoutMs, event);
  }
  void Before(int keyIndex, std::function<void()> action) { actions_[keyIndex] = std::move(action); }

 private:
  std::map<int, std::function<void()>> actions_;
  int handed_ = 0;
};

class HexViewerTest : public ::testing::Test {
 protected:
  HexViewerTest() : console_(backend_, 25), ui_(console_, settings_) {
    SetDefaultSetup(&settings_.setup);
    backend_.RecordScreens(true);
  }
  void TearDown() override { platform::ClearFaults(); }

  std::string MakeFile(size_t size) {
    std::string bytes;
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>('a' + i % 26);
    WriteFile(dir_ / "TOOL.EXE", bytes);
    return dir_ / "TOOL.EXE";
  }

  // Runs the viewer with the keys (and Esc after them); the first row's offset text after each
  // key, that is on the screen shown while waiting for the next one.
  std::vector<std::string> OffsetsAfter(const std::string& path, std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) backend_.QueueKey(key);
    backend_.QueueKey(toolkit::kKeyEsc);
    ViewBinary(ui_, path, [this] { ++helpShown_; });
    std::vector<std::string> offsets;
    for (const toolkit::Screen& screen : backend_.Screens()) offsets.push_back(screen.Text(1, 1, 9));
    return offsets;
  }
  const toolkit::Screen& LastScreen() const { return backend_.Screens().back(); }

  PacedBackend backend_;
  toolkit::Console console_;
  KalmoSettings settings_;
  Ui ui_;
  TempDir dir_;
  int helpShown_ = 0;
};

TEST_F(HexViewerTest, TenByteFileIsOneRowThatDownDoesNotLeave) {
  const std::string path = MakeFile(10);
  ui_.screen().PutText(1, 1, "editor", 0x1E);
  const auto offsets = OffsetsAfter(path, {toolkit::kKeyDown, toolkit::kKeyPgDn, toolkit::kKeyEnd});
  EXPECT_EQ(offsets, std::vector<std::string>(4, "0000:0000"));
  const toolkit::Screen& s = LastScreen();
  EXPECT_EQ(s.RowText(1),
            "0000:0000   61 62 63 64 65 66 67 68 69 6A" + std::string(21, ' ') + "abcdefghij" +
                std::string(8, ' '));
  EXPECT_EQ(s.RowText(2), std::string(80, ' '));
  EXPECT_EQ(s.AttrAt(1, 1), ui_.Colour(Colour::EditScreen));
  EXPECT_EQ(s.RowText(25),
            "             [Cr]=address  [Esc]=Quit  PgUp/PgDn  Home/End   Up/Dn              ");
  EXPECT_EQ(s.AttrAt(1, 25), ui_.Colour(Colour::StatusLine));
  EXPECT_EQ(s.AttrAt(80, 25), ui_.Colour(Colour::StatusLine));
  EXPECT_EQ(ui_.screen().Text(1, 1, 6), "editor");  // the editor is back
}

TEST_F(HexViewerTest, PagesOf821BytesOnAn821ByteFile) {
  const std::string path = MakeFile(821);
  const auto offsets = OffsetsAfter(path, {toolkit::kKeyPgDn, toolkit::kKeyUp, toolkit::kKeyEnd,
                                           toolkit::kKeyPgUp, toolkit::kKeyDown, toolkit::kKeyHome});
  // PgDn reaches the end (821) and goes back to 800; End shows the last screenful.
  EXPECT_EQ(offsets, (std::vector<std::string>{"0000:0000", "0000:0320", "0000:0310", "0000:01C0",
                                               "0000:0000", "0000:0010", "0000:0000"}));
  // The screen at 800: one full row, then the last 5 bytes, then blanks.
  const toolkit::Screen& at800 = backend_.Screens()[1];
  EXPECT_EQ(at800.Text(1, 2, 27), "0000:0330   6B 6C 6D 6E 6F ");
  EXPECT_EQ(at800.Text(28, 2, 10), std::string(10, ' '));
  EXPECT_EQ(at800.RowText(3), std::string(80, ' '));
}

TEST_F(HexViewerTest, AddressPromptAndKeysOnA10000ByteFile) {
  const std::string path = MakeFile(10000);
  auto enter = [this](const char* text) {
    backend_.QueueKey(toolkit::kKeyEnter);
    backend_.QueueText(text);
  };
  backend_.QueueKeys({toolkit::kKeyPgDn, toolkit::kKeyPgDn, toolkit::kKeyUp});
  enter("1F4");
  backend_.QueueKey(toolkit::kKeyEnter);
  enter("$2710");  // 10000: beyond the last byte
  backend_.QueueKey(toolkit::kKeyEnter);
  enter("zz");  // not a number: the offset stays
  backend_.QueueKey(toolkit::kKeyEnter);
  backend_.QueueKeys({toolkit::kKeyEnd, toolkit::kKeyF1, toolkit::kKeyCtrlC, toolkit::kKeyDown});
  ViewBinary(ui_, path, [this] { ++helpShown_; });

  std::vector<std::string> offsets;
  bool promptSeen = false;
  for (const toolkit::Screen& screen : backend_.Screens()) {
    if (screen.Text(1, 25, 19) == "Enter new address >") {
      promptSeen = true;
      EXPECT_EQ(screen.AttrAt(1, 25), 0x70);
      continue;  // the screens of the input field
    }
    if (offsets.empty() || offsets.back() != screen.Text(1, 1, 9)) offsets.push_back(screen.Text(1, 1, 9));
  }
  EXPECT_TRUE(promptSeen);
  EXPECT_EQ(offsets, (std::vector<std::string>{"0000:0000", "0000:0335", "0000:066A", "0000:065A",
                                               "0000:01F4", "0000:2700", "0000:2590"}));
  EXPECT_EQ(helpShown_, 1);
  EXPECT_EQ(backend_.PendingInput(), 1u);  // Ctrl-C ended the viewer before the last Down
}

TEST_F(HexViewerTest, KeysTypedAheadAreDroppedAndDrawingStopsForThem) {
  const std::string path = MakeFile(10000);
  toolkit::HeadlessBackend eager;  // every key is there at once
  toolkit::Console console(eager, 25);
  KalmoSettings settings;
  SetDefaultSetup(&settings.setup);
  Ui ui(console, settings);
  eager.RecordScreens(true);
  eager.QueueKeys({toolkit::kKeyDown, toolkit::kKeyDown, toolkit::kKeyDown});
  ViewBinary(ui, path, {});
  ASSERT_EQ(eager.Screens().size(), 2u);  // the first screen, then the one after one Down
  EXPECT_EQ(eager.Screens()[0].Text(1, 1, 9), "0000:0000");
  EXPECT_EQ(eager.Screens()[0].RowText(2), std::string(80, ' '));  // a key was waiting
  EXPECT_EQ(eager.Screens()[1].Text(1, 1, 9), "0000:0010");
  EXPECT_EQ(eager.Screens()[1].Text(1, 24, 9), "0000:0180");  // nothing waited any more
}

// A terminal that changes its rows while the viewer is up: the rows fill the new screen, the key
// line is on its last row, and End goes by the new rows.
TEST_F(HexViewerTest, FollowsTheScreenWhenItChangesItsRows) {
  const std::string path = MakeFile(10000);
  console_.SetRowsRule([](int rows) { return rows; });
  backend_.QueueResize(80, 30);
  const auto offsets = OffsetsAfter(path, {toolkit::kKeyDown, toolkit::kKeyEnd});
  ASSERT_GE(offsets.size(), 3u);
  const toolkit::Screen& down = backend_.Screens()[backend_.Screens().size() - 2];
  ASSERT_EQ(down.Rows(), 30);
  EXPECT_EQ(down.Text(1, 29, 9), "0000:01D0") << "29 rows of 16 bytes from 0010";
  EXPECT_EQ(down.Text(14, 30, 14), "[Cr]=address  ");
  EXPECT_EQ(LastScreen().Text(1, 1, 9), "0000:2540") << "the file's last row on row 29";
  EXPECT_EQ(LastScreen().Text(1, 29, 9), "0000:2700");
}

TEST_F(HexViewerTest, EmptyFileShowsNothingWhateverTheKeys) {
  const std::string path = MakeFile(0);
  backend_.QueueKey(toolkit::kKeyEnter);
  backend_.QueueText("100\r");
  const auto offsets = OffsetsAfter(path, {toolkit::kKeyDown, toolkit::kKeyEnd, toolkit::kKeyPgDn, toolkit::kKeyUp});
  for (const std::string& offset : offsets) EXPECT_EQ(offset, std::string(9, ' '));
  EXPECT_EQ(LastScreen().RowText(1), std::string(80, ' '));
}

TEST_F(HexViewerTest, AFileThatShrinksIsShownAsItIsNow) {
  const std::string path = MakeFile(10000);
  // While the screen at 1642 is up, the file is cut to 100 bytes; the next key finds the
  // offset beyond the end and brings it back to the file's last row.
  backend_.Before(2, [&path] { std::filesystem::resize_file(path, 100); });
  const auto offsets = OffsetsAfter(path, {toolkit::kKeyPgDn, toolkit::kKeyPgDn, toolkit::kKeyDown});
  EXPECT_EQ(offsets, (std::vector<std::string>{"0000:0000", "0000:0335", "0000:066A", "0000:0060"}));
  EXPECT_EQ(LastScreen().Text(1, 1, 24), "0000:0060   73 74 75 76 ");
  EXPECT_EQ(LastScreen().RowText(2), std::string(80, ' '));
}

TEST_F(HexViewerTest, UnreadableFilesShowNothingOrWhatCanBeRead) {
  // Cannot be opened: nothing at all.
  platform::InjectFault({.op = platform::FileOp::Open, .pathContains = "TOOL.EXE", .times = -1});
  const std::string path = MakeFile(100);
  ViewBinary(ui_, path, {});
  EXPECT_TRUE(backend_.Screens().empty());
  ViewBinary(ui_, dir_.path(), {});  // a directory
  EXPECT_TRUE(backend_.Screens().empty());
  platform::ClearFaults();

  // Opened, but every read fails: the window with blank rows, and the keys still work.
  platform::InjectFault({.op = platform::FileOp::Read, .pathContains = "TOOL.EXE", .times = -1});
  const auto offsets = OffsetsAfter(path, {toolkit::kKeyDown, toolkit::kKeyEnd});
  EXPECT_EQ(offsets.size(), 3u);
  EXPECT_EQ(LastScreen().RowText(1), std::string(80, ' '));
  EXPECT_EQ(LastScreen().Text(14, 25, 14), "[Cr]=address  ");
}

}  // namespace
}  // namespace kalmo
