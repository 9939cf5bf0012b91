// The files.bbs editor: entering it, running its main loop and leaving it.
#include "editor/editor_screen.h"

#include "editor/editor_loop.h"
#include "editor/editor_session.h"
#include "editor/editor_view.h"
#include "editor/hurl_file.h"
#include "frame/dialogs.h"

namespace kalmo {

bool RunEditor(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& memory) {
  if (areas.current < 0 || areas.current >= areas.list.AreaCount()) return false;
  bool exitProgram = false;
  {
    EditorSession session(ui, areas, document, memory);
    EditorView view(session);
    if (!view.Open()) OutOfMemoryStop(ui);
    if (session.LoadCurrentArea() == LoadResult::Loaded) {
      view.DrawScrollBar();
      OfferWaitingHurl(session);
      while (!session.State().QuitRequested) RunEditorTurn(session);
    }
    exitProgram = session.State().ExitProgramRequested;
  }
  document.ResetDocument();
  return exitProgram;
}

}  // namespace kalmo
