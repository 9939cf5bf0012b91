// Every writer of both programs under the faults a disk gives: the table below says, for each
// writer and fault, what the file holds afterwards and what the operator is told. Each cell
// runs the writer twice on a fresh board: once without faults (what a good write leaves and how
// many blocks it writes), then with the fault, and checks
//   - the file: the previous content byte for byte, the new content complete, or (for files
//     written line by line) the previous content followed by whole new lines -- never a cut;
//   - the message: every text of the cell is on a screen, in the returned message, in the log,
//     on standard error or in the exit status;
//   - no work file is left beside the file, and what the scene must keep holds (a backup that is
//     a whole version, every hurled description once in the source or the target).
//
// The faults, all through the fault injection, aimed at the file's own path:
//   DiskFullFirst  the disk is full from the first block written
//   DiskFullLater  the first block is written, the disk is full from the second; for a file of
//                  one block, at its flush to the disk (or, not flushed, at its close)
//   AccessDenied   creating the file is refused (error 5); opening it too, for a file that
//                  grows at its end
//   Vanishes       another program deletes the file while it is written (at its first block)
//   RenameRefused  putting the new file in place under its name is refused (error 5)
//   ShortWrite     the disk fills in the middle of a block: the kernel writes part of it (a file
//                  size limit of the process, halfway through what a good write adds). Run for
//                  the files written line by line, where a part would stay, for the copy of a
//                  hurl and for one file of each kind written through the replacement.
//   CloseFails     every write goes through, and the close reports the disk full (as a network
//                  disk does when the data it was given could not be stored): a failed write
//                  like any other, with the writer's message for one.
// kNone marks what cannot happen: nothing is renamed into the place of an appended file (the
// batch log, a target's files.bbs, HURLTMP.KLM) or of TAGTMP.KLM; a rescue file never takes an
// existing name, so none can vanish; the entries of a log that another program deletes go with
// it, as does the list of a TAGTMP.KLM deleted under a program that is about to read it.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/text.h"
#include "tests/faults/write_scene.h"

namespace kalmo::testing {
namespace {

using platform::FileOp;
using W = WriterId;

enum class Fault { DiskFullFirst, DiskFullLater, AccessDenied, Vanishes, RenameRefused, ShortWrite, CloseFails };
constexpr Fault kFaults[] = {Fault::DiskFullFirst, Fault::DiskFullLater, Fault::AccessDenied, Fault::Vanishes,
                             Fault::RenameRefused, Fault::ShortWrite,    Fault::CloseFails};

enum class Outcome {
  None,        // no cell: the fault cannot meet this writer (or, for ShortWrite, another
               // writer of its kind has the cell)
  Old,         // the previous content byte for byte ("<none>": still no file)
  New,         // the new content complete
  WholeLines,  // the previous content followed by some of the new lines, each whole
  Gone,        // the file is not there (the other program deleted it); nothing half-made
};

// What one cell expects: the file afterwards, and texts that must be on a screen, in the
// returned message, in the log, on standard error or in the exit status ("<DIR>" stands for
// the scene's directory).
struct Expect {
  Outcome outcome = Outcome::None;
  std::vector<std::string> told;
};

// One writer across the faults, in the order of kFaults.
struct Row {
  WriterId writer;
  Expect cells[std::size(kFaults)];
};

struct Cell {
  WriterId writer;
  Fault fault;
  Expect expect;
};

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::DiskFullFirst: return "DiskFullFirst";
    case Fault::DiskFullLater: return "DiskFullLater";
    case Fault::AccessDenied: return "AccessDenied";
    case Fault::Vanishes: return "Vanishes";
    case Fault::RenameRefused: return "RenameRefused";
    case Fault::ShortWrite: return "ShortWrite";
    case Fault::CloseFails: return "CloseFails";
  }
  return "?";
}

void PrintTo(const Cell& cell, std::ostream* out) { *out << WriterName(cell.writer) << " x " << FaultName(cell.fault); }

// The files of a list run: a failure is logged with its DOS error and the file's name, the run
// goes on (without a list that cannot be created, making the others) and ends with exit
// status 2.
Row ListRow(WriterId writer, const std::string& name, const char* created, const char* written,
            bool shortWrite = false) {
  const std::string path = "C:\\LISTS\\" + name;
  const std::string failed = std::string(" when ") + written + " : " + path;
  const Expect full{Outcome::Old, {"Error : 39 (disk full)" + failed, "exit status 2"}};
  return {writer,
          {full, full,
           {Outcome::Old, {std::string("Error : 5 (access denied) when ") + created + " : " + path,
                           "exit status 2"}},
           {Outcome::New, {"exit status 0"}},
           {Outcome::Old, {"Error : 5 (access denied)" + failed, "exit status 2"}},
           shortWrite ? full : Expect{}, full}};
}

