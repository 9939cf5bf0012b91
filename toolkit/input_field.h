// The single-line input field: an optional prompt and a field of a visible width at a screen
// position, holding at most maxLength characters (the text scrolls sideways inside the width
// when it is longer). An edit picture filters what is typed:
//   "!"        every typed character becomes upper case (code page 437)
//   "9"        a digit
//   "#"        a digit or a sign (+ -)
//   "X" or ""  any character
// The picture character at the typing position applies; positions past the picture's end take
// its last character, and other picture characters accept anything.
//
// An owner's rule can lift the upper-casing of "!" for some texts (kalset: a native path, one
// that starts with "/", keeps its letter case).
//
// Keys: characters insert (or overwrite once Ins switched overwrite on), Left/Right, Home/End,
// Del, Backspace, Ctrl-Left/Ctrl-Right by word, Ctrl-Y clears the field, Ctrl-End clears to
// the end, Enter accepts, Esc or a right click cancels, a left click in the field places the
// cursor there, keys in exitKeys end the field with that key (the text kept). With
// replaceOnFirstKey the first character typed replaces the offered text, as in every entry
// screen; an editing key first (Home, End, the arrows, Backspace, Del, Ins, a click) keeps the
// text for editing. The text cursor is shown in the field while it runs (underline when
// inserting, block when overwriting).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/keys.h"

namespace kalmo::toolkit {

struct InputFieldLayout {
  int column = 1;           // screen position of the prompt (of the field when there is none)
  int row = 1;
  std::string prompt;
  uint8_t promptAttr = 0x07;
  uint8_t fieldAttr = 0x70;
  int width = 10;           // visible columns of the field
  int maxLength = 10;       // longest text
  std::string picture;
  std::string text;         // initial text (cut to maxLength)
  std::vector<KeyCode> exitKeys;
  bool replaceOnFirstKey = false;
  // With "!" in the picture: a character typed into a text this answers true for (the text as
  // it is with the character in it) keeps its case. Empty: "!" always upper-cases.
  std::function<bool(std::string_view text)> keepsCase;
};

enum class InputEnd : uint8_t { Accepted, Cancelled, ExtraKey };

struct InputResult {
  InputEnd end = InputEnd::Cancelled;
  std::string text;        // the edited text (also when cancelled)
  InputEvent event;        // the key or click that ended the field
  bool accepted() const { return end == InputEnd::Accepted; }
};

class InputField {
 public:
  InputField(Console& console, InputFieldLayout layout);

  // Draws prompt and field, edits until Enter, Esc or an exit key, and restores the cursor.
  InputResult Run();

  void Draw();  // prompt, visible part of the text, the cursor
  bool HandleEvent(const InputEvent& event);  // false: not an event of the field
  bool HandleKey(KeyCode key) { return HandleEvent(InputEvent::OfKey(key)); }
  bool Finished() const { return finished_; }
  InputResult Result() const;

  const std::string& Text() const { return text_; }
  int CursorIndex() const { return cursor_; }  // 0-based position in the text
  bool InsertMode() const { return insert_; }
  // True while the first character typed would still replace the offered text.
  bool Offered() const { return offered_; }
  int FieldColumn() const { return layout_.column + static_cast<int>(layout_.prompt.size()); }

  // True when ch may stand at position (0-based) under the picture; *shown gets what is
  // stored (upper case for "!").
  static bool Accepts(std::string_view picture, int position, char ch, char* shown);

 private:
  void Insert(char ch);
  void WordLeft();
  void WordRight();
  void Finish(InputEnd end, const InputEvent& event);

  Console& console_;
  InputFieldLayout layout_;
  std::string text_;
  int cursor_ = 0;
  int offset_ = 0;  // first text position shown
  bool insert_ = true;
  bool offered_ = false;  // the text is the offered one and no key has reached the field yet
  bool finished_ = false;
  InputEnd end_ = InputEnd::Cancelled;
  InputEvent endEvent_;
};

}  // namespace kalmo::toolkit
