// Saves killed with SIGKILL: kalset's save of KALMO.CTL and areafile.klm, and a batch list run.
// A child saves two versions in turn and is killed at a random moment, a few hundred times; and
// once more at every single step of one save (stopped there through the fault injection).
// After every kill each file holds one version whole -- the one before or the one after.
//
// A kill loses nothing the kernel holds, so what is tested is the order of the steps, not the
// disk: the files live in memory (/dev/shm) where there is one, so that a few hundred saves
// with their flushes cost no time. The end of a killed process takes the kernel longer than
// the save itself (the sanitizer's memory is given back), so the random kills go round a few
// boards of their own: while one killed child ends, the next one saves on the next board.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lists/list_run.h"
#include "platform/fault_injection.h"
#include "settings/setup_file.h"
#include "setup/kalset_area_list.h"
#include "setup/kalset_save.h"
#include "tests/lists/list_board_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"
#include "toolkit/headless_backend.h"
#include "tools/board_writer.h"

namespace kalmo::testing {
namespace {

using testing::TestApp;

constexpr int kRandomKills = 200;
constexpr int kBoards = 4;

std::string FastDirectory() {
  return access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::filesystem::temp_directory_path().string();
}

// The files one kind of save writes, and the versions each may hold after a kill.
class Versions {
 public:
  explicit Versions(std::vector<std::string> files) : files_(std::move(files)), allowed_(files_.size()) {}
  // What every file holds now is one version it may hold.
  void Allow() {
    for (size_t i = 0; i < files_.size(); ++i) allowed_[i].insert(ReadFile(files_[i]));
  }
  // The files that hold anything else.
  std::string Broken() const {
    std::string broken;
    for (size_t i = 0; i < files_.size(); ++i)
      if (!allowed_[i].contains(ReadFile(files_[i]))) broken += files_[i] + " ";
    return broken;
  }

 private:
  std::vector<std::string> files_;
  std::vector<std::set<std::string>> allowed_;
};

// One board that a save writes on, in a process of its own.
class Board {
 public:
  virtual ~Board() = default;
  // Sets up the process for this board before a child is made (its drive mapping).
  virtual void Enter() {}
  // Saves version A or B.
  virtual void Save(bool b) = 0;
  Versions& versions() { return *versions_; }

  // Saves both versions, which become the ones the files may hold.
  void SaveBoth() {
    Enter();
    Save(false);
    versions_->Allow();
    Save(true);
    versions_->Allow();
  }

 protected:
  std::unique_ptr<Versions> versions_;
};

// Children that say they run, then save version A, B, A, B ... until they are killed at a
// random moment within about their first two saves, kills times, going round the boards.
// After each kill every file of the board holds a version.
void KillAtRandomMoments(const std::vector<std::unique_ptr<Board>>& boards, int kills) {
  for (const auto& board : boards) board->SaveBoth();
  Board& first = *boards.front();
  first.Enter();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) first.SaveBoth();
  const auto oneSave =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 6;
  const uint32_t seed = kalmo::testing::RandomTestSeed();
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, oneSave.count() * 2);

  std::vector<pid_t> killed(boards.size(), -1);
  auto reap = [&](size_t k) {
    if (killed[k] < 0) return;
    EXPECT_EQ(WaitForChild(killed[k], std::chrono::seconds(10)).signal, SIGKILL);
    killed[k] = -1;
    EXPECT_EQ(boards[k]->versions().Broken(), "");
  };
  for (int run = 0; run < kills && !::testing::Test::HasFailure(); ++run) {
    const size_t k = static_cast<size_t>(run) % boards.size();
    reap(k);
    Board& board = *boards[k];
    board.Enter();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = StartChild([&] {
      close(ready[0]);
      if (write(ready[1], "!", 1) != 1) return 1;
      for (;;) {
        board.Save(false);
        board.Save(true);
      }
    });
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child did not start";
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    killed[k] = child;
  }
  for (size_t k = 0; k < boards.size(); ++k) reap(k);
}

// The fault injector stops a child at the n-th file operation on a path holding part, for
// n = 0, 1, 2, ... until one save runs through: every step is a place where the program may
// die. The steps go round the boards as the random kills do. Returns the number of steps.
int KillAtEveryStep(const std::vector<std::unique_ptr<Board>>& boards, const std::string& part) {
  for (const auto& board : boards) board->SaveBoth();
  for (int first = 0; first < 400; first += static_cast<int>(boards.size())) {
    std::vector<pid_t> children;
    for (size_t k = 0; k < boards.size(); ++k) {
      Board& board = *boards[k];
      board.Enter();
      const int step = first + static_cast<int>(k);
      children.push_back(StartChild([&board, &part, step] {
        platform::InjectFault({.op = platform::FileOp::Any, .pathContains = part, .skip = step,
                               .error = platform::kDosOk, .action = [] { raise(SIGKILL); }});
        board.Save(false);
        return 0;
      }));
    }
    int finished = -1;
    for (size_t k = 0; k < boards.size(); ++k) {
      const int step = first + static_cast<int>(k);
      const ChildResult child = WaitForChild(children[k], std::chrono::seconds(20));
      EXPECT_EQ(boards[k]->versions().Broken(), "") << "killed at step " << step;
      if (child.finished && finished < 0) finished = step;
      if (!child.finished && child.signal != SIGKILL) ADD_FAILURE() << "the child ended otherwise at step " << step;
    }
    if (finished >= 0) return finished;
  }
  ADD_FAILURE() << "the save never ran through";
  return 0;
}

