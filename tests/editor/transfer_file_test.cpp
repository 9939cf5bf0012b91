// TransferFile, one table of cases on real directories: rename, copy, over an existing file
// with and without consent, missing source and target, the same file through two names, a
// full disk at the first and at a later block, read errors and refusals through the fault
// injection, and a move to another drive; and the files of a hurl in one window. After every
// case the files on disk are checked byte for byte and no temporary copy may be left.
#include "editor/transfer_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "frame/meta_strings.h"
#include "platform/fault_injection.h"
#include "tests/editor/disk_session_double.h"

namespace kalmo {
namespace {

using platform::FileOp;
using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;
using testing::TestBoard;
using testing::TestEditor;
using testing::WriteFile;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;

constexpr char kSource[] = "C:\\FILES\\UTILS\\TOOL.ZIP";
constexpr char kTarget[] = "C:\\FILES\\GAMES\\TOOL.ZIP";

// One row of the table: what to set up, which keys to feed, and what Run must find afterwards. The
// last three fields have defaults, so a plain row between the usual two paths stops at
// targetHolds.
struct TransferCase {
  const char* what;
  HurlMode mode;
  // Null when the row needs nothing extra. It receives the row itself, so one helper can serve
  // rows with different targets.
  std::function<void(TransferCase&)> arrange;  // faults and files beyond the usual ones
  // List exactly as many keys as the row consumes: Run fails on a leftover key, which exposes a
  // question that never appeared.
  std::vector<toolkit::KeyCode> keys;          // answers and the keys messages wait for
  TransferResult result;
  // False also for the missing-source rows, where the file never existed.
  bool sourceStays;
  // "source" demands the modification time as well as the bytes. In the same-file rows the target
  // is the source under another spelling, so "source" there means the file survived untouched.
  const char* targetHolds;  // "source", "old" or "nothing"
  // Left empty, the screen is not checked at all.
  const char* shown = "";   // a text the window showed
  const char* source = kSource;
  const char* target = kTarget;
};

class TransferFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sourceBytes = std::string(20000, 'S');  // three blocks
    // Marks every 97th byte with the low byte of its offset. The 207 marks (0, 97, 194 ... 19982)
    // all differ, because 97 is odd and there are fewer than 256 of them, so a block that is
    // repeated, dropped or swapped changes the comparison.
    for (size_t i = 0; i < sourceBytes.size(); i += 97) sourceBytes[i] = static_cast<char>(i);
    setenv("KALMO_DRIVE_D", other.path().c_str(), 1);
  }
  // The environment belongs to the whole process, so a drive D: left set would leak into later
  // tests.
  void TearDown() override { unsetenv("KALMO_DRIVE_D"); }

