// The scenes of the batch list run (kalmo F N C) on the fixture board of the list tests, with
// last night's lists in place and the first area grown by a thousand missing files, so that
// the total and condensed lists take more than one block of the text writer. The areas whose
// files.bbs cannot be read are out of the lists, so that a run without faults ends with 0.
#include <gtest/gtest.h>

#include <cstdio>

#include "lists/list_run.h"
#include "tests/faults/write_scene.h"
#include "tests/lists/list_board_fixture.h"

namespace kalmo::testing {

namespace {

using testing::TestApp;

constexpr int kExtraLines = 1000;

class ListScene : public WriteScene {
 public:
  explicit ListScene(std::string name) : name_(std::move(name)) {
    std::string utilities = board_.Read("FILES/UTIL/FILES.BBS");
    for (int i = 1; i <= kExtraLines; ++i) {
      char line[80];
      std::snprintf(line, sizeof line, "M%07d.ZIP [01] Missing file number %d of the area\r\n", i, i);
      utilities += line;
    }
    PutDatedFile("C:\\FILES\\UTIL\\FILES.BBS", utilities, Day(1995, 12, 19));
    for (const char* list : {"ALLFILES.TXT", "NEWFILES.TXT", "CONDENSE.TXT", "BESTDL.ASC", "BESTDL.ANS",
                             "BESTDL.AVT", "AREAS.ASC", "AREAS.ANS", "AREAS.AVT", "DIRLIST.TXT", "MISSING.TXT"})
      WriteFile(board_.Native(std::string("LISTS/") + list), std::string("last night's ") + list + "\r\n");
    board_.ListOnlyReadableAreas();  // a run without faults has nothing to fail
    TestApp& app = board_.App();
    app.options.makeTotal = app.options.makeNews = app.options.makeCondensed = true;
  }

  std::string FaultPath() const override { return "LISTS\\" + name_; }
  std::string WrittenFile() const override { return board_.Native("LISTS/" + name_); }
  std::string Directory() const override { return board_.Native("LISTS/"); }
  bool Appends() const override { return name_ == "KALMO.LOG"; }
  void Run() override {
    ::testing::internal::CaptureStderr();
    TestApp& app = board_.App();
    CreateFileListsBatch(app.ui, app.areas, app.batchLog, app.options, &exitStatus_);
    standardError_ = ::testing::internal::GetCapturedStderr();
  }
  std::string Observe() const override { return ContentOf(WrittenFile()); }
  std::string Told() const override {
    return ContentOf(board_.Native("LISTS/KALMO.LOG")) + "\n" + standardError_ + "\nexit status " +
           std::to_string(exitStatus_);
  }

 private:
  FixtureBoard board_;
  std::string name_;
  int exitStatus_ = -1;
  std::string standardError_;
};

const char* ListName(WriterId writer) {
  switch (writer) {
    case WriterId::TotalList: return "ALLFILES.TXT";
    case WriterId::NewsList: return "NEWFILES.TXT";
    case WriterId::CondensedList: return "CONDENSE.TXT";
    case WriterId::BestDownloadList: return "BESTDL.ANS";
    case WriterId::AreaOverviewList: return "AREAS.ASC";
    case WriterId::DirectoryList: return "DIRLIST.TXT";
    case WriterId::MissingReport: return "MISSING.TXT";
    case WriterId::BatchLog: return "KALMO.LOG";
    default: return nullptr;
  }
}

}  // namespace

std::unique_ptr<WriteScene> MakeListScene(WriterId writer) {
  const char* name = ListName(writer);
  return name == nullptr ? nullptr : std::make_unique<ListScene>(name);
}

}  // namespace kalmo::testing
