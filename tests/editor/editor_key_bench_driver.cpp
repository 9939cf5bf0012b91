// Benchmark driver (bench/filesbbs_bench.sh): the processor time of single keys in the editor
// on area 0 of the board that drive C: holds (KALMO_DRIVE_C), with its real screen on a
// headless console: each key through the editor's main loop as the operator presses it, and
// the screen brought up to date after it.
//   editor_key_bench_driver N    presses Down, a typed character and Alt-T (tag) N times each
// over the 40 lines from the middle of the file on (going back there untimed) and prints, for
// each, "KEY lines min median max" in microseconds of processor time per press.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "areas/area_pick.h"
#include "editor/editor_loop.h"
#include "editor/editor_view.h"
#include "tests/support/kalmo_test_app.h"
#include "toolkit/keys.h"

namespace {

double CpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc == 2 ? std::atoi(argv[1]) : 0;
  if (presses < 1) {
    std::fprintf(stderr, "usage: %s N\n", argv[0]);
    return 2;
  }
  using namespace kalmo;
  testing::TestApp app;
  app.setup.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
  app.setup.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
  if (!EnsureAreaList(app.ui, app.areas) || app.areas.list.AreaCount() < 1) {
    std::fprintf(stderr, "no board: is KALMO_DRIVE_C a board made by make_board?\n");
    return 1;
  }
  app.areas.current = 0;
  EditorSession session(app.ui, app.areas, app.document, app.editorMemory);
  EditorView view(session);
  if (!view.Open() || session.LoadCurrentArea() != LoadResult::Loaded) {
    std::fprintf(stderr, "area 0 not loaded\n");
    return 1;
  }
  view.DrawScrollBar();
  FilesBbsDocument& document = app.document;
  // The keys go over the 40 lines from the middle of the file on, and start there again.
  const int middle = static_cast<int>(document.LineCount() / 2);
  const auto backToTheMiddle = [&] {
    session.GoToLine(middle, 10);
    view.RedrawWindow();
    session.RefreshScreen();
    app.console.Flush();
  };
  backToTheMiddle();

  struct Key {
    const char* name;
    toolkit::KeyCode code;
    toolkit::KeyCode before;  // pressed, untimed, before each (0: none)
  };
  // A character is typed on a line of its own each time, so that no line reaches its end.
  const Key keys[] = {{"Down", toolkit::kKeyDown, 0},
                      {"typed", toolkit::KeyForCharacter('x'), toolkit::kKeyDown},
                      {"Alt-T", 0x1400, 0}};
  for (const Key& key : keys) {
    std::vector<double> times;
    for (int i = 0; i < presses; ++i) {
      if (static_cast<int>(document.CurrentLine) >= middle + 40) backToTheMiddle();
      if (key.before != 0) {
        HandleEditorKey(session, key.before);
        session.RefreshScreen();
        app.console.Flush();
      }
      const double start = CpuMicroseconds();
      HandleEditorKey(session, key.code);
      document.CompactText();
      session.RefreshScreen();
      app.console.Flush();
      times.push_back(CpuMicroseconds() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s %u %.1f %.1f %.1f\n", key.name, document.LineCount(), times.front(), times[times.size() / 2],
                times.back());
  }
  return 0;
}
