// A place-hurl killed with SIGKILL at every single step of its way: the files moved from UTILS
// to GAMES, the descriptions written to HURLTMP.KLM and the source saved, the editor on GAMES,
// the descriptions placed, GAMES saved. The windows that lost descriptions before lie on that
// way: between the hurl and the place, between the place and the target's save, inside the
// save. After every kill
//   - every hurled file's description is in a files.bbs or in HURLTMP.KLM, wherever the file
//     is now;
//   - when it is only in HURLTMP.KLM, the next start of kalmo says that descriptions wait.
// A second run of the same way has an upload processor append a line to GAMES' files.bbs
// while the save is paused at its flush: the save sees it before the rename and asks ("No"
// here), so the appended line is never lost, whatever step the kill comes at.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "areas/area_pick.h"
#include "editor/editor_view.h"
#include "editor/hurl.h"
#include "editor/hurl_file.h"
#include "platform/fault_injection.h"
#include "platform/file_replace.h"
#include "tests/support/child_process.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "tests/faults/two_area_board.h"

namespace kalmo::testing {
namespace {

using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyRight;

const std::vector<std::string> kHurled = {"AAA.ZIP      First tool", "BBB.ZIP      Second tool",
                                          "CCC.ZIP      Third tool"};
constexpr char kUploaded[] = "NEW.ZIP      Uploaded while the save ran";

std::string ContentOf(const std::string& nativePath) {
  return FileExists(nativePath) ? ReadFile(nativePath) : std::string("<none>");
}

// The board of two areas (tests/faults/two_area_board.h), UTILS with three files, GAMES with
// one, in a fresh directory.
class HurlBoard {
 public:
  HurlBoard() {
    WriteTwoAreaBoard(dir_);
    std::string list = "- Utilities of the board\r\n";
    for (const std::string& line : kHurled) {
      list += line + "\r\n";
      WriteFile(Utils(line.substr(0, 7)), "bytes of " + line.substr(0, 7));
    }
    WriteFile(Utils("FILES.BBS"), list);
    WriteFile(Games("FILES.BBS"), "GAME.ZIP     A game\r\n");
    WriteFile(Games("GAME.ZIP"), "a game");
  }
  ~HurlBoard() {
    unsetenv("KALMO_DRIVE_C");
    unsetenv("KALMO_HOME");
  }

  void Configure(SetupRecord& setup) const { ConfigureTwoAreaBoard(setup); }

  std::string Utils(std::string_view name) const { return dir_ / ("FILES/UTILS/" + std::string(name)); }
  std::string Games(std::string_view name) const { return dir_ / ("FILES/GAMES/" + std::string(name)); }
  std::string HurlFile() const { return dir_ / "TEMP/HURLTMP.KLM"; }
  std::string Marker() const { return dir_ / "UPLOADED"; }

  // What is broken after a kill: a description found nowhere, the uploaded line gone, or
  // descriptions waiting that the next start would not tell of.
  std::string Broken() const {
    const std::string utils = ContentOf(Utils("FILES.BBS"));
    const std::string games = ContentOf(Games("FILES.BBS"));
    const std::string waiting = ContentOf(HurlFile());
    std::string broken;
    bool onlyWaiting = false;
    for (const std::string& line : kHurled) {
      const std::string whole = line + "\r\n";
      const bool listed = utils.find(whole) != std::string::npos || games.find(whole) != std::string::npos;
      if (!listed && waiting.find(whole) == std::string::npos) broken += "\"" + line + "\" is nowhere; ";
      onlyWaiting |= !listed;
    }
    if (ContentOf(Marker()) != "<none>" && games.find(std::string(kUploaded) + "\r\n") == std::string::npos)
      broken += "the uploaded line is lost; ";
    if (onlyWaiting && !StartTells()) broken += "the next start says nothing of the waiting descriptions; ";
    return broken;
  }

 private:
  // What the next start of kalmo shows.
  bool StartTells() const {
    TestApp t;
    Configure(t.setup);
    t.backend.RecordScreens(true);
    t.backend.QueueKeys({kKeyEnter});
    TellWaitingHurlAtStart(t.ui);
    for (const toolkit::Screen& screen : t.backend.Screens())
      for (int row = 1; row <= screen.Rows(); ++row)
        if (screen.RowText(row).find("hurled descriptions wait in") != std::string::npos) return true;
    return false;
  }