  static std::string Native(std::string_view dos) { return NativePathOf(dos); }
  // The result of stat is ignored: for a missing file the zeroed struct yields time 0, which
  // cannot equal the stamp Run sets.
  static timespec ModificationTime(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mtim;
  }
  // Searches both drives' directories, subdirectories included, since a copy could be left beside
  // the source or the target on either one.
  bool TemporaryCopyLeft() const {
    for (const TempDir* dir : {&board.temp, &other})
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dir->path()))
        if (entry.path().filename().string().find(".kalmo-") != std::string::npos) return true;
    return false;
  }

  // Plays one row from a fresh starting state to the checks on disk. It uses EXPECT throughout, so
  // a failed check still reaches ClearFaults at the end and the next row starts without this row's
  // faults.
  void Run(TransferCase& c) {
    SCOPED_TRACE(c.what);
    // A new editor for each row keeps queued keys and recorded screens apart; the board's files
    // are shared and must be reset below.
    TestEditor editor;
    // Puts the source back, as an earlier move may have taken it away.
    board.Put(0, "TOOL.ZIP", sourceBytes);
    // Removing a file that is not there is no error. The read-only target of one row goes too,
    // because on POSIX deletion depends on the directory's permissions.
    std::filesystem::remove(board.File(1, "TOOL.ZIP"));
    std::filesystem::remove(other / "TOOL.ZIP");
    // The nanoseconds are not zero, so a copy that kept only whole seconds would fail.
    const timespec stamp{1'600'000'001, 123'456'789};
    const timespec times[2] = {stamp, stamp};
    // Must follow the Put, since writing the file sets a new modification time.
    utimensat(AT_FDCWD, board.File(0, "TOOL.ZIP").c_str(), times, 0);
    // Runs after the clean-up, which would otherwise delete the old target it writes.
    if (c.arrange) c.arrange(c);
    // Queued beforehand, because the call below does not return until its questions are answered.
    for (toolkit::KeyCode key : c.keys) editor.backend.QueueKey(key);

    EXPECT_EQ(TransferFile(editor.ui, c.source, c.target, c.mode), c.result);
    EXPECT_EQ(editor.backend.PendingInput(), 0u) << "every question and message took its key";
    EXPECT_EQ(FileExists(Native(c.source)), c.sourceStays);
    const std::string target = ReadFile(Native(c.target));
    if (std::string_view(c.targetHolds) == "source") {
      // Compared inside EXPECT_TRUE so that a failure prints the size and not 20000 bytes.
      EXPECT_TRUE(target == sourceBytes) << target.size() << " bytes";
      const timespec copied = ModificationTime(Native(c.target));
      EXPECT_EQ(copied.tv_sec, stamp.tv_sec);
      EXPECT_EQ(copied.tv_nsec, stamp.tv_nsec);
    } else if (std::string_view(c.targetHolds) == "old") {
      EXPECT_EQ(target, "old target");
    } else {
      EXPECT_FALSE(FileExists(Native(c.target)));
    }
    if (*c.shown) {
      EXPECT_TRUE(editor.backend.Showed(c.shown)) << c.shown;
    }
    EXPECT_FALSE(TemporaryCopyLeft());
    // Injected faults outlive the editor, so they are cleared here, after the checks.
    platform::ClearFaults();
  }

  // Area 0 is UTILS and area 1 is GAMES, matching kSource and kTarget.
  TestBoard board{{"UTILS", "GAMES"}};
  TempDir other;  // drive D:
  std::string sourceBytes;
};

