// The editor's main loop: one key at a time through the key table, the built-in keys and
// typing; clicks through the mouse rules.
#include "editor/editor_loop.h"

#include "editor/command_dispatch.h"
#include "editor/editor_keys.h"
#include "frame/key_input.h"

namespace kalmo {

using namespace toolkit;

namespace {

void HandleEditorClick(EditorSession& session, const InputEvent& click) {
  if (click.IsRightClick()) {
    DispatchCommand(session, kCmdQuitEditing);
    return;
  }
  switch (session.view().ClickedAt(click)) {
    case EditorClick::MenuBar: EditorMenuCommand(session, &click); break;
    case EditorClick::StatusLine: DispatchCommand(session, kCmdOnLineHelp); break;
    case EditorClick::ScrollUp: HandleBuiltInKey(session, kKeyPgUp); break;
    case EditorClick::ScrollDown: HandleBuiltInKey(session, kKeyPgDn); break;
    case EditorClick::Text: InvalidKeySound(session.ui()); break;
  }
}

}  // namespace

void HandleEditorKey(EditorSession& session, KeyCode key) {
  const CommandId command = LookupCommand(session.ui().keys, key);
  if (command != 0) {
    DispatchCommand(session, command);
  } else if (!HandleBuiltInKey(session, key)) {
    if (KeyChar(key) != 0) {
      TypeKeyCharacter(session, KeyChar(key));
    } else {
      InvalidKeySound(session.ui());
    }
  }
}

void HandleEditorEvent(EditorSession& session, const InputEvent& event) {
  if (event.IsClick()) {
    HandleEditorClick(session, event);
  } else if (event.IsKey()) {
    HandleEditorKey(session, event.key);
  }
}

void RunEditorTurn(EditorSession& session) {
  // Between two keys nothing holds a view of a line's text: the place old texts take can be
  // given back (a quick look unless much lies unused).
  session.Document().CompactText();
  session.RefreshScreen();
  EditorState& state = session.State();
  InputEvent event = state.PendingEvent;
  state.PendingEvent = InputEvent{};
  if (event.kind == InputEvent::Kind::None) event = ReadEvent(session.ui());
  HandleEditorEvent(session, event);
}

}  // namespace kalmo
