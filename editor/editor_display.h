// The view half of the editor: what the session and its commands show -- the text rows, the
// frame marks, the cursor and its shape, the status line -- and what a click hit. The editor's
// screen (EditorView) is the one the sysop sees; a test double records what was asked of it.
// Everything else the commands work on is the session's (editor/editor_session.h).
#pragma once

#include <string_view>

#include "toolkit/input_event.h"

namespace kalmo {

// What a left click on the editor screen hit.
enum class EditorClick {
  Text,        // the window or its frame: no meaning
  MenuBar,     // row 1: the menu bar opens
  StatusLine,  // the last row: help
  ScrollUp,    // the scroll bar's upper arrow: a page up
  ScrollDown,  // its lower arrow: a page down
};

class EditorDisplay {
 public:
  virtual ~EditorDisplay() = default;

  // Rows are window rows (1..the session's WindowHeight()); row r shows the line CurrentLine -
  // CursorRow + r.
  virtual void RedrawWindow() = 0;
  virtual void DrawRow(int row, int line) = 0;
  virtual void RedrawCurrentRow() = 0;
  // The text rows move by shift rows (positive: up) and the rows that came free are drawn.
  virtual void ScrollRows(int shift) = 0;

  // The menu bar text on row 1, the INS mark and the COPY/MOVE indicator in the frame.
  virtual void DrawMenuBarText() = 0;
  virtual void DrawInsertMark() = 0;
  virtual void DrawCopyMoveIndicator() = 0;

  // The text cursor at its column and row, in the shape of the insert mode.
  virtual void PlaceCursor() = 0;
  // Redraws the whole window when the cursor crossed between the halves (column 78 / 79).
  virtual void SyncHorizontalHalf() = 0;
  // The text cursor and what shows where it is: the current-line bar, the scroll thumb and the
  // position field, "┤col:line├" or, while a block is marked for sorting, "[col:line]".
  virtual void ShowCursorPosition(bool blockMarking = false) = 0;

  // The status line: the key hints; the current line's file information ("Display fileInfo"),
  // and that it is to be looked up again next time; a message (cleared first, text at column,
  // "Status Line" colour) that stays until a key is pressed. The key (or click) only ends the
  // message -- a Space pressed to dismiss "Dupe entries were found" must not type into the
  // line -- and is returned (EditorSession::StatusHandingKeyOn hands it on to the editor).
  virtual void ShowKeyHints() = 0;
  virtual void ShowFileInfo() = 0;
  virtual void ForgetFileInfo() = 0;
  virtual toolkit::InputEvent StatusUntilKey(std::string_view text, int column = 1) = 0;

  // An area's files.bbs is about to be loaded (the window is emptied, the area's name shown),
  // and has been loaded (every row drawn, the key hints and any rescue file of the area shown).
  virtual void AreaLoading() = 0;
  virtual void AreaLoaded() = 0;

  // What a left click at this screen position hit.
  virtual EditorClick ClickedAt(const toolkit::InputEvent& click) const = 0;
};

}  // namespace kalmo
