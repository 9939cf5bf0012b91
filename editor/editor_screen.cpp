// The files.bbs editor: entering it, running its main loop and leaving it.
#include "editor/editor_screen.h"

#include "editor/editor_loop.h"
#include "editor/editor_session.h"
#include "editor/editor_view.h"
#include "editor/hurl_file.h"
#include "frame/dialogs.h"

namespace kalmo {

// Runs one stay in the editor: the session holds the model, the view attaches itself to it, and
// turns run until QuitRequested is set. The view opens before the load, because loading already
// draws through it. An area index outside the list ends it at once as Closed.
EditorEnd RunEditor(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& memory) {
  if (areas.current < 0 || areas.current >= areas.list.AreaCount()) return EditorEnd::Closed;
  EditorEnd end = EditorEnd::Closed;
  {
    EditorSession session(ui, areas, document, memory);
    EditorView view(session);
    if (!view.Open()) OutOfMemoryStop(ui);
    if (session.LoadCurrentArea() == LoadResult::Loaded) {
      view.DrawScrollBar();
      OfferWaitingHurl(session);
      while (!session.State().QuitRequested) RunEditorTurn(session);
    }
    const EditorState& state = session.State();
    if (state.ExitProgramRequested) {
      end = EditorEnd::ExitProgram;
    } else if (state.TooLongToEdit) {
      end = EditorEnd::TooLongToEdit;
    }
  }
  // The block above has ended, so the view and its end hook, which read the document, are gone
  // before it is reset.
  document.ResetDocument();
  return end;
}

}  // namespace kalmo
