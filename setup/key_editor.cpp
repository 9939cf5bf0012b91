// The key editor: its rows, the assignment window and the settings-screen protocol around it.
#include "setup/key_editor.h"

#include "setup/kalset_help.h"
#include "setup/settings_protocol.h"
#include "toolkit/entry_screen.h"

namespace kalmo {

namespace {

// Edits the key table as a scrolling grid of display cells, two for each command. The key hook
// turns Enter into AssignCell, which reads one key and lets AssignKey change the working table.
// The cells fetch their names through getText, so a new binding needs no copying back into the
// screen. The live table is replaced only when the screen ends as accepted. All of this relies on
// the cell number passed to the hook being the field's position in the vector, which KeyCell maps
// back to the table.
constexpr int kHelpNumber = 123;
constexpr int kCellCount = 2 * static_cast<int>(kKeyDefinitionCount);

// Row layout inside the window: the prompt in columns 3-46, the key cells in 49-60 and 62-73.
constexpr int kPromptColumn = 3;
constexpr size_t kPromptWidth = 44;
constexpr int kFirstKeyColumn = 49;
constexpr int kSecondKeyColumn = 62;
constexpr int kKeyCellWidth = 12;

constexpr const char* kRefusal = " Key already assigned another function!";
constexpr int kPauseMs = 1000;

// The command's name, a blank and dots, cut to the prompt width.
std::string PromptOf(const KeyDefinition& entry) {
  // With 45 dots the text is longer than 44 characters even for an empty name, so resize cuts and
  // never pads with null characters. "Quit editing" keeps its 12 letters, a blank and 31 dots.
  std::string prompt = CommandName(entry.command) + " " + std::string(45, '.');
  prompt.resize(kPromptWidth);
  return prompt;
}

// A failure of the toolkit: the message alone on a cleared screen for a second, then the
// screen as it was.
void ShowFailure(KalsetState& state, const std::string& message) {
  toolkit::Screen& screen = state.screen();
  const toolkit::Rect all{1, 1, screen.Columns(), screen.Rows()};
  // Saved before the clearing and put back by hand, so the message needs no window, which may be
  // the very thing that failed to open.
  const std::vector<toolkit::Cell> cells = screen.Save(all);
  screen.Clear(0x07);
  screen.PutText(1, 1, message, 0x07);
  state.console.Delay(kPauseMs);
  screen.Restore(all, cells);
}

// The assignment window over a cell of the working table. False when the window could not be
// opened (the screen then closes).
bool AssignCell(KalsetState& state, int cell) {
  toolkit::WindowLayout layout = KalsetWindow(state, 9, 13, 49, 13);
  layout.WithTitle("[ Press key to assign ]");
  toolkit::Window window(state.console, layout);
  if (!window.Open()) return false;
  toolkit::Screen& screen = state.screen();
  window.PlaceCursor(1, 1);
  screen.SetCursorShape(toolkit::CursorShape::Underline);
  // A click is no key: it leaves the cell as it was.
  const toolkit::InputEvent event = state.console.ReadEvent();
  if (event.IsKey() && AssignKey(state.workingKeys, cell, event.key) == KeyAssignment::Refused) {
    KalsetBell(state);
    screen.SetCursorShape(toolkit::CursorShape::Hidden);
    window.WriteAt(1, 1, kRefusal);
    state.console.Delay(kPauseMs);
  }
  window.Close();
  state.console.DrainKeys();
  return true;
}

std::vector<toolkit::EntryField> KeyCells(KalsetState& state) {
  std::vector<toolkit::EntryField> fields;
  fields.reserve(kCellCount);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const bool first = cell % 2 == 0;
    toolkit::EntryField field;
    field.kind = toolkit::EntryFieldKind::Display;
    // Cell 5 gives row 3 and, being odd, the second key column; it belongs to table entry 2.
    field.row = cell / 2 + 1;
    field.column = first ? kFirstKeyColumn : kSecondKeyColumn;
    field.promptColumn = first ? kPromptColumn : kSecondKeyColumn;
    // The prompt can be fixed here because editing changes keys and leaves the commands of the
    // table alone.
    if (first) field.prompt = PromptOf(state.workingKeys[static_cast<size_t>(cell / 2)]);
    field.width = kKeyCellWidth;
    field.helpNumber = kHelpNumber;
    // Holds the state by reference and the cell by value, so the state must outlive the screen
    // while the loop variable need not.
    field.getText = [&state, cell] { return KeyName(KeyCell(state.workingKeys, cell)); };
    fields.push_back(std::move(field));
  }
  return fields;
}

toolkit::EntryScreenLayout KeyEditorLayout(KalsetState& state) {
  toolkit::EntryScreenLayout layout;
  layout.window = KalsetWindow(state, 4, 3, 77, state.ScreenRows() - 5, " Keyboard definition setup ");
  layout.window.WithText(toolkit::FrameText::BottomLeft(" F2 Save / Alt-Z Zoom "));
  layout.window.WithText(toolkit::FrameText::BottomRight(" Escape - Exit "));
  layout.contentRows = static_cast<int>(kKeyDefinitionCount);
  layout.fields = KeyCells(state);
  layout.colours.prompt = state.Colour(Colour::MenuNormal);
  layout.colours.promptActive = state.Colour(Colour::MenuNormal);
  layout.colours.field = state.Colour(Colour::MenuBorder);
  layout.colours.fieldActive = state.Colour(Colour::MenuSelectBar);
  layout.help = StatusHelpLine(state);  // blank: no cell has a help line of its own
  layout.helpMode = toolkit::EntryHelpMode::Clear;
  layout.zoomable = true;
  layout.keyHook = [&state](toolkit::KeyCode key, int cell) {
    if (key == toolkit::kKeyF1) {
      ShowContextHelp(state, kHelpNumber);
      return toolkit::HookAnswer::Handled;
    }
    if (key != toolkit::kKeyEnter) return toolkit::HookAnswer::NotMine;
    if (AssignCell(state, cell)) return toolkit::HookAnswer::Handled;
    ShowFailure(state, "Fatal error " + std::to_string(kToolkitLayoutFailure));
    return toolkit::HookAnswer::End;
  };
  return layout;
}

}  // namespace

