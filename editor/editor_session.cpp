// What the editor session does the same way for every screen that implements it.
#include "editor/editor_session.h"

#include <algorithm>

#include "editor/file_info_line.h"
#include "editor/hurl_file.h"
#include "frame/key_input.h"

namespace kalmo {

int EditorSession::SaveDocument() {
  bool inPlace = false;
  const int result = SaveAreaFile(&inPlace);
  EditorState& state = State();
  if (result == 0 && inPlace && state.HurlLinesPlaced > 0) {
    FinishPlacedHurl(App().setup, state.HurlLinesPlaced);
    state.HurlLinesPlaced = 0;
  }
  return result;
}

void EditorSession::RefreshScreen(bool withFileInfo) {
  SyncHorizontalHalf();
  ShowCursorPosition();
  if (withFileInfo && App().setup.Flag(Setting::DisplayFileInfo)) UpdateFileInfo(*this);
}

bool EditorSession::FollowCurrentLine(int previousLine) {
  EditorState& state = State();
  const int line = Document().CurrentLine;
  const int wanted = state.CursorRow + (line - previousLine);
  const int lowest = std::max(1, std::min(line, WindowHeight()));
  const int row = std::clamp(wanted, 1, lowest);
  state.CursorRow = static_cast<uint16_t>(row);
  return row != wanted;
}

void EditorSession::ShowEdit(const EditResult& result, int previousLine) {
  KalmoApp& app = App();
  if (result.edgeBlip) EdgeBlip(app);
  if (result.documentFull) InvalidKeySound(app);
  const int previousRow = State().CursorRow;
  const bool scrolled = FollowCurrentLine(previousLine);
  if (result.redraw == Redraw::Window || scrolled) {
    RedrawWindow();
  } else if (result.redraw == Redraw::Row) {
    RedrawCurrentRow();
    if (Document().CurrentLine != previousLine) DrawRow(previousRow, previousLine);
  }
}

}  // namespace kalmo
