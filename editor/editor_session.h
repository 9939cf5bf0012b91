// The editor session: what every editor command works on while the files.bbs editor is open --
// the program state, the document, the cursor and the window, and the few services the commands
// share (drawing rows and marks, status-line messages, moving the cursor, saving and loading the
// area, telling what a click hit). The editor screen (EditorView) implements it; every command
// group (editing, keys, session, sort, macros, disk reconciliation, file commands, search, help)
// and the key dispatch take an EditorSession& and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "filesbbs/edit_result.h"
#include "frame/kalmo_app.h"
#include "toolkit/console.h"
#include "toolkit/input_event.h"

namespace kalmo {

// The state of the editor while it is open (reset at each entry).
struct EditorState {
  uint16_t CursorColumn = 1;  // 1..150, text column in the current line
  uint16_t CursorRow = 1;     // 1..window height; row 1 is screen row 3
  bool InsertMode = true;
  bool QuitRequested = false;
  bool ExitProgramRequested = false;  // "Fast exit from program": the program ends after the editor
  bool HurlInProgress = false;  // a hurl waits to be placed: quitting and switching area refused
  // Lines of HURLTMP.KLM placed in the document and not saved yet: the save that puts them on
  // disk takes them out of the file (editor/hurl_file.h).
  uint16_t HurlLinesPlaced = 0;
  bool CopyMarkActive = false;
  bool MoveMarkActive = false;
  std::string CopyLineBuffer;
  std::string MoveLineBuffer;
  uint16_t PreviousMarkedRow = 0;
  bool PreviousMarkedWasTagged = false;
  std::string LastInfoName;   // file information cache of the status line
  std::string LastInfoText;
  toolkit::InputEvent PendingEvent;  // a key or click a command waited for, handled next (kind None: none)
};

// What a left click on the editor screen hit.
enum class EditorClick {
  Text,        // the window or its frame: the key table decides, as for any key
  MenuBar,     // row 1: the menu bar opens
  StatusLine,  // the last row: help
  ScrollUp,    // the scroll bar's upper arrow: a page up
  ScrollDown,  // its lower arrow: a page down
};

class EditorSession {
 public:
  virtual ~EditorSession() = default;

  virtual KalmoApp& App() = 0;
  FilesBbsDocument& Document() { return App().document; }
  virtual EditorState& State() = 0;

  // Geometry: text rows of the window (ScreenRows - 4); window row r is screen row r + 2.
  virtual int WindowHeight() const = 0;

  // The current area (App().currentArea) and the current line's file.
  virtual std::string AreaPath() = 0;       // download directory, ends in "\"
  virtual std::string AreaFilesBbs() = 0;
  virtual std::string AreaName() = 0;
  // AreaPath() + the current line's file name, or "" when the line has no file name.
  virtual std::string CurrentFilePath() = 0;

  // Drawing. Rows are window rows (1..WindowHeight()).
  virtual void RedrawWindow() = 0;
  virtual void DrawRow(int row, int line) = 0;
  virtual void RedrawCurrentRow() = 0;
  virtual void ShowKeyHints() = 0;
  // Empties the status line's file information cache so that it is looked up again.
  virtual void ForgetFileInfo() = 0;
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

  // What the editor shows before it reads a key: the half, the cursor and its position, and
  // the file information (when asked and "Display fileInfo" is on).
  void RefreshScreen(bool withFileInfo = true);
  // Shows what an editing operation did: its sound, the window row following the current line,
  // and the rows it changed.
  void ShowEdit(const EditResult& result, int previousLine);
  // Forgets the highlighted row (after lines moved below it).
  void ForgetHighlight() { State().PreviousMarkedRow = 0; }

  // Cursor. GoToLine makes line the current line and puts it on window row row (both kept
  // inside the document and the window: line 1..LineCount()+1, row 1..min(line, height)); the
  // caller redraws. CursorDown and CursorUp are the Down and Up keys, scrolling at the edges.
  virtual void GoToLine(int line, int row) = 0;
  virtual void CursorDown() = 0;
  virtual void CursorUp() = 0;
  // Keeps CursorRow in step after an operation moved CurrentLine away from previousLine; true
  // when the line left the window so that its contents must move (the caller redraws).
  bool FollowCurrentLine(int previousLine);

  // What a left click at this screen position hit.
  virtual EditorClick ClickedAt(const toolkit::InputEvent& click) const = 0;

  // A message on the status line (cleared first, text at column, "Status Line" colour) that
  // stays until a key is pressed; that key is then handled by the editor as usual.
  virtual void StatusUntilKey(std::string_view text, int column = 1) = 0;

  // The document and the disk. SaveDocument saves the current area's files.bbs with the save
  // dialogs (0 saved, 5 access denied, other: not saved); once the lines of a hurl placed in
  // it are on disk, they leave HURLTMP.KLM (editor/hurl_file.h). SwitchToArea makes area the
  // current area and loads its files.bbs (cursor on line 1, row 1); false when loading failed
  // (the editor then ends).
  int SaveDocument();
  virtual bool SwitchToArea(int area) = 0;

 protected:
  // The save itself; *inPlace tells whether the area's own files.bbs was written (not another
  // name the operator gave after a failure).
  virtual int SaveAreaFile(bool* inPlace) = 0;
};

}  // namespace kalmo
