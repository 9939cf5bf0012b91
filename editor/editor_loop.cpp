// The editor's main loop: one key at a time through the key table, the mouse rules, the
// built-in keys and typing.
#include "editor/editor_loop.h"

#include "editor/command_dispatch.h"
#include "editor/editor_keys.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

void HandleEditorKey(EditorSession& session, KeyCode key) {
  KalmoApp& app = session.App();
  CommandId command = LookupCommand(app.keys, key);
  if (key == kKeyClickLeft) {
    switch (session.ClickedAt(app.console.LastClick())) {
      case EditorClick::MenuBar:
        // The menu bar takes the click itself: it opens the title that was clicked.
        command = kCmdEditorMenu;
        app.console.PushClick(key, app.console.LastClick());
        break;
      case EditorClick::StatusLine: command = kCmdOnLineHelp; break;
      case EditorClick::ScrollUp:
        command = 0;
        key = kKeyPgUp;
        break;
      case EditorClick::ScrollDown:
        command = 0;
        key = kKeyPgDn;
        break;
      case EditorClick::Text: break;
    }
  } else if (key == kKeyClickRight) {
    command = kCmdQuitEditing;
  }
  if (command != 0) {
    DispatchCommand(session, command);
  } else if (!HandleBuiltInKey(session, key)) {
    if (KeyChar(key) != 0) {
      TypeKeyCharacter(session, KeyChar(key));
    } else {
      InvalidKeySound(app);
    }
  }
}

void RunEditorTurn(EditorSession& session) {
  session.RefreshScreen();
  EditorState& state = session.State();
  KeyCode key = state.PendingKey;
  state.PendingKey = kKeyNone;
  if (key == kKeyNone) key = ReadKey(session.App());
  HandleEditorKey(session, key);
}

}  // namespace kalmo
