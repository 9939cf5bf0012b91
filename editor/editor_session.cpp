// The editor session: the document of the current area, the cursor model, loading and saving.
#include "editor/editor_session.h"

#include <algorithm>
#include <cstdlib>

#include "editor/hurl_file.h"
#include "frame/key_input.h"
#include "platform/dos_path.h"
#include "toolkit/console_text.h"

namespace kalmo {

// Keeps the current line, the cursor's window row and the document in step, and tells the view
// what to draw after a change. CurrentLine lives in the document and CursorRow in the state; their
// difference decides which line stands on which row, so the two are moved together. Loading resets
// both, and saving may pull them back. SetView must have been called before anything here that
// draws.
EditorSession::EditorSession(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& memory)
    : ui_(ui), areas_(areas), document_(document), memory_(memory), dialogs_(ui) {}

std::string EditorSession::AreaPath() const { return areas_.list.AreaPath(areas_.current); }

std::string EditorSession::AreaFilesBbs() const { return areas_.list.AreaFilesBbs(areas_.current); }

std::string EditorSession::AreaName() const { return areas_.list.AreaName(areas_.current); }

std::string EditorSession::CurrentFilePath() const {
  std::string name = document_.CurrentFileName();
  return name.empty() ? std::string() : AreaPath() + name;
}

void EditorSession::RefreshScreen(bool withFileInfo) {
  // Switching halves redraws the window in plain row colours, so it comes before the call that
  // paints the current-line bar.
  view_->SyncHorizontalHalf();
  view_->ShowCursorPosition();
  if (withFileInfo && ui_.FileInfoShown()) view_->ShowFileInfo();
}

bool EditorSession::FollowCurrentLine(int previousLine) {
  const int line = static_cast<int>(document_.CurrentLine);
  const int wanted = state_.CursorRow + (line - previousLine);
  const int lowest = std::max(1, std::min(line, WindowHeight()));
  const int row = std::clamp(wanted, 1, lowest);
  state_.CursorRow = static_cast<uint16_t>(row);
  return row != wanted;
}

void EditorSession::ShowEdit(const EditResult& result, int previousLine) {
  if (result.edgeBlip) EdgeBlip(ui_);
  if (result.documentFull) InvalidKeySound(ui_);
  const int previousRow = state_.CursorRow;
  const bool scrolled = FollowCurrentLine(previousLine);
  if (result.redraw == Redraw::Window || scrolled) {
    view_->RedrawWindow();
  } else if (result.redraw == Redraw::Row) {
    view_->RedrawCurrentRow();
    // The cursor left a row whose own line may have changed too, so that row is drawn again with
    // the line it had.
    if (static_cast<int>(document_.CurrentLine) != previousLine) view_->DrawRow(previousRow, previousLine);
  }
}

void EditorSession::GoToLine(int line, int row) {
  // One line past the end is allowed: it is the empty place below the text where the cursor may
  // stand.
  line = std::clamp(line, 1, static_cast<int>(document_.LineCount()) + 1);
  row = std::clamp(row, 1, std::min(line, WindowHeight()));
  document_.CurrentLine = static_cast<uint32_t>(line);
  state_.CursorRow = static_cast<uint16_t>(row);
}

void EditorSession::CursorDown() {
  if (document_.CurrentLine > document_.LineCount()) return;
  ++document_.CurrentLine;
  if (state_.CursorRow < WindowHeight()) {
    ++state_.CursorRow;
  } else {
    view_->ScrollRows(1);
  }
}

void EditorSession::CursorUp() {
  if (document_.CurrentLine <= 1) return;
  --document_.CurrentLine;
  if (state_.CursorRow > 1) {
    --state_.CursorRow;
  } else {
    view_->ScrollRows(-1);
  }
}

LoadResult EditorSession::LoadCurrentArea() {
  view_->AreaLoading();
  LoadOptions options;
  options.strip255 = ui_.setup.Flag(Setting::StripChar255);
  const LoadResult result = LoadFilesBbs(document_, AreaFilesBbs(), AreaPath(), options, dialogs_, &diskIdentity_);
  if (result != LoadResult::Loaded) {
    if (result == LoadResult::TooLong) TooLongToEditDialog(ui_, AreaFilesBbs(), document_.MemoryLimit());
    // Set on every failed load, so that the main loop ends instead of editing a document that was
    // not loaded.
    state_.QuitRequested = true;
    state_.TooLongToEdit = result == LoadResult::TooLong;
    return result;
  }
  document_.CurrentLine = 1;
  state_.CursorColumn = 1;
  state_.CursorRow = 1;
  state_.PreviousMarkedRow = 0;
  state_.PreviousMarkedWasTagged = false;
  state_.QuitRequested = false;
  state_.HurlLinesPlaced = 0;
  document_.Modified = false;
  // The view works out its rows from CurrentLine and CursorRow, so they are reset before it draws.
  view_->AreaLoaded();
  return result;
}

bool EditorSession::SwitchToArea(int area) {
  areas_.current = area;
  return LoadCurrentArea() == LoadResult::Loaded;
}

int EditorSession::SaveDocument() {
  bool inPlace = false;
  const int result = SaveAreaFile(&inPlace);
  // Lines leave the hurl file once they are in the area's own files.bbs; after a failed save or
  // one under another name the count stays for a later save.
  if (result == 0 && inPlace && state_.HurlLinesPlaced > 0) {
    FinishPlacedHurl(ui_.setup, state_.HurlLinesPlaced);
    state_.HurlLinesPlaced = 0;
  }
  return result;
}

int EditorSession::SaveAreaFile(bool* inPlace) {
  SaveOptions options;
  options.keepBak = ui_.setup.Flag(Setting::KeepBakFiles);
  // Clamped before the cast, since 70000 would otherwise wrap to 4464.
  options.emptyLinesLast = static_cast<uint16_t>(std::clamp(ui_.setup.Number(Setting::EmptyLinesLast), 0, 0xFFFF));
  const int result = SaveFilesBbs(document_, AreaFilesBbs(), options, dialogs_, &diskIdentity_, inPlace);
  // The save drops trailing empty lines; the cursor stays on the document or just below it.
  if (document_.CurrentLine > document_.LineCount() + 1) {
    GoToLine(static_cast<int>(document_.LineCount()) + 1, state_.CursorRow);
    view_->RedrawWindow();
  }
  return result;
}

}  // namespace kalmo