// The reference points into the table, so assigning to it changes the binding directly. The cell
// must be within 0 to 121.
uint16_t& KeyCell(KeyDefinitionTable& table, int cell) {
  KeyDefinition& entry = table[static_cast<size_t>(cell / 2)];
  return cell % 2 == 0 ? entry.firstKey : entry.secondKey;
}

KeyAssignment AssignKey(KeyDefinitionTable& table, int cell, uint16_t code) {
  // Tested before the search for duplicates, so Backspace clears a cell and can never be bound
  // itself.
  if (code == toolkit::kKeyBackspace) {
    KeyCell(table, cell) = 0;
    return KeyAssignment::Cleared;
  }
  // The whole table is searched because LookupCommand stops at the first match: a key bound twice
  // would reach only the earlier command.
  if (KeyInUse(table, code)) return KeyAssignment::Refused;
  KeyCell(table, cell) = code;
  return KeyAssignment::Assigned;
}

bool EditKeyDefinitions(KalsetState& state) {
  const KeyDefinitionTable before = state.liveKeys;
  state.BeginWorking();
  const std::string openChecksum = state.LiveChecksum();
  toolkit::EntryScreen screen(state.console, KeyEditorLayout(state));
  if (!screen.Open()) {
    ShowFailure(state, "Error " + std::to_string(kToolkitLayoutFailure));
    return false;
  }
  for (;;) {
    const toolkit::EntryResult result = screen.Run();
    if (result.end == toolkit::EntryEnd::Accepted) {
      state.liveKeys = state.workingKeys;
      break;
    }
    if (result.end == toolkit::EntryEnd::ExtraKey) break;  // the toolkit failed
    if (MayLeaveScreen(state, openChecksum)) break;
  }
  screen.Close();
  return state.liveKeys != before;
}

}  // namespace kalmo
