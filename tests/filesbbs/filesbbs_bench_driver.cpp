// Benchmark driver: loads a files.bbs (with the normalisation of file lines) and saves it back,
// as the editor does for one open-and-save. Usage: filesbbs_bench_driver <files.bbs>
#include <cstdio>
#include <string>

#include "filesbbs/filesbbs_io.h"

namespace {

// No operator at the keyboard: every question is answered No.
class NoDialogs : public kalmo::FilesBbsDialogs {
 public:
  bool FilesBbsMissing(const std::string&) override { return false; }
  bool PathMissing(const std::string&) override { return false; }
  void TooManyFiles(const std::string&) override {}
  void AccessDenied(const std::string&) override {}
  std::string SaveError(const std::string&, kalmo::platform::DosError) override { return ""; }
  bool ChangedOnDisk(const std::string&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <files.bbs>\n", argv[0]);
    return 2;
  }
  kalmo::FilesBbsDocument document;
  NoDialogs dialogs;
  if (kalmo::LoadFilesBbs(document, argv[1], "", {}, dialogs) != kalmo::LoadResult::Loaded) {
    std::fprintf(stderr, "not loaded: %s\n", argv[1]);
    return 1;
  }
  document.Modified = true;
  kalmo::platform::DosError error = kalmo::SaveFilesBbs(document, argv[1], {}, dialogs);
  if (error != 0) {
    std::fprintf(stderr, "not saved (DOS error %u): %s\n", error, argv[1]);
    return 1;
  }
  return 0;
}
