// Benchmark driver: loads a files.bbs (with the normalisation of file lines) and saves it back,
// as the editor does for one open-and-save. Usage: filesbbs_bench_driver <files.bbs> [N]
// With N, it does so N times in this one process and prints the milliseconds of each
// load + normalise + save ("ms min median max"), so that the figure is the editor's own and not
// the start of a process, then the same of the loads and of the saves alone ("load ms ...",
// "save ms ..."), and how much the peak memory of the process grew over them ("rss-growth KB").
#include <sys/resource.h>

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

// One load + normalise + save; 0, or the status to end with. The milliseconds of the load and
// of the save go to *loadMs and *saveMs when given.
int LoadAndSave(const char* file, double* loadMs = nullptr, double* saveMs = nullptr);

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The peak resident memory of the process so far.
long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void PrintFigures(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%s %.3f %.3f %.3f\n", what, times.front(), times[times.size() / 2], times.back());
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s <files.bbs> [N]\n", argv[0]);
    return 2;
  }
  if (argc == 2) return LoadAndSave(argv[1]);
  const int repeats = std::max(1, std::atoi(argv[2]));
  const long rssBefore = PeakRssKb();
  std::vector<double> times, loads, saves;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    double load = 0, save = 0;
    if (int status = LoadAndSave(argv[1], &load, &save)) return status;
    times.push_back(MillisecondsSince(start));
    loads.push_back(load);
    saves.push_back(save);
  }
  PrintFigures("ms", times);
  PrintFigures("load ms", loads);
  PrintFigures("save ms", saves);
  std::printf("rss-growth KB %ld\n", PeakRssKb() - rssBefore);
  return 0;
}

int LoadAndSave(const char* file, double* loadMs, double* saveMs) {
  kalmo::FilesBbsDocument document;
  NoDialogs dialogs;
  auto start = std::chrono::steady_clock::now();
  const kalmo::LoadResult loaded = kalmo::LoadFilesBbs(document, file, "", {}, dialogs);
  if (loadMs) *loadMs = MillisecondsSince(start);
  if (loaded != kalmo::LoadResult::Loaded) {
    std::fprintf(stderr, "not loaded: %s\n", file);
    return 1;
  }
  document.Modified = true;
  start = std::chrono::steady_clock::now();
  kalmo::platform::DosError error = kalmo::SaveFilesBbs(document, file, {}, dialogs);
  if (saveMs) *saveMs = MillisecondsSince(start);
  if (error != 0) {
    std::fprintf(stderr, "not saved (DOS error %u): %s\n", error, file);
    return 1;
  }
  return 0;
}
