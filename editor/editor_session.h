// The editor session: what every editor command works on while the files.bbs editor is open --
// the program state, the document, the cursor and the window, and the few services the commands
// share (drawing rows, status-line messages, moving the cursor, saving and loading the area).
// The editor screen implements it; the command groups (editing, disk reconciliation, file
// commands, search, ...) take an EditorSession& and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/kalmo_app.h"
#include "toolkit/keys.h"

namespace kalmo {

// The state of the editor while it is open (reset at each entry).
struct EditorState {
  uint16_t CursorColumn = 1;  // 1..150, text column in the current line
  uint16_t CursorRow = 1;     // 1..window height; row 1 is screen row 3
  bool InsertMode = true;
  bool QuitRequested = false;
  bool ExitProgramRequested = false;  // "Fast exit from program": the program ends after the editor
  bool HurlInProgress = false;  // a hurl waits to be placed: quitting and switching area refused
  bool CopyMarkActive = false;
  bool MoveMarkActive = false;
  std::string CopyLineBuffer;
  std::string MoveLineBuffer;
  uint16_t PreviousMarkedRow = 0;
  bool PreviousMarkedWasTagged = false;
  std::string LastInfoName;   // file information cache of the status line
  std::string LastInfoText;
  toolkit::KeyCode PendingKey = toolkit::kKeyNone;  // a key a command waited for, handled next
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

  // Cursor. GoToLine makes line the current line and puts it on window row row (both kept
  // inside the document and the window: line 1..LineCount()+1, row 1..min(line, height)); the
  // caller redraws. CursorDown is the Down key.
  virtual void GoToLine(int line, int row) = 0;
  virtual void CursorDown() = 0;

  // A message on the status line (cleared first, text at column, "Status Line" colour) that
  // stays until a key is pressed; that key is then handled by the editor as usual.
  virtual void StatusUntilKey(std::string_view text, int column = 1) = 0;

  // The document and the disk. SaveDocument saves the current area's files.bbs with the save
  // dialogs (0 saved, 5 access denied, other: not saved). SwitchToArea makes area the current
  // area and loads its files.bbs (cursor on line 1, row 1); false when loading failed (the
  // editor then ends).
  virtual int SaveDocument() = 0;
  virtual bool SwitchToArea(int area) = 0;
};

}  // namespace kalmo
