// The editor session: the model half of the files.bbs editor, what every editor command works
// on while the editor is open -- the document and the area it belongs to, the cursor in the
// document and the window, the editor's state and what it remembers between runs, saving and
// switching area -- plain code that needs no screen. What the session shows goes through its
// view (editor/editor_display.h): the editor's screen, or a test double. Every command group
// (editing, keys, session, sort, macros, disk reconciliation, file commands, search, help) and
// the key dispatch take an EditorSession&.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/board_areas.h"
#include "editor/editor_display.h"
#include "filesbbs/edit_result.h"
#include "filesbbs/editor_memory.h"
#include "filesbbs/filesbbs_document.h"
#include "filesbbs/filesbbs_io.h"
#include "frame/dialogs.h"
#include "frame/ui.h"
#include "platform/dos_file.h"
#include "platform/path_lookup.h"
#include "toolkit/input_event.h"

namespace kalmo {

// The state of the editor while it is open (reset at each entry).
struct EditorState {
  uint16_t CursorColumn = 1;  // 1..150, text column in the current line
  uint16_t CursorRow = 1;     // 1..window height; row 1 is screen row 3
  bool InsertMode = true;
  bool QuitRequested = false;
  bool ExitProgramRequested = false;  // "Fast exit from program": the program ends after the editor
  bool TooLongToEdit = false;  // the editor ended on a files.bbs it cannot hold: another area is picked
  bool HurlInProgress = false;  // a hurl waits to be placed: quitting and switching area refused
  // Lines of HURLTMP.KLM placed in the document and not saved yet: the save that puts them on
  // disk takes them out of the file (editor/hurl_file.h).
  uint32_t HurlLinesPlaced = 0;
  bool CopyMarkActive = false;
  bool MoveMarkActive = false;
  std::string CopyLineBuffer;
  std::string MoveLineBuffer;
  uint16_t PreviousMarkedRow = 0;
  bool PreviousMarkedWasTagged = false;
  std::string LastInfoName;   // file information cache of the status line
  std::string LastInfoText;
  platform::WatchedListing InfoListing;  // the download directory's names for the file information
  toolkit::InputEvent PendingEvent;  // a key or click a message handed on, handled next (kind None: none)
};

class EditorSession {
 public:
  // The session edits the current area of areas (areas.current) in document.
  EditorSession(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& memory);
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  // The view the session shows itself on; given before the first command runs.
  void SetView(EditorDisplay& view) { view_ = &view; }
  EditorDisplay& view() { return *view_; }

  Ui& ui() { return ui_; }
  const SetupRecord& setup() const { return ui_.setup; }
  BoardAreas& areas() { return areas_; }
  EditorMemory& memory() { return memory_; }
  FilesBbsDocument& Document() { return document_; }
  const FilesBbsDocument& Document() const { return document_; }
  EditorState& State() { return state_; }
  const EditorState& State() const { return state_; }

  // Geometry: text rows of the window (ScreenRows - 4); window row r is screen row r + 2.
  int WindowHeight() const { return ui_.ScreenRows() - 4; }

  // The current area and the current line's file.
  int Area() const { return areas_.current; }
  std::string AreaPath() const;       // download directory, ends in "\"
  std::string AreaFilesBbs() const;
  std::string AreaName() const;
  // AreaPath() + the current line's file name, or "" when the line has no file name.
  std::string CurrentFilePath() const;

  // What the editor shows before it reads a key: the half, the cursor and its position, and
  // the file information (when asked and "Display fileInfo" is on).
  void RefreshScreen(bool withFileInfo = true);
  // Shows what an editing operation did: its sound, the window row following the current line,
  // and the rows it changed.
  void ShowEdit(const EditResult& result, int previousLine);
  // Forgets the highlighted row (after lines moved below it).
  void ForgetHighlight() { state_.PreviousMarkedRow = 0; }

  // Cursor. GoToLine makes line the current line and puts it on window row row (both kept
  // inside the document and the window: line 1..LineCount()+1, row 1..min(line, height)); the
  // caller redraws. CursorDown and CursorUp are the Down and Up keys, scrolling at the edges.
  void GoToLine(int line, int row);
  void CursorDown();
  void CursorUp();
  // Keeps CursorRow in step after an operation moved CurrentLine away from previousLine; true
  // when the line left the window so that its contents must move (the caller redraws).
  bool FollowCurrentLine(int previousLine);

  // Loads the current area's files.bbs and puts the cursor on line 1, column 1, row 1 with
  // every row drawn. A failed load sets QuitRequested; a file too long to edit (more than the
  // document may hold) is said so in a window and sets TooLongToEdit too.
  LoadResult LoadCurrentArea();

  // A message on the status line after which the next key belongs to the editor: one that
  // tells the operator to move on ("Move to the position ... and press ..."), or the save's
  // notice, after which the sysop types on or leaves. The key (or click) that ends the message
  // is handled by the editor as usual. Other messages end with their key (the view's
  // StatusUntilKey).
  void StatusHandingKeyOn(std::string_view text, int column = 1) {
    state_.PendingEvent = view_->StatusUntilKey(text, column);
  }

  // The document and the disk. SaveDocument saves the current area's files.bbs with the save
  // dialogs (0 saved, 5 access denied, other: not saved); once the lines of a hurl placed in
  // it are on disk, they leave HURLTMP.KLM (editor/hurl_file.h). SwitchToArea makes area the
  // current area and loads its files.bbs (cursor on line 1, row 1); false when loading failed
  // (the editor then ends).
  int SaveDocument();
  bool SwitchToArea(int area);

 private:
  // The save itself; *inPlace tells whether the area's own files.bbs was written (not another
  // name the operator gave after a failure).
  int SaveAreaFile(bool* inPlace);

  Ui& ui_;
  BoardAreas& areas_;
  FilesBbsDocument& document_;
  EditorMemory& memory_;
  EditorState state_;
  EditorFileDialogs dialogs_;
  platform::FileIdentity diskIdentity_;  // the files.bbs as loaded or last saved
  EditorDisplay* view_ = nullptr;
};

}  // namespace kalmo
