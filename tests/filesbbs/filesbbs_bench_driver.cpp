// Benchmark driver: loads a files.bbs (with the normalisation of file lines) and saves it back,
// as the editor does for one open-and-save. Usage: filesbbs_bench_driver <files.bbs> [N]
// With N, it does so N times in this one process and prints the milliseconds of each
// load + normalise + save ("ms min median max"), so that the figure is the editor's own and not
// the start of a process.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// One load + normalise + save; 0, or the status to end with.
int LoadAndSave(const char* file);

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s <files.bbs> [N]\n", argv[0]);
    return 2;
  }
  if (argc == 2) return LoadAndSave(argv[1]);
  const int repeats = std::max(1, std::atoi(argv[2]));
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (int status = LoadAndSave(argv[1])) return status;
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("ms %.3f %.3f %.3f\n", times.front(), times[times.size() / 2], times.back());
  return 0;
}

int LoadAndSave(const char* file) {
  kalmo::FilesBbsDocument document;
  NoDialogs dialogs;
  if (kalmo::LoadFilesBbs(document, file, "", {}, dialogs) != kalmo::LoadResult::Loaded) {
    std::fprintf(stderr, "not loaded: %s\n", file);
    return 1;
  }
  document.Modified = true;
  kalmo::platform::DosError error = kalmo::SaveFilesBbs(document, file, {}, dialogs);
  if (error != 0) {
    std::fprintf(stderr, "not saved (DOS error %u): %s\n", error, file);
    return 1;
  }
  return 0;
}