TEST_F(TransferFileTest, Table) {
  auto oldTarget = [this](TransferCase& c) { WriteFile(Native(c.target), "old target"); };
  // Returns an arrange function that captures its arguments by value, since it runs long after
  // this call ends. A skip of 2 lets two matching operations pass and fails the third: for the
  // 20000-byte file, the last of its three blocks.
  auto fault = [](FileOp op, const char* part, int skip, platform::DosError error) {
    return [=](TransferCase&) {
      platform::InjectFault({.op = op, .pathContains = part, .skip = skip, .times = -1, .error = error});
    };
  };
  auto both = [](auto first, auto second) {
    return [=](TransferCase& c) {
      first(c);
      second(c);
    };
  };
  // The completely filled bar, 45 cells wide. Rows keep a pointer into this string, so it must
  // outlive the table.
  const std::string full(45, '\xB2');
  std::vector<TransferCase> cases = {
      {"a move on one drive renames", HurlMode::Move, nullptr, {}, TransferResult::Renamed, false, "source"},
      {"a copy keeps the time", HurlMode::Copy, nullptr, {}, TransferResult::Copied, true, "source", full.c_str()},
      {"copy over an existing file, yes", HurlMode::Copy, oldTarget, {kKeyEnter}, TransferResult::Replaced, true,
       "source", "File Already Exist!"},
      {"copy over an existing file, no", HurlMode::Copy, oldTarget, {kKeyEsc}, TransferResult::Declined, true, "old"},
      {"move over an existing file, yes", HurlMode::Move, oldTarget, {kKeyEnter}, TransferResult::Replaced, false,
       "source"},
      {"missing source", HurlMode::Copy, nullptr, {kKeyEnter}, TransferResult::SourceMissing, false, "nothing",
       "The file You are trying to copy do not exist", "C:\\FILES\\UTILS\\NONE.ZIP"},
      {"missing source directory", HurlMode::Move, nullptr, {kKeyEnter}, TransferResult::SourceMissing, false,
       "nothing", "The path You are trying to move from do not exist", "C:\\FILES\\NOPE\\TOOL.ZIP"},
      {"missing target path", HurlMode::Copy, nullptr, {kKeyEnter}, TransferResult::TargetPathMissing, true,
       "nothing", "The path You are trying to copy to do not exist", kSource, "C:\\FILES\\NOPE\\TOOL.ZIP"},
      {"the same file through another spelling", HurlMode::Move, nullptr, {kKeyEnter}, TransferResult::SameFile,
       true, "source", "Nothing was moved.", kSource, "C:\\files\\utils\\tool.zip"},
      {"the same file, copied over itself", HurlMode::Copy, nullptr, {kKeyEnter}, TransferResult::SameFile, true,
       "source", "Nothing was copied.", kSource, "c:\\FILES\\UTILS\\TOOL.ZIP"},
      {"disk full at the first block", HurlMode::Copy, both(oldTarget, fault(FileOp::Write, "GAMES\\TOOL", 0, 39)),
       {kKeyEnter}, TransferResult::DiskFull, true, "old"},
      {"disk full at a later block", HurlMode::Move, both(oldTarget, fault(FileOp::Write, "D:\\TOOL", 2, 39)),
       {kKeyEnter}, TransferResult::DiskFull, true, "old", "", kSource, "D:\\TOOL.ZIP"},
      {"a read error", HurlMode::Copy, both(oldTarget, fault(FileOp::Read, "UTILS", 1, 30)), {kKeyEnter, kKeyEnter},
       TransferResult::CopyError, true, "old", "Something went wrong in the copy process."},
      {"the source is in use", HurlMode::Copy, fault(FileOp::Open, "UTILS", 0, 5), {kKeyEnter},
       TransferResult::SourceInUse, true, "nothing", "is in use by"},
      {"a source in use can be neither renamed nor read", HurlMode::Move,
       both(fault(FileOp::Rename, "UTILS", 0, 5), fault(FileOp::Open, "UTILS", 0, 5)), {kKeyEnter},
       TransferResult::SourceInUse, true, "nothing", "The file You are trying to move is in use by"},
      {"the target is read-only", HurlMode::Copy,
       [&](TransferCase& c) {
         // Write first, then chmod: a read-only file could not be opened for writing.
         oldTarget(c);
         chmod(Native(c.target).c_str(), 0444);
       },
       {kKeyEnter}, TransferResult::TargetInUse, true, "old", "The file already exists and is in use by another"},
      {"a move to another drive copies and deletes", HurlMode::Move, nullptr, {}, TransferResult::Copied, false,
       "source", full.c_str(), kSource, "D:\\TOOL.ZIP"},
      {"a move whose source cannot be deleted says that it is in both places", HurlMode::Move,
       fault(FileOp::Delete, "UTILS", 0, 5), {kKeyEnter}, TransferResult::Copied, true, "source",
       "  (DOS Reports Error : 5 (access denied)):", kSource, "D:\\TOOL.ZIP"},
      {"a rename the kernel refuses falls back to copying", HurlMode::Move, fault(FileOp::Rename, "UTILS", 0, 17),
       {}, TransferResult::Copied, false, "source"},
      {"the temporary copy cannot take the target's name", HurlMode::Copy,
       both(oldTarget, fault(FileOp::Rename, "GAMES\\TOOL", 0, 5)), {kKeyEnter, kKeyEnter}, TransferResult::CopyError,
       true, "old"},
  };
  for (TransferCase& c : cases) Run(c);
}