// The table: writer x fault -> outcome and message.
const std::vector<Row>& Rows() {
  using O = Outcome;
  static const Expect kSaveError{O::Old, {"DOS Reports error 39 (disk full) while saving"}};
  static const Expect kDenied{O::Old, {"Access denied to"}};
  static const Expect kNoSpace{O::Old, {"Not enough space on the destination."}};
  static const Expect kCopyError{O::Old, {"Something went wrong in the copy process."}};
  static const Expect kNoTagFile{O::Old, {"tagged filenames couldn't be created!"}};
  static const Expect kHelpWrite{O::Old, {"ERROR: Error writing to Kalmo.Hlp"}};
  static const Expect kHelpSource{O::Old, {"Something went wrong while scanning Kalmo.Txt"}};
  static const Expect kNoRescue39{O::Old, {"are lost: no rescue file", "(DOS error 39 (disk full))"}};
  static const Expect kNoRescue5{O::Old, {"are lost: no rescue file", "(DOS error 5 (access denied))"}};
  static const Expect kNoSettings{O::Old, {"Couldn't save file : <DIR>KALMO.CTL"}};
  static const Expect kNoAreaFile{O::Old, {"Couldn't save file : <DIR>areafile.klm"}};
  static const Expect kNoFooter{O::Old, {"Couldn't save file : <DIR>FOOTER.TXT"}};
  static const Expect kLineByLine{O::WholeLines, {"Not enough space on the destination."}};
  static const Expect kStayHere{O::Gone, {"The descriptions stay where they were."}};
  static const Expect kNew{O::New, {}};
  static const Expect kQuietly{O::Old, {}};
  static const Expect kNone{};
  // A files.bbs that another program removes while the save runs is not made again behind its
  // back: the save sees the change before it renames, asks, and the answer here is "No".
  static const Expect kChangedMeanwhile{O::Gone, {"This files.bbs was changed on disk after Kalmo loaded it"}};
  static const std::vector<Row> rows = {
      // disk full first, later, access denied, vanishes, rename refused, short write, close fails
      {W::FilesBbsWithBak, {kSaveError, kSaveError, kDenied, kChangedMeanwhile, kDenied, kSaveError, kSaveError}},
      {W::FilesBbsNoBak, {kSaveError, kSaveError, kDenied, kChangedMeanwhile, kDenied}},
      {W::RescueFile, {kNoRescue39, kNoRescue39, kNoRescue5, kNone, kNoRescue5, kNone, kNoRescue39}},
      {W::SettingsFile, {kNoSettings, kNoSettings, kNoSettings, kNew, kNoSettings, kNoSettings, kNoSettings}},
      {W::AreaFile, {kNoAreaFile, kNoAreaFile, kNoAreaFile, kNew, kNoAreaFile, kNone, kNoAreaFile}},
      ListRow(W::TotalList, "ALLFILES.TXT", "creating", "writing", true),
      ListRow(W::NewsList, "NEWFILES.TXT", "creating", "writing"),
      ListRow(W::CondensedList, "CONDENSE.TXT", "creating", "writing"),
      ListRow(W::BestDownloadList, "BESTDL.ANS", "Creating", "writing"),
      ListRow(W::AreaOverviewList, "AREAS.ASC", "Creating", "writing"),
      ListRow(W::DirectoryList, "DIRLIST.TXT", "Creating", "writing"),
      ListRow(W::MissingReport, "MISSING.TXT", "Creating", "closing"),
      // What the log cannot take goes to standard error, for cron to mail.
      {W::BatchLog,
       {{O::Old, {"Creating Total filelist", "End, Kalmo 1.96", "exit status 0"}},
        {O::WholeLines, {"End, Kalmo 1.96", "exit status 0"}},
        {O::Old, {"Creating Total filelist", "exit status 0"}}, kNone, kNone,
        {O::WholeLines, {"End, Kalmo 1.96"}},
        {O::New, {"the log could not be closed: its last entries may be lost", "exit status 0"}}}},
      {W::HurlCopy, {kNoSpace, kNoSpace, kCopyError, kNew, kCopyError, kNoSpace, kNoSpace}},
      // The source vanishes while it is copied: the copy is whole all the same.
      {W::HurlMove, {kNoSpace, kNoSpace, kCopyError, kNew, kCopyError}},
      {W::HurlDescriptions,
       {kNoSpace, kLineByLine, {O::Old, {"Couldn't open Files.Bbs file!"}}, kStayHere, kNone, kLineByLine}},
      // A close that fails after every line was written: what reached the disk is not known, so
      // every description stays in the source.
      {W::HurlPlaceFile,
       {kNoSpace, kLineByLine, {O::Old, {"Couldn't create temporary hurl File!", "DOS Error : 5 (access denied)"}},
        kStayHere, kNone, kLineByLine, kNoSpace}},
      // The program does not run without its whole list.
      {W::TagFile, {kNoTagFile, kNoTagFile, kNoTagFile, kNone, kNone, kNone, kNoTagFile}},
      // Without its batch file the command runs alone and no external viewer is used (which
      // shows nothing of a text file), without a message.
      {W::ViewerBatchFile, {kQuietly, kQuietly, kQuietly, kNone, kNone, kQuietly, kQuietly}},
      {W::HelpFile, {kHelpWrite, kHelpWrite, {O::Old, {"ERROR: Cannot create Kalmo.Hlp"}}, kNew, kHelpWrite, kNone, kHelpWrite}},
      // The key-name pass: nothing is compiled from a Help.$$$ that was not written whole.
      {W::HelpSourceFile,
       {kHelpSource, kHelpSource, {O::Old, {"Couldn't create Help.$$$"}}, kNone, kNone, kNone, kHelpSource}},
      {W::KalsetTextFile, {kNoFooter, kNoFooter, kNoFooter, kNew, kNoFooter, kNone, kNoFooter}},
  };
  return rows;
}

