// The scenes by writer, and what every scene shares.
#include "tests/faults/write_scene.h"

#include <cstdio>

namespace kalmo::testing {

// The result becomes the first half of a test's name, as in "HurlCopy_Vanishes", so each name must
// be unique and hold only characters googletest accepts there. The switch has no default, which
// lets a compiler warn about an enumerator left out.
const char* WriterName(WriterId writer) {
  switch (writer) {
    case WriterId::FilesBbsWithBak: return "FilesBbsWithBak";
    case WriterId::FilesBbsNoBak: return "FilesBbsNoBak";
    case WriterId::RescueFile: return "RescueFile";
    case WriterId::SettingsFile: return "SettingsFile";
    case WriterId::AreaFile: return "AreaFile";
    case WriterId::TotalList: return "TotalList";
    case WriterId::NewsList: return "NewsList";
    case WriterId::CondensedList: return "CondensedList";
    case WriterId::BestDownloadList: return "BestDownloadList";
    case WriterId::AreaOverviewList: return "AreaOverviewList";
    case WriterId::DirectoryList: return "DirectoryList";
    case WriterId::MissingReport: return "MissingReport";
    case WriterId::BatchLog: return "BatchLog";
    case WriterId::HurlCopy: return "HurlCopy";
    case WriterId::HurlMove: return "HurlMove";
    case WriterId::HurlDescriptions: return "HurlDescriptions";
    case WriterId::HurlPlaceFile: return "HurlPlaceFile";
    case WriterId::TagFile: return "TagFile";
    case WriterId::ViewerBatchFile: return "ViewerBatchFile";
    case WriterId::HelpFile: return "HelpFile";
    case WriterId::HelpSourceFile: return "HelpSourceFile";
    case WriterId::KalsetTextFile: return "KalsetTextFile";
  }
  return "?";
}

// Asks the makers in turn; a null pointer means the writer belongs to another maker. The last
// answer is passed on even when null, and the fault test asserts on that.
std::unique_ptr<WriteScene> MakeScene(WriterId writer) {
  if (auto scene = MakeEditorScene(writer)) return scene;
  if (auto scene = MakeListScene(writer)) return scene;
  return MakeKalsetScene(writer);
}

std::string ContentOf(const std::string& nativePath) {
  FILE* file = std::fopen(nativePath.c_str(), "rb");
  if (file == nullptr) return "<none>";
  std::string bytes;
  char block[65536];
  // Bytes got by the last read: a file of 70000 bytes gives 65536, then 4464, then 0, which ends
  // the loop.
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
  std::fclose(file);
  return bytes;
}

}  // namespace kalmo::testing
