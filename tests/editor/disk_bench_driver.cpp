// Benchmark driver (bench/disk_bench.sh): one "Adopt missing files" or one global search, run
// through the commands themselves on the RemoteAccess board that drive C: holds
// (KALMO_DRIVE_C), with a headless console.
//   disk_bench_driver adopt AREA   loads the files.bbs of area AREA (0-based) and adopts
//   disk_bench_driver search TEXT  searches for TEXT from the end of area 0, answers "Search
//                                  global ?" with Yes and leaves the hit list
// Prints the line count after adopting, or the number of hits.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/disk_commands.h"
#include "editor/search_commands.h"
#include "tests/editor/disk_session_double.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s adopt AREA | search TEXT\n", argv[0]);
    return 2;
  }
  const std::string_view mode = argv[1];
  kalmo::testing::TestEditor editor;
  if (editor.areas.list.AreaCount() == 0) {
    std::fprintf(stderr, "no areas: is KALMO_DRIVE_C a board made by make_board --kind 5?\n");
    return 1;
  }
  if (mode == "adopt") {
    if (!editor.Open(std::atoi(argv[2]))) return 1;
    kalmo::AdoptMissingFiles(editor.session);
    std::printf("%u lines\n", editor.document.LineCount());
    return 0;
  }
  if (mode == "search") {
    if (!editor.Open(0)) return 1;
    editor.session.GoToLine(editor.document.LineCount() + 1, 1);
    editor.backend.QueueText(argv[2]);
    editor.backend.QueueKeys({kalmo::toolkit::kKeyEnter, kalmo::toolkit::kKeyEnter});
    kalmo::SearchForMatch(editor.session);
    std::printf("%zu hits\n", editor.editorMemory.search.globalHits.size());
    return 0;
  }
  std::fprintf(stderr, "unknown mode %s\n", argv[1]);
  return 2;
}
