// The editor's view of the document: the framed text window from row 2 to ScreenRows - 1 with
// its frame marks (area name, "┬"/"┴" marks, INS mark, position field, COPY/MOVE indicator),
// the scroll bar in column 80, the current-line bar, the two horizontal halves of a line, and
// the cursor and scrolling model that keeps the window row in step with the current line.
// EditorView is the EditorSession that every editor command works on.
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

#include "editor/editor_session.h"
#include "filesbbs/filesbbs_io.h"
#include "frame/dialogs.h"
#include "toolkit/window.h"

namespace kalmo {

// The menu bar text the editor keeps on row 1.
inline constexpr std::string_view kEditorMenuBarText =
    "  File   Text   View   Misc   move/Copy   Search   Utility    mAcro    Help";

// Text columns one window row shows; a line's right half starts at column 79.
inline constexpr int kViewWidth = 78;

class EditorView : public EditorSession {
 public:
  explicit EditorView(KalmoApp& app);
  ~EditorView() override;

  // EditorSession.
  KalmoApp& App() override { return app_; }
  EditorState& State() override { return state_; }
  int WindowHeight() const override;
  std::string AreaPath() override;
  std::string AreaFilesBbs() override;
  std::string AreaName() override;
  std::string CurrentFilePath() override;
  void RedrawWindow() override;
  void DrawRow(int row, int line) override;
  void RedrawCurrentRow() override;
  void ShowKeyHints() override;
  void ForgetFileInfo() override;
  void DrawMenuBarText() override;
  void DrawInsertMark() override;
  void DrawCopyMoveIndicator() override;
  void PlaceCursor() override;
  void SyncHorizontalHalf() override;
  void ShowCursorPosition(bool blockMarking = false) override;
  void GoToLine(int line, int row) override;
  void CursorDown() override;
  void CursorUp() override;
  EditorClick ClickedAt(const toolkit::InputEvent& click) const override;
  void StatusUntilKey(std::string_view text, int column = 1) override;
  bool SwitchToArea(int area) override;

  // The window, its frame marks and the menu bar text; false when the window cannot be made.
  bool Open();
  void Close();

  // Loads the current area's files.bbs (the top frame shows its name) and puts the cursor on
  // line 1, column 1, row 1 with every row drawn. A file too long to edit stops the program.
  LoadResult LoadCurrentArea();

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
  int ScrollDownArrowRow() const { return ScreenRowOf(WindowHeight()); }

  // How often rows were drawn: every row of a window redraw counts once (tests check that a
  // cursor move draws no more than it must).
  long RowDraws() const { return rowDraws_; }
  long WindowRedraws() const { return windowRedraws_; }

 private:
  int SaveAreaFile(bool* inPlace) override;
  // Moves the cells of the text rows by shift rows (positive: up) and draws the rows that came
  // free.
  void ScrollRows(int shift);
  void DrawAreaName();
  void DrawFrameMarks();
  // Everything of the window again after the screen changed its rows.
  void RedrawAfterReshape();
  // "A rescue file is there" after a load, when one is.
  void ShowRescueFiles();

  KalmoApp& app_;
  EditorState state_;
  EditorFileDialogs dialogs_;
  platform::FileIdentity diskIdentity_;  // the files.bbs as loaded or last saved
  std::unique_ptr<toolkit::Window> window_;
  std::unique_ptr<toolkit::ScreenPainterScope> menuBarPainter_;
  std::unique_ptr<toolkit::EndHookScope> rescueHook_;
  bool rightHalfShown_ = false;
  int thumbRow_ = 2;   // the thumb stands at screen row thumbRow_ + 2
  long rowDraws_ = 0;
  long windowRedraws_ = 0;
};

}  // namespace kalmo
