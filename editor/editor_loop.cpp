// The editor's main loop: one key at a time through the key table, the mouse rules, the
// built-in keys and typing.
#include "editor/editor_loop.h"

#include "editor/command_dispatch.h"
#include "editor/editor_keys.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

void HandleEditorKey(EditorView& view, KeyCode key) {
  KalmoApp& app = view.App();
  CommandId command = LookupCommand(app.keys, key);
  if (key == kKeyClickLeft) {
    const ClickPosition click = app.console.LastClick();
    const int rows = app.ScreenRows();
    if (click.row == 1) {
      // The menu bar takes the click itself: it opens the title that was clicked.
      command = kCmdEditorMenu;
      app.console.PushClick(key, click);
    }
    if (click.row == rows) command = kCmdOnLineHelp;
    if (click.row == 3 && click.column == 80) {
      command = 0;
      key = kKeyPgUp;
    }
    if (click.row == rows - 2 && click.column == 80) {
      command = 0;
      key = kKeyPgDn;
    }
  } else if (key == kKeyClickRight) {
    command = kCmdQuitEditing;
  }
  if (command != 0) {
    DispatchCommand(view, command);
  } else if (!HandleBuiltInKey(view, key)) {
    if (KeyChar(key) != 0) {
      TypeKeyCharacter(view, KeyChar(key));
    } else {
      InvalidKeySound(app);
    }
  }
}

void RunEditorTurn(EditorView& view) {
  view.RefreshScreen();
  EditorState& state = view.State();
  KeyCode key = state.PendingKey;
  state.PendingKey = kKeyNone;
  if (key == kKeyNone) key = ReadKey(view.App());
  HandleEditorKey(view, key);
}

}  // namespace kalmo