  TempDir dir_;
};

// The way of one place-hurl in kalmo's editor, as the sysop goes it: tag the three files, the
// hurl key, GAMES in the pick list, the key that ends the "Move to the position" message, the
// hurl key again to place, F2. killAt: the step at which the process is killed (-1: none).
// With upload, another program appends a line to GAMES' files.bbs while its save is paused at
// the flush, and the changed-on-disk question is answered "No".
int HurlPlaceAndSave(const HurlBoard& board, int killAt, bool upload) {
  platform::MarkRunStart();
  TestApp t;
  board.Configure(t.setup);
  if (!EnsureAreaList(t.ui, t.areas)) return 10;
  t.areas.current = 0;
  EditorSession session(t.ui, t.areas, t.document, t.editorMemory);
  EditorView view(session);
  if (!view.Open() || session.LoadCurrentArea() != LoadResult::Loaded) return 11;
  for (uint32_t line = 2; line <= 4; ++line) t.document.SetTagged(line, true);
  if (upload) {
    const std::string files = board.Games("FILES.BBS"), marker = board.Marker();
    platform::InjectFault({.op = platform::FileOp::Sync, .pathContains = "GAMES\\FILES.BBS", .error = platform::kDosOk,
                           .action = [files, marker] {
                             std::ofstream(files, std::ios::binary | std::ios::app) << kUploaded << "\r\n";
                             std::ofstream(marker) << "appended";
                           }});
  }
  if (killAt >= 0)
    platform::InjectFault({.op = platform::FileOp::Any, .pathContains = "", .skip = killAt, .error = platform::kDosOk,
                           .action = [] { raise(SIGKILL); }});
  t.backend.QueueKeys({kKeyRight, kKeyEnter, kKeyDown});
  Hurl(session, HurlMode::Move, /*place=*/true);
  if (t.areas.current != 1 || !session.State().HurlInProgress) return 12;
  session.GoToLine(1, 1);
  Hurl(session, HurlMode::Move, /*place=*/true);
  if (session.State().HurlInProgress) return 13;
  t.backend.QueueKeys({kKeyEsc, kKeyEnter});  // "No" to overwriting a changed file; any message
  const int saved = session.SaveDocument();
  return upload ? (saved != 0 ? 0 : 14) : saved;
}

// Kills the way at step 0, 1, 2, ... until it runs through; every kill on a fresh board.
// Returns the number of steps.
int KillAtEveryStep(bool upload) {
  for (int step = 0; step < 2000; ++step) {
    HurlBoard board;
    const ChildResult child = RunInChild([&] { return HurlPlaceAndSave(board, step, upload); }, std::chrono::seconds(20));
    EXPECT_EQ(board.Broken(), "") << "killed at step " << step;
    if (child.finished) {
      EXPECT_EQ(child.exitStatus, 0) << "the way went otherwise at step " << step;
      return step;
    }
    EXPECT_EQ(child.signal, SIGKILL) << "the child ended otherwise at step " << step;
    if (::testing::Test::HasFailure()) return step;
  }
  ADD_FAILURE() << "the hurl never ran through";
  return 0;
}

TEST(HurlKill, UnkilledTheDescriptionsEndInTheTargetAndHurlTmpIsGone) {
  HurlBoard board;
  ASSERT_EQ(RunInChild([&] { return HurlPlaceAndSave(board, -1, false); }, std::chrono::seconds(20)).exitStatus, 0);
  const std::string games = ContentOf(board.Games("FILES.BBS"));
  for (const std::string& line : kHurled) EXPECT_NE(games.find(line + "\r\n"), std::string::npos) << line;
  EXPECT_EQ(ContentOf(board.HurlFile()), "<none>");
  EXPECT_EQ(ContentOf(board.Games("AAA.ZIP")), "bytes of AAA.ZIP");
}

TEST(HurlKill, KilledAtEveryStepOfAHurlItsPlaceAndTheTargetsSave) {
  EXPECT_GE(KillAtEveryStep(false), 30);
}

TEST(HurlKill, KilledAtEveryStepWhileAnUploadIsAppendedDuringTheSave) {
  EXPECT_GE(KillAtEveryStep(true), 25);
}

}  // namespace
}  // namespace kalmo::testing
