// The files.bbs editor: entering it, running its main loop and leaving it.
#include "editor/editor_screen.h"

#include "editor/editor_loop.h"
#include "editor/editor_view.h"
#include "editor/hurl_file.h"
#include "frame/dialogs.h"

namespace kalmo {

void RunEditor(KalmoApp& app) {
  if (app.currentArea < 0 || app.currentArea >= app.areas.AreaCount()) return;
  bool exitProgram = false;
  {
    EditorView view(app);
    if (!view.Open()) OutOfMemoryStop(app);
    if (view.LoadCurrentArea() == LoadResult::Loaded) {
      view.DrawScrollBar();
      OfferWaitingHurl(view);
      while (!view.State().QuitRequested) RunEditorTurn(view);
    }
    exitProgram = view.State().ExitProgramRequested;
  }
  app.document.ResetDocument();
  if (exitProgram) app.exitRequested = true;
}

}  // namespace kalmo