// kalset with its area list read: "Save Setup" writes KALMO.CTL, then areafile.klm. Version A
// and B differ in a setting and in the flags of two areas.
class KalsetBoard : public Board {
 public:
  KalsetBoard() : console_(backend_, 25), state_(console_) {
    SetDefaultSetup(&state_.live);
    state_.settingsPath = dir_ / "KALMO.CTL";
    state_.filesDirectory = dir_.path();
    const std::string bbs = dir_ / "bbs";
    EXPECT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess1, bbs,
                                  {{"Utilities", "C:\\FILES\\UTIL\\"}, {"Games", "C:\\FILES\\GAMES\\"},
                                   {"Pictures", "C:\\FILES\\GIF\\"}}));
    state_.live.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
    state_.live.SetText(Setting::PathToBbsFiles, bbs + "/");
    EXPECT_TRUE(EnsureKalsetAreaList(state_));
    versions_ = std::make_unique<Versions>(std::vector<std::string>{dir_ / "KALMO.CTL", dir_ / "areafile.klm"});
  }

  void Save(bool b) override {
    state_.live.SetText(Setting::TotalListName, b ? "C:\\LISTS\\VERSIONB.TXT" : "C:\\LISTS\\ALLFILES.TXT");
    if (state_.areas.GetListFlag(0) == b) state_.areas.ToggleListFlag(0);
    if (state_.areas.GetPasswordFlag(2) != b) state_.areas.TogglePasswordFlag(2);
    SaveKalsetSetup(state_);
  }

 private:
  TempDir dir_{FastDirectory()};
  toolkit::HeadlessBackend backend_;
  toolkit::Console console_;
  KalsetState state_;
};

// The batch list run on the fixture board of the list tests, three of its areas in the lists
// so that a run is quick. Version A and B differ in the date style and the style of the
// directory list, which change every list but the missing-files report.
class ListBoard : public Board {
 public:
  ListBoard() {
    WriteFile(board_.Native("areafile.klm"), "  1       =L F \r\n  2       =L F \r\n  5       =LPF \r\n");
    TestApp& app = board_.App();
    app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
    app.setup.SetText(Setting::NameOfLogfile, "C:\\KALMO.LOG");  // the steps are the lists' own
    std::vector<std::string> lists;
    for (const char* name : {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC", "BESTDL.ANS",
                             "BESTDL.AVT", "AREAS.ASC", "AREAS.ANS", "AREAS.AVT", "DIRLIST.TXT", "MISSING.TXT"})
      lists.push_back(board_.Native(std::string("LISTS/") + name));
    versions_ = std::make_unique<Versions>(lists);
  }

  void Enter() override {
    setenv("KALMO_DRIVE_C", board_.Dir().c_str(), 1);
    setenv("KALMO_HOME", board_.Dir().c_str(), 1);
  }
  void Save(bool b) override {
    TestApp& app = board_.App();
    app.setup.SetNumber(Setting::DateStyle, b ? 2 : 1);
    app.setup.SetNumber(Setting::StyleOfAboveList, b ? 0 : 1);
    CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options);
  }

 private:
  // The board's temporary directory is made where the files live in memory.
  struct InMemory {
    InMemory() {
      const char* saved = std::getenv("TMPDIR");
      if (saved != nullptr) tmpdir = saved;
      setenv("TMPDIR", FastDirectory().c_str(), 1);
    }
    ~InMemory() {
      if (tmpdir.empty()) unsetenv("TMPDIR");
      else setenv("TMPDIR", tmpdir.c_str(), 1);
    }
    std::string tmpdir;
  } inMemory_;
  FixtureBoard board_;
};

template <typename B>
std::vector<std::unique_ptr<Board>> Boards(int count) {
  std::vector<std::unique_ptr<Board>> boards;
  for (int i = 0; i < count; ++i) boards.push_back(std::make_unique<B>());
  return boards;
}

TEST(KalsetSaveKill, KilledAtRandomMomentsOfTheSave) { KillAtRandomMoments(Boards<KalsetBoard>(kBoards), kRandomKills); }

TEST(KalsetSaveKill, KilledAtEveryStepOfTheSave) {
  // Each file: create, its blocks, flush, close, rename, the directory's flush.
  EXPECT_GE(KillAtEveryStep(Boards<KalsetBoard>(kBoards), ""), 12);
}

TEST(ListRunKill, KilledAtRandomMomentsOfTheRun) { KillAtRandomMoments(Boards<ListBoard>(kBoards), kRandomKills); }

// The run commits its eleven files together: each is created and written, then every one is
// flushed, closed and renamed in turn, and the directory is flushed once at the end. A kill at
// any of those steps leaves each file whole, old or new.
TEST(ListRunKill, KilledAtEveryStepOfTheListFiles) {
  EXPECT_GE(KillAtEveryStep(Boards<ListBoard>(kBoards), "LISTS\\"), 11 * 5 + 1);
}

}  // namespace
}  // namespace kalmo::testing
