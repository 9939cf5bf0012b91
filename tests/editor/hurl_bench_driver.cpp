// Benchmark driver (bench/hurl_bench.sh): one hurl without place of every line of area 0 of the
// RemoteAccess board that drive C: holds (KALMO_DRIVE_C), through the command itself with a
// headless console.
//   hurl_bench_driver move       moves the files to area 1 ("Hurl files without changing area")
//   hurl_bench_driver copy DIR   copies them to the directory DIR (Ctrl-Enter in the pick list)
// Prints the number of lines left in area 0.
#include <cstdio>
#include <string_view>

#include "editor/hurl.h"
#include "tests/editor/disk_session_double.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc >= 2 ? argv[1] : "";
  if (!(mode == "move" && argc == 2) && !(mode == "copy" && argc == 3)) {
    std::fprintf(stderr, "usage: %s move | copy DIR\n", argv[0]);
    return 2;
  }
  kalmo::testing::TestEditor editor;
  editor.backend.keepFrames = false;
  if (editor.areas.list.AreaCount() < 2 || !editor.Open(0)) {
    std::fprintf(stderr, "no board: is KALMO_DRIVE_C a board made by make_board --kind 5 --areas 2?\n");
    return 1;
  }
  kalmo::FilesBbsDocument& document = editor.document;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) document.SetTagged(line, true);
  using namespace kalmo::toolkit;
  if (mode == "move") {
    editor.backend.QueueKeys({kKeyRight, kKeyEnter});  // area 1, next to area 0 in the list
    kalmo::Hurl(editor.session, kalmo::HurlMode::Move, /*place=*/false);
  } else {
    editor.backend.QueueKey(kKeyCtrlEnter);
    editor.backend.QueueText(argv[2]);
    editor.backend.QueueKey(kKeyEnter);
    kalmo::Hurl(editor.session, kalmo::HurlMode::Copy, /*place=*/false);
  }
  std::printf("%u lines left\n", document.LineCount());
  return 0;
}
