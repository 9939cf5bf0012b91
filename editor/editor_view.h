// The editor's view of the document: the framed text window from row 2 to ScreenRows - 1 with
// its frame marks (area name, "┬"/"┴" marks, INS mark, position field, COPY/MOVE indicator),
// the scroll bar in column 80, the current-line bar, the two horizontal halves of a line, and
// the cursor on its row and column. EditorView is the view of the session the sysop edits
// in (editor/editor_session.h holds the document, the cursor model and the state).
//
// While it is open the view also follows the screen's rows (the window stretches and is drawn
// again, row 1 is painted again) and keeps the work when kalmo is told to end with the document
// modified: it is written to the area's rescue file (filesbbs/rescue_file.h).
//
// Screen layout (25 rows shown; ScreenRows in general):
//   row 1                 the menu bar text in "Menu Normal"
//   row 2                 top frame: "┤ area name ├" from column 4, "┬" at 63, "┤ INS ├" at 69-75
//   rows 3..ScreenRows-2  text rows, columns 2-79 show 78 characters of one line each;
//                         column 80 is the scroll bar (arrows at both ends, "░" between, thumb)
//   row ScreenRows-1      bottom frame: position field at 3, "┴" at 15 and 63, indicator at 65
//   row ScreenRows        status line
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "editor/editor_display.h"
#include "editor/editor_session.h"
#include "toolkit/window.h"

namespace kalmo {

// The menu bar text the editor keeps on row 1.
inline constexpr std::string_view kEditorMenuBarText =
    "  File   Text   View   Misc   move/Copy   Search   Utility    mAcro    Help";

// Text columns one window row shows; a line's right half starts at column 79.
inline constexpr int kViewWidth = 78;

class EditorView : public EditorDisplay {
 public:
  // The view of the session; it becomes the session's view.
  explicit EditorView(EditorSession& session);
  ~EditorView() override;

  // EditorDisplay.
  void RedrawWindow() override;
  void DrawRow(int row, int line) override;
  void RedrawCurrentRow() override;
  void ScrollRows(int shift) override;
  void DrawMenuBarText() override;
  void DrawInsertMark() override;
  void DrawCopyMoveIndicator() override;
  void PlaceCursor() override;
  void SyncHorizontalHalf() override;
  void ShowCursorPosition(bool blockMarking = false) override;
  void ShowKeyHints() override;
  void ShowFileInfo() override;
  void ForgetFileInfo() override;
  toolkit::InputEvent StatusUntilKey(std::string_view text, int column = 1) override;
  void AreaLoading() override;
  void AreaLoaded() override;
  EditorClick ClickedAt(const toolkit::InputEvent& click) const override;

  // The window, its frame marks and the menu bar text; false when the window cannot be made.
  bool Open();
  void Close();

  // The parts of the screen the main loop refreshes before each key.
  // "┤col:line├" (or "[col:line]" in the sort mode) padded with "─" to 9 at column 3.
  void DrawPositionField(char open = '\xB4', char close = '\xC3');
  void PaintCurrentLineBar();
  void DrawScrollBar();
  void UpdateScrollThumb();

  // The end hook: a modified document goes to the rescue file; the note for standard error.
  std::string KeepUnsavedWork();

  // Screen rows of the window and of the scroll bar's arrows (in column 80).
  int ScreenRowOf(int row) const { return row + 2; }
  int BottomFrameRow() const;
  int ScrollUpArrowRow() const { return ScreenRowOf(1); }
  int ScrollDownArrowRow() const { return ScreenRowOf(session_.WindowHeight()); }

  // How often rows were drawn: every row of a window redraw counts once (tests check that a
  // cursor move draws no more than it must).
  long RowDraws() const { return rowDraws_; }
  long WindowRedraws() const { return windowRedraws_; }

 private:
  void DrawAreaName();
  void DrawFrameMarks();
  // Everything of the window again after the screen changed its rows.
  void RedrawAfterReshape();
  // "A rescue file is there" after a load, when one is.
  void ShowRescueFiles();

  EditorSession& session_;
  Ui& ui_;
  EditorState& state_;
  std::unique_ptr<toolkit::Window> window_;
  std::unique_ptr<toolkit::ScreenPainterScope> menuBarPainter_;
  std::unique_ptr<toolkit::EndHookScope> rescueHook_;
  bool rightHalfShown_ = false;
  int thumbRow_ = 2;   // the thumb stands at screen row thumbRow_ + 2
  long rowDraws_ = 0;
  long windowRedraws_ = 0;
};

}  // namespace kalmo