std::vector<Cell> Cells() {
  std::vector<Cell> cells;
  for (const Row& row : Rows())
    for (size_t i = 0; i < std::size(kFaults); ++i)
      if (row.cells[i].outcome != Outcome::None) cells.push_back({row.writer, kFaults[i], row.cells[i]});
  return cells;
}

// How a writer writes its file: the blocks, flushes and closes of a run without faults, and
// the file's size before and after.
struct Steps {
  int writes = 0;
  int syncs = 0;
  int closes = 0;
  uint64_t sizeBefore = 0;
  uint64_t sizeAfter = 0;
};

uint64_t SizeOf(const std::string& nativePath) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(nativePath, error);
  return error ? 0 : size;
}

// The kernel's own full disk, cutting a block in the middle: a file size limit of the process
// (the write puts what fits and reports fewer bytes, the next one fails with EFBIG, as on a
// full disk). SIGXFSZ is ignored meanwhile, as the programs ignore it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(uint64_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit saved_{};
  void (*handler_)(int) = SIG_DFL;
};

// Where the limit cuts: halfway through what a good write adds to the file (every file written
// meanwhile is held to it).
uint64_t ShortWriteLimit(const WriteScene& scene, const Steps& steps) {
  const uint64_t start = scene.Appends() ? steps.sizeBefore : 0;
  return start + (steps.sizeAfter - start) / 2;
}

// Counts the steps of the run to come; a work file deleted at the end of the run has its size
// taken at its close.
void CountSteps(const WriteScene& scene, Steps* steps) {
  const std::string path = scene.FaultPath();
  auto count = [&](FileOp op, int* counter) {
    platform::InjectFault({.op = op, .pathContains = path, .times = -1, .error = platform::kDosOk,
                           .action = [counter] { ++*counter; }});
  };
  count(FileOp::Write, &steps->writes);
  count(FileOp::Sync, &steps->syncs);
  count(FileOp::Close, &steps->closes);
  const std::string written = scene.WrittenFile();
  platform::InjectFault({.op = FileOp::Close, .pathContains = path, .times = -1, .error = platform::kDosOk,
                         .action = [steps, written] { steps->sizeAfter = std::max(steps->sizeAfter, SizeOf(written)); }});
}

void InjectTheFault(Fault fault, const WriteScene& scene, const Steps& steps, int* fired) {
  const std::string path = scene.FaultPath();
  auto fail = [&](FileOp op, int skip, platform::DosError error) {
    platform::InjectFault({.op = op, .pathContains = path, .skip = skip, .times = -1, .error = error,
                           .action = [fired] { ++*fired; }});
  };
  switch (fault) {
    case Fault::DiskFullFirst: fail(FileOp::Write, 0, platform::kDosDiskFull); break;
    case Fault::DiskFullLater:
      if (steps.writes >= 2) {
        fail(FileOp::Write, 1, platform::kDosDiskFull);
      } else {
        fail(steps.syncs > 0 ? FileOp::Sync : FileOp::Close, 0, platform::kDosDiskFull);
      }
      break;
    case Fault::AccessDenied:
      fail(FileOp::Create, 0, platform::kDosAccessDenied);
      if (scene.Appends()) fail(FileOp::Open, 0, platform::kDosAccessDenied);
      break;
    case Fault::Vanishes: {
      const std::string vanishing = scene.VanishingFile();
      platform::InjectFault({.op = FileOp::Write, .pathContains = path, .times = 1, .error = platform::kDosOk,
                             .action = [vanishing, fired] {
                               ::unlink(vanishing.c_str());
                               ++*fired;
                             }});
      break;
    }
    case Fault::RenameRefused: fail(FileOp::Rename, 0, platform::kDosAccessDenied); break;
    case Fault::ShortWrite: break;  // no injection: the kernel cuts the block (FileSizeLimit)
    case Fault::CloseFails: fail(FileOp::Close, 0, platform::kDosDiskFull); break;
  }
}

