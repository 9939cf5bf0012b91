// A tiny program for the end-to-end test of the terminal backend: a framed box that shows the
// last key as its BIOS code in hex (or the last click and its cell), numbered so that a test
// can tell two equal keys apart. 'q' ends it with exit code 0.
#include <cstdio>
#include <string>

#include "toolkit/console.h"
#include "toolkit/terminal_backend.h"

namespace {

using kalmo::toolkit::Console;
using kalmo::toolkit::KeyCode;
using kalmo::toolkit::Screen;

constexpr uint8_t kFrameAttr = 0x1E;
constexpr uint8_t kTextAttr = 0x1F;
constexpr int kLeft = 2, kTop = 2, kRight = 45, kBottom = 6;

void DrawFrame(Screen& screen) {
  screen.Clear(0x07);
  screen.Fill({kLeft, kTop, kRight, kBottom}, ' ', kTextAttr);
  for (int column = kLeft + 1; column < kRight; ++column) {
    screen.Put(column, kTop, 0xCD, kFrameAttr);
    screen.Put(column, kBottom, 0xCD, kFrameAttr);
  }
  for (int row = kTop + 1; row < kBottom; ++row) {
    screen.Put(kLeft, row, 0xBA, kFrameAttr);
    screen.Put(kRight, row, 0xBA, kFrameAttr);
  }
  screen.Put(kLeft, kTop, 0xC9, kFrameAttr);
  screen.Put(kRight, kTop, 0xBB, kFrameAttr);
  screen.Put(kLeft, kBottom, 0xC8, kFrameAttr);
  screen.Put(kRight, kBottom, 0xBC, kFrameAttr);
  screen.PutText(kLeft + 2, kTop + 1, "terminal probe \xFE q quits", kTextAttr);
}

void ShowLine(Screen& screen, const std::string& text) {
  screen.Fill({kLeft + 1, kTop + 3, kRight - 1, kTop + 3}, ' ', kTextAttr);
  screen.PutText(kLeft + 2, kTop + 3, text, kTextAttr);
}

}  // namespace

int main() {
  std::string reason;
  auto backend = kalmo::toolkit::TerminalBackend::Open(&reason);
  if (!backend) {
    std::fprintf(stderr, "io_terminal_probe: %s\n", reason.c_str());
    return 2;
  }
  Console console(*backend, 25);
  Screen& screen = console.screen();
  DrawFrame(screen);
  ShowLine(screen, "ready");
  screen.SetCursor(kLeft + 2, kTop + 4);
  for (int count = 1;; ++count) {
    const kalmo::toolkit::InputEvent event = console.ReadEvent();
    if (event.IsKey(0x1071)) break;  // 'q'
    char text[64];
    if (event.IsClick()) {
      std::snprintf(text, sizeof text, "#%d %s click at %d,%d", count, event.IsLeftClick() ? "left" : "right",
                    event.column, event.row);
    } else {
      std::snprintf(text, sizeof text, "#%d key 0x%04X", count, event.key);
    }
    ShowLine(screen, text);
  }
  return 0;
}
