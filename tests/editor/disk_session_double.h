// A stand-in for the editor screen, for the tests of the disk, file and search commands: the
// editor's own session (the document, the cursor model, loading and saving with the editor's
// file dialogs) over a headless console that keeps every presented screen, shown on a view
// that records what the commands asked of it, and a small board on disk (RemoteAccess
// database, download directories on drive C: mapped to a TempDir).
//
// The view draws the text rows and the status line as the editor does; StatusUntilKey reads a
// key and returns it. The frame marks and the cursor are not drawn, and every click is on the
// text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_display.h"
#include "editor/editor_session.h"
#include "editor/file_info_line.h"
#include "frame/board_areas.h"
#include "frame/kalmo_settings.h"
#include "frame/ui.h"
#include "platform/clock.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "toolkit/console.h"
#include "toolkit/headless_backend.h"

namespace kalmo::testing {

// A headless backend that keeps the text of every screen it was asked to present (each wait
// for a key presents the screen first), so a test can see messages that were on the screen
// while a command waited.
class RecordingBackend : public toolkit::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void Present(const toolkit::Screen& screen) override;

  std::vector<std::string> frames;  // every presented screen, rows joined by "\n"
  bool keepFrames = true;           // off for benchmarks: presenting costs nothing then
  // True when some presented screen held the text.
  bool Showed(std::string_view text) const;
  // A row (1-based) of the last presented screen; "" when there is none.
  std::string LastFrameRow(int row) const;
};

// A board in a TempDir: one area per directory name, download directory C:\FILES\<name>\,
// files.bbs in it; KALMO_DRIVE_C points at the TempDir while the board lives.
class TestBoard {
 public:
  explicit TestBoard(std::vector<std::string> directories);
  // Areas with their own names ("Area <directory>" otherwise); two areas may share a directory.
  TestBoard(std::vector<std::string> directories, const std::vector<std::string>& names);
  ~TestBoard();

  // Native path of a file in an area's download directory.
  std::string File(int area, std::string_view name) const;
  // Writes a file there; the files.bbs of an area is File(area, "FILES.BBS").
  void Put(int area, std::string_view name, std::string_view bytes = "x") const;
  // Sets a file's date and time (local time).
  void Stamp(int area, std::string_view name, const platform::DateTime& when) const;

  TempDir temp;
  std::vector<std::string> directories;
};

// The parts of kalmo and the session of one test, on the RemoteAccess 1.1x board that drive C:
// holds when it is made (a TestBoard, or one made by make_board --kind 5). The clock is fixed
// at 20 December 2026, 10:30:00 while it lives; dates are month-day-year with "-". Commands
// run on session.
class TestEditor : public BasicTestApp<RecordingBackend>, public EditorDisplay {
 public:
  explicit TestEditor(int rows = 25);
  ~TestEditor() override;

  // Loads area's files.bbs (cursor on line 1, row 1). False when loading failed.
  bool Open(int area);
  // The document's lines.
  std::vector<std::string> Lines() const;
  std::string StatusLine() const { return Row(console.Rows()); }

  // EditorDisplay.
  void RedrawWindow() override;
  void DrawRow(int row, int line) override;
  void RedrawCurrentRow() override;
  void ScrollRows(int) override { RedrawWindow(); }
  void DrawMenuBarText() override {}
  void DrawInsertMark() override {}
  void DrawCopyMoveIndicator() override {}
  void PlaceCursor() override {}
  void SyncHorizontalHalf() override {}
  void ShowCursorPosition(bool) override {}
  void ShowKeyHints() override;
  void ShowFileInfo() override { UpdateFileInfo(session); }
  void ForgetFileInfo() override;
  toolkit::InputEvent StatusUntilKey(std::string_view text, int column = 1) override;
  void AreaLoading() override {}
  void AreaLoaded() override {}
  EditorClick ClickedAt(const toolkit::InputEvent&) const override { return EditorClick::Text; }

  EditorSession session;
  EditorState& state;
  platform::FixedClock clock;

  // What the commands asked of the view.
  int redraws = 0;
  int keyHints = 0;
  int infoForgotten = 0;
  std::vector<std::string> waitedMessages;  // texts of StatusUntilKey, in order
};

}  // namespace kalmo::testing