// A state for a failure message: short texts as they are, long ones by their size and start.
std::string Shown(const std::string& state) {
  if (state.size() <= 200) return "\"" + state + "\"";
  return std::to_string(state.size()) + " bytes beginning \"" + state.substr(0, 60) + "\"";
}

std::string WithoutNone(const std::string& state) { return state == "<none>" ? "" : state; }

// Names of work files beside the file: the temporary files of a replacement, a ".$$$".
std::string Leftovers(const std::string& directory) {
  std::string found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".kalmo-") != std::string::npos || platform::UpperCase(name).ends_with(".$$$"))
      found += name + " ";
  }
  return found;
}

class WriteFaults : public ::testing::TestWithParam<Cell> {
 protected:
  ~WriteFaults() override { platform::ClearFaults(); }
};

TEST_P(WriteFaults, LeaveTheOldOrTheNewContentWholeAndTellTheOperator) {
  const Cell& cell = GetParam();
  std::string before, after;
  Steps steps;
  {
    std::unique_ptr<WriteScene> scene = MakeScene(cell.writer);
    ASSERT_NE(scene, nullptr);
    before = scene->Observe();
    steps.sizeBefore = SizeOf(scene->WrittenFile());
    CountSteps(*scene, &steps);
    scene->Run();
    platform::ClearFaults();
    after = scene->Observe();
    steps.sizeAfter = std::max(steps.sizeAfter, SizeOf(scene->WrittenFile()));
    ASSERT_TRUE(after != before) << "without faults the writer wrote nothing";
    ASSERT_EQ(scene->Broken(), "") << "without faults";
    ASSERT_GT(steps.writes, 0) << "the writer never wrote to " << scene->FaultPath();
  }

  std::unique_ptr<WriteScene> scene = MakeScene(cell.writer);
  ASSERT_TRUE(scene->Observe() == before) << "the scene is not made the same way twice";
  int fired = 0;
  InjectTheFault(cell.fault, *scene, steps, &fired);
  if (cell.fault == Fault::ShortWrite) {
    FileSizeLimit limit(ShortWriteLimit(*scene, steps));
    scene->Run();
  } else {
    scene->Run();
  }
  platform::ClearFaults();
  const std::string now = scene->Observe();
  if (cell.fault == Fault::ShortWrite) {
    EXPECT_TRUE(now != after) << "the limit never cut the write";
  } else {
    EXPECT_GT(fired, 0) << "the fault never met the writer";
  }

  SCOPED_TRACE("now " + Shown(now) + ", before " + Shown(before) + ", a good write " + Shown(after));
  switch (cell.expect.outcome) {
    case Outcome::Old: EXPECT_TRUE(now == before) << "the previous content is not intact"; break;
    case Outcome::New: EXPECT_TRUE(now == after) << "the new content is not complete"; break;
    case Outcome::WholeLines: {
      const std::string old = WithoutNone(before), made = WithoutNone(now), good = WithoutNone(after);
      EXPECT_TRUE(made.starts_with(old) && good.starts_with(made) && (made == old || made.ends_with("\r\n")))
          << "not the previous content and whole new lines";
      break;
    }
    case Outcome::Gone: EXPECT_TRUE(now == "<none>") << "the file is there"; break;
    case Outcome::None: break;
  }
  const std::string told = scene->Told();
  for (const std::string& message : cell.expect.told) {
    const std::string expected = platform::ReplaceAll(message, "<DIR>", scene->Directory());
    EXPECT_NE(told.find(expected), std::string::npos) << "the operator was not told \"" << expected << "\"";
  }
  EXPECT_EQ(Leftovers(scene->Directory()), "");
  EXPECT_EQ(scene->Broken(), "");
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteFaults, ::testing::ValuesIn(Cells()),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                           return std::string(WriterName(info.param.writer)) + "_" + FaultName(info.param.fault);
                         });

}  // namespace
}  // namespace kalmo::testing