// With zero bytes there is no progress to draw: the bar appears with all 45 cells empty and no
// filled cell follows.
TEST_F(TransferFileTest, AnEmptyFileCopiesWithoutFillingTheBar) {
  TestEditor editor;
  board.Put(0, "EMPTY.TXT", "");
  EXPECT_EQ(TransferFile(editor.ui, "C:\\FILES\\UTILS\\EMPTY.TXT", "C:\\FILES\\GAMES\\EMPTY.TXT", HurlMode::Copy),
            TransferResult::Copied);
  EXPECT_TRUE(FileExists(board.File(1, "EMPTY.TXT")));
  EXPECT_TRUE(editor.backend.Showed(std::string(45, '\xB0')));
  EXPECT_FALSE(editor.backend.Showed("\xB2"));
}

// The files of a hurl share one window: a copy (its bar), a missing file (its message waits), one
// over an existing file (declined) and a move show the screens that a window of each file's own
// showed, up to the screen after the window is taken down.
TEST_F(TransferFileTest, FilesInOneWindowShowWhatAWindowOfEachShowed) {
  // The order matters: Enter dismisses the message for NONE.ZIP, then Esc declines overwriting
  // OLD.ZIP. The other two need no key.
  const struct {
    const char* name;
    HurlMode mode;
  } files[] = {{"ONE.ZIP", HurlMode::Copy}, {"NONE.ZIP", HurlMode::Copy}, {"OLD.ZIP", HurlMode::Copy},
               {"TWO.ZIP", HurlMode::Move}};
  // Performs the same four transfers either way and returns the results with the recorded frames.
  // Each run rebuilds its files, because the one before has copied ONE.ZIP and moved TWO.ZIP.
  const auto run = [&](bool oneWindow) {
    for (const char* name : {"ONE.ZIP", "OLD.ZIP", "TWO.ZIP"}) {
      board.Put(0, name, sourceBytes);
      std::filesystem::remove(board.File(1, name));
    }
    // Has to come after the loop, which removes OLD.ZIP from the target.
    board.Put(1, "OLD.ZIP", "old target");
    TestEditor editor;
    editor.console.Flush();
    editor.backend.QueueKeys({kKeyEnter, kKeyEsc});
    std::vector<TransferResult> results;
    FileTransfers transfers(editor.ui);
    for (const auto& file : files) {
      const std::string source = std::string("C:\\FILES\\UTILS\\") + file.name;
      const std::string target = std::string("C:\\FILES\\GAMES\\") + file.name;
      results.push_back(oneWindow ? transfers.Transfer(source, target, file.mode)
                                  : TransferFile(editor.ui, source, target, file.mode));
    }
    // Closed before the last flush so that the screen without the window is part of the
    // comparison. In the run with separate windows this object has transferred nothing.
    transfers.CloseWindow();
    editor.console.Flush();
    return std::make_pair(results, editor.backend.frames);
  };
  const auto each = run(false);
  const auto shared = run(true);
  // Spelled out, since comparing the two runs alone would accept both going wrong in the same way.
  EXPECT_EQ(shared.first, (std::vector<TransferResult>{TransferResult::Copied, TransferResult::SourceMissing,
                                                       TransferResult::Declined, TransferResult::Renamed}));
  EXPECT_EQ(shared.first, each.first);
  // Keeps two empty or nearly empty recordings from passing as equal.
  EXPECT_GT(each.second.size(), 4u);
  EXPECT_EQ(shared.second, each.second);
}

TEST_F(TransferFileTest, FastMoveTriesARenameAcrossDrives) {
  // Both directories are on one file system here, so the rename works across the letters.
  TestEditor editor;
  board.Put(0, "TOOL.ZIP", sourceBytes);
  // The table's move to D: runs without this flag and reports Copied; here the same move must
  // report Renamed.
  editor.setup.SetFlag(Setting::FastMoveBetweenDrives, true);
  EXPECT_EQ(TransferFile(editor.ui, kSource, "D:\\TOOL.ZIP", HurlMode::Move), TransferResult::Renamed);
  EXPECT_EQ(ReadFile(other / "TOOL.ZIP"), sourceBytes);
  EXPECT_FALSE(editor.backend.Showed("\xB0\xB0\xB0")) << "a rename draws no bar";
}

}  // namespace
}  // namespace kalmo
