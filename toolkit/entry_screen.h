// The data-entry screen: a framed window holding a table of fields, each with a prompt, a place,
// a width, an edit picture, an optional number range or list of choices, a help number and a
// help line, and a binding through which it reads and stores its value. The screen owns no
// data: a field reads its value when the screen opens and stores it when the operator leaves
// the field (after its leave hook and its range check).
//
// The content may be taller than the window: it then scrolls so that the field being edited
// stays in view. A zoomable screen switches between its own size and the full screen (all rows
// above the status line) with Alt-Z.
//
// Keys: Down, Tab and Enter go to the next field, Up and Shift-Tab to the previous one (both
// wrap), PgUp/PgDn a window height up or down, Ctrl-Home/Ctrl-End (and Ctrl-PgUp/Ctrl-PgDn) to
// the first/last field, a left click on a field edits it; inside a field the keys of the input
// field (toolkit/input_field.h), where the first character typed on entering a text or number
// field replaces what it holds and an editing key first keeps it. On a choice field Enter, "+"
// and the blank step to the next
// choice and "-" to the previous one. F2 ends the screen as accepted and Esc as left; the
// owner's key hook sees every key first (F1 help, F4 on a field, ...). Leaving a field whose
// number is outside its range (or no number) is refused: the field stays, and the owner's
// refusal callback reports it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/input_field.h"
#include "toolkit/menu_common.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

enum class EntryFieldKind : uint8_t {
  Text,    // getText / setText
  Number,  // getNumber / setNumber, checked against minimum..maximum on leaving
  Choice,  // getNumber / setNumber, an index into choices (a value outside shows the last)
  Display, // getText, asked each time the field is drawn; never typed into (the owner's key
           // hook acts on it, Enter for example, and the screen redraws it afterwards)
};

struct EntryField {
  EntryFieldKind kind = EntryFieldKind::Text;
  std::string prompt;  // written at promptColumn of the field's row
  int row = 1;         // content row (1-based)
  int column = 1;      // window column where the field starts
  int promptColumn = 2;
  int width = 1;       // visible columns
  int maxLength = 0;   // longest text; 0: the width
  std::string picture;
  int32_t minimum = 0;
  int32_t maximum = 0;
  std::vector<std::string> choices;
  int helpNumber = 0;
  std::string helpLine;
  std::function<std::string()> getText;
  std::function<void(const std::string&)> setText;
  std::function<int32_t()> getNumber;
  std::function<void(int32_t)> setNumber;
  // Called with the text when the operator leaves the field; what it returns is stored and
  // shown (the backslash rule of directory fields, for example).
  std::function<std::string(const std::string&)> onLeave;
  // Called with the stored text once the field was left (a warning about the value, in a
  // window of its own that puts back what it covered).
  std::function<void(const std::string&)> afterLeave;
  // Texts in which "!" of the picture keeps what is typed as it is (InputFieldLayout::keepsCase).
  std::function<bool(std::string_view text)> keepsCase;
};

// Texts that stand on the content without being fields (section headings).
struct EntryLabel {
  int row = 1;
  int column = 2;
  std::string text;
  uint8_t attr = 0x07;
};

struct EntryColours {
  uint8_t prompt = 0x07;        // prompts of the fields not being edited
  uint8_t promptActive = 0x0F;  // the prompt of the field being edited
  uint8_t field = 0x07;         // fields not being edited
  uint8_t fieldActive = 0x70;   // the field being edited
};

// What the status line shows while a field is edited.
enum class EntryHelpMode : uint8_t {
  FieldHelp,  // the field's help line (centred unless the HelpLine says a column)
  Clear,      // the help row blanked
  Keep,       // left as it was
};

struct EntryScreenLayout {
  WindowLayout window;           // place, frame, colours and frame texts
  int contentRows = 0;         // 0: the window's inside height
  std::vector<EntryField> fields;
  std::vector<EntryLabel> labels;
  EntryColours colours;
  HelpLine help;
  EntryHelpMode helpMode = EntryHelpMode::FieldHelp;
  bool zoomable = false;
  KeyHook keyHook;             // current = the index of the field being edited
  std::vector<KeyCode> exitKeys;  // end the screen with EntryEnd::ExtraKey (after the field is left)
  // A number field's leave was refused (text not a number, or out of range).
  std::function<void(const EntryField& field, const std::string& text)> onRefused;
};

enum class EntryEnd : uint8_t { Accepted, Left, ExtraKey };

struct EntryResult {
  EntryEnd end = EntryEnd::Left;
  InputEvent event;  // the key or click that ended the screen
  int field = 0;  // the field being edited when the screen ended
};

class EntryScreen {
 public:
  EntryScreen(Console& console, EntryScreenLayout layout);
  ~EntryScreen();
  EntryScreen(const EntryScreen&) = delete;
  EntryScreen& operator=(const EntryScreen&) = delete;

  // Opens the window, reads every field's value and draws. False when the window does not fit.
  bool Open();
  void Close();
  bool IsOpen() const { return window_ && window_->IsOpen(); }

  // The modal loop; it opens the screen when needed and goes on at the field edited last.
  // F2 first leaves the current field (a refused leave keeps the screen running); Esc leaves
  // it when that is possible and otherwise keeps its text unstored (see UnstoredEdit).
  // The screen stays open afterwards so that the owner can ask a question over it.
  EntryResult Run();
  void Begin();
  bool HandleEvent(const InputEvent& event);  // false: not an event of the screen
  bool HandleKey(KeyCode key) { return HandleEvent(InputEvent::OfKey(key)); }
  bool Finished() const { return finished_; }
  EntryResult Result() const { return result_; }

  // Leaves the field being edited as moving away would. False when its value was refused.
  bool LeaveField();
  // True when the field being edited holds text that differs from what was stored and could
  // not be stored (refused); the owner counts it as a change.
  bool UnstoredEdit() const;

  int CurrentField() const { return current_; }
  bool GoToField(int index);  // leaves the current field first; false when refused
  void Draw();
  bool Zoomed() const { return zoomed_; }
  bool ToggleZoom();
  int TopRow() const { return top_; }  // first content row in view
  Window* window() { return window_.get(); }
  const EntryScreenLayout& Layout() const { return layout_; }

 private:
  int ContentRows() const;
  int MaxLength(const EntryField& field) const;
  std::string ShownText(int index) const;
  void ReadValue(int index);
  bool Store(int index, const std::string& text);
  std::unique_ptr<InputField> MakeInput(const std::string& text, bool offered) const;
  void StartField(bool offered = true);
  void DrawField(int index, bool active);
  void DrawRow(int contentRow);
  void ShowHelp();
  void ScrollToCurrent();
  void Move(int index);
  int FieldAt(int column, int row) const;  // -1: no field's prompt or text at that cell
  void StepChoice(int delta);
  void Finish(EntryEnd end, const InputEvent& event);

  Console& console_;
  EntryScreenLayout layout_;
  std::unique_ptr<Window> window_;
  Rect normalOuter_{};
  std::vector<std::string> texts_;  // the value each field shows
  std::unique_ptr<InputField> input_;
  int current_ = 0;
  int top_ = 1;
  bool zoomed_ = false;
  bool finished_ = false;
  EntryResult result_;
};

}  // namespace kalmo::toolkit
