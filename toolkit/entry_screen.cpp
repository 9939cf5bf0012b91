// The data-entry screen: field navigation, scrolling, zoom and the store-on-leave rule.
#include "toolkit/entry_screen.h"

#include <algorithm>

#include "platform/text.h"

namespace kalmo::toolkit {

namespace {

// Runs a form of fields in one window. texts_ holds the text kept for each field, and input_
// exists only while the current field can be typed into. Events enter through HandleEvent; a move
// goes through LeaveField, Store and Move in that order, so a value is checked and stored before
// current_ changes. Field and label rows count from 1 in the content and top_ maps them to window
// rows, so a change of top_ needs a redraw and a new input field. Finish only records the result
// and sets finished_, which ends the loop in Run.
constexpr KeyCode kKeyAltZ = 0x2C00;
constexpr Tone kRefusalTone{440, 200};

// A number as typed: blanks around it allowed, an optional sign.
bool ParseNumber(const std::string& text, int32_t* value) {
  long parsed = 0;
  const std::string trimmed = platform::Trim(text);
  // On failure *value is left alone, so callers that ignore the answer keep the 0 they start with.
  if (trimmed.empty() || !platform::ParseInteger(trimmed, &parsed)) return false;
  // Where long has 64 bits, 3000000000 parses but must be refused here, or the cast would change
  // it.
  if (parsed < INT32_MIN || parsed > INT32_MAX) return false;
  *value = static_cast<int32_t>(parsed);
  return true;
}

}  // namespace

EntryScreen::EntryScreen(Console& console, EntryScreenLayout layout)
    : console_(console), layout_(std::move(layout)) {
  // Sized from layout_, since the parameter has been moved from; texts_ must stay parallel to
  // layout_.fields.
  texts_.resize(layout_.fields.size());
}

EntryScreen::~EntryScreen() { Close(); }

int EntryScreen::ContentRows() const {
  // Without a fixed count the content is as tall as the window, also after a zoom, so it does not
  // scroll.
  if (layout_.contentRows > 0) return layout_.contentRows;
  return window_ ? window_->Height() : 1;
}

int EntryScreen::MaxLength(const EntryField& field) const {
  return field.maxLength > 0 ? field.maxLength : field.width;
}

bool EntryScreen::Open() {
  if (IsOpen()) return true;
  window_ = OpenedWindow(console_, layout_.window);
  if (!window_) return false;
  normalOuter_ = layout_.window.outer;
  zoomed_ = false;
  for (size_t i = 0; i < layout_.fields.size(); ++i) ReadValue(static_cast<int>(i));
  // current_ survives a Close, so reopening goes on at the same field. With no fields the upper
  // bound becomes max(0, -1) = 0, which keeps the clamp range valid.
  current_ = std::clamp(current_, 0, std::max(0, static_cast<int>(layout_.fields.size()) - 1));
  top_ = 1;
  ScrollToCurrent();
  Draw();
  return true;
}

void EntryScreen::Close() {
  // Text still in the input field is dropped without being stored; the next Open reads the values
  // afresh.
  input_.reset();
  if (window_) window_->Close();
  window_.reset();
}

void EntryScreen::ReadValue(int index) {
  const EntryField& field = layout_.fields[static_cast<size_t>(index)];
  std::string& text = texts_[static_cast<size_t>(index)];
  if (field.kind == EntryFieldKind::Text || field.kind == EntryFieldKind::Display) {
    text = field.getText ? field.getText() : std::string();
    if (static_cast<int>(text.size()) > MaxLength(field)) text.resize(static_cast<size_t>(MaxLength(field)));
  } else {
    text = std::to_string(field.getNumber ? field.getNumber() : 0);
  }
}

std::string EntryScreen::ShownText(int index) const {
  const EntryField& field = layout_.fields[static_cast<size_t>(index)];
  if (field.kind == EntryFieldKind::Display) return field.getText ? field.getText() : std::string();
  const std::string& text = texts_[static_cast<size_t>(index)];
  if (field.kind != EntryFieldKind::Choice || field.choices.empty()) return text;
  int32_t value = 0;
  ParseNumber(text, &value);
  const int32_t last = static_cast<int32_t>(field.choices.size()) - 1;
  // With three choices, 7 shows the third and -1 the first; text that is no number counts as 0.
  return field.choices[static_cast<size_t>(std::clamp<int32_t>(value, 0, last))];
}

void EntryScreen::DrawField(int index, bool active) {
  const EntryField& field = layout_.fields[static_cast<size_t>(index)];
  // Rows out of view are skipped here, so callers may draw a field without checking top_.
  if (field.row < top_ || field.row >= top_ + window_->Height()) return;
  const int row = field.row - top_ + 1;
  window_->WriteAt(field.promptColumn, row, field.prompt,
                   active ? layout_.colours.promptActive : layout_.colours.prompt);
  if (active && input_) {
    input_->Draw();
    return;
  }
  const std::string text = platform::Fit(ShownText(index), static_cast<size_t>(field.width));
  window_->WriteAt(field.column, row, text, active ? layout_.colours.fieldActive : layout_.colours.field);
}

void EntryScreen::Draw() {
  if (!IsOpen()) return;
  window_->ClearInside();
  const int bottom = top_ + window_->Height() - 1;
  for (const EntryLabel& label : layout_.labels)
    if (label.row >= top_ && label.row <= bottom)
      window_->WriteAt(label.column, label.row - top_ + 1, label.text, label.attr);
  for (size_t i = 0; i < layout_.fields.size(); ++i)
    DrawField(static_cast<int>(i), static_cast<int>(i) == current_);
}

void EntryScreen::ShowHelp() {
  if (layout_.help.row == 0 || layout_.fields.empty()) return;
  switch (layout_.helpMode) {
    case EntryHelpMode::FieldHelp:
      ShowHelpLine(console_.screen(), layout_.help, layout_.fields[static_cast<size_t>(current_)].helpLine);
      break;
    case EntryHelpMode::Clear: ShowHelpLine(console_.screen(), layout_.help, ""); break;
    case EntryHelpMode::Keep: break;
  }
}

// Puts the field being edited into view, with a heading right above it when there is one.
void EntryScreen::ScrollToCurrent() {
  if (layout_.fields.empty() || !window_) return;
  const int height = window_->Height();
  // The last useful top row: 30 content rows in a window of 20 give 30 - 20 + 1 = 11.
  const int maxTop = std::max(1, ContentRows() - height + 1);
  int row = layout_.fields[static_cast<size_t>(current_)].row;
  for (const EntryLabel& label : layout_.labels)
    if (label.row == row - 1) row = label.row;
  // Scrolling up aims at the heading's row, while scrolling down below uses the field's own row,
  // so the field wins when both do not fit.
  if (row < top_) top_ = row;
  const int fieldRow = layout_.fields[static_cast<size_t>(current_)].row;
  // Moves down just far enough: field row 25 in a window of 20 gives top row 6, with the field on
  // the last line.
  if (fieldRow > top_ + height - 1) top_ = fieldRow - height + 1;
  if (current_ == 0) top_ = 1;
  // Also needed after a zoom, when the taller window would otherwise show empty rows past the end
  // of the content.
  top_ = std::clamp(top_, 1, maxTop);
}

// The input field over the field being edited, holding text; offered: the first character
// typed replaces it (the field was just entered).
std::unique_ptr<InputField> EntryScreen::MakeInput(const std::string& text, bool offered) const {
  const EntryField& field = layout_.fields[static_cast<size_t>(current_)];
  InputFieldLayout layout;
  // The input field works in screen positions, which are fixed when it is made; after a scroll or
  // zoom it has to be made again.
  layout.column = window_->ScreenColumn(field.column);
  layout.row = window_->ScreenRow(field.row - top_ + 1);
  layout.fieldAttr = layout_.colours.fieldActive;
  layout.width = field.width;
  layout.maxLength = MaxLength(field);
  layout.picture = field.picture;
  layout.text = text;
  layout.replaceOnFirstKey = offered;
  layout.keepsCase = field.keepsCase;
  return std::make_unique<InputField>(console_, std::move(layout));
}

void EntryScreen::StartField(bool offered) {
  input_.reset();
  if (layout_.fields.empty() || !IsOpen()) return;
  const EntryField& field = layout_.fields[static_cast<size_t>(current_)];
  const bool typedInto = field.kind != EntryFieldKind::Choice && field.kind != EntryFieldKind::Display;
  // A choice or display field gets no input field, and neither does a row out of view; later code
  // takes a null input_ to mean nothing is being typed.
  if (typedInto && field.row >= top_ && field.row < top_ + window_->Height()) {
    input_ = MakeInput(texts_[static_cast<size_t>(current_)], offered);
  } else {
    console_.screen().SetCursorShape(CursorShape::Hidden);
  }
  DrawField(current_, true);
  ShowHelp();
}

bool EntryScreen::Store(int index, const std::string& typed) {
  const EntryField& field = layout_.fields[static_cast<size_t>(index)];
  // The hook runs before the length cut and the number check, so what it returns is what gets cut,
  // checked and stored.
  std::string text = field.onLeave ? field.onLeave(typed) : typed;
  if (static_cast<int>(text.size()) > MaxLength(field)) text.resize(static_cast<size_t>(MaxLength(field)));
  if (field.kind == EntryFieldKind::Text) {
    // The setter is called only for a value that differs, so passing through a field without
    // editing does not look like a change to the owner.
    if (field.setText && (!field.getText || field.getText() != text)) field.setText(text);
    texts_[static_cast<size_t>(index)] = text;
    return true;
  }
  int32_t value = 0;
  if (!ParseNumber(text, &value)) return false;
  // A value left as it was stored is not checked again (a damaged file may hold anything).
  const bool unchanged = field.getNumber && field.getNumber() == value;
  // With a range of 1 to 10 and 0 already stored, 0 passes and 11 is refused.
  if (field.kind == EntryFieldKind::Number && !unchanged && (value < field.minimum || value > field.maximum))
    return false;
  if (field.setNumber && (!field.getNumber || field.getNumber() != value)) field.setNumber(value);
  // Keeps the plain form of the number, so " 7 " is shown as "7" from now on.
  texts_[static_cast<size_t>(index)] = std::to_string(value);
  return true;
}

bool EntryScreen::LeaveField() {
  if (!input_) return true;
  const std::string typed = input_->Text();
  // On refusal input_ and current_ stay as they are, so the operator goes on with the same text;
  // the callback gets it as typed, before onLeave.
  if (!Store(current_, typed)) {
    const EntryField& field = layout_.fields[static_cast<size_t>(current_)];
    if (layout_.onRefused)
      layout_.onRefused(field, typed);
    else
      console_.Play({kRefusalTone});
    return false;
  }
  input_.reset();
  DrawField(current_, false);
  const EntryField& field = layout_.fields[static_cast<size_t>(current_)];
  // Comes last, when the value is stored and the field is drawn as left, so a window opened by the
  // callback covers a finished field.
  if (field.afterLeave && field.kind == EntryFieldKind::Text) field.afterLeave(texts_[static_cast<size_t>(current_)]);
  return true;
}

bool EntryScreen::UnstoredEdit() const {
  if (!input_) return false;
  const EntryField& field = layout_.fields[static_cast<size_t>(current_)];
  // Compares with the owner's value and not with texts_, which may hold unstored text after a zoom
  // or a key handled by the hook.
  if (field.kind == EntryFieldKind::Text) return !field.getText || input_->Text() != field.getText();
  int32_t value = 0;
  // Numbers compare by value, so " 5 " against a stored 5 is no edit, while text that is no number
  // is one.
  return !ParseNumber(input_->Text(), &value) || !field.getNumber || value != field.getNumber();
}

void EntryScreen::Move(int index) {
  // The caller must have left the old field already, since StartField drops input_ without storing
  // it.
  current_ = index;
  const int oldTop = top_;
  ScrollToCurrent();
  if (top_ != oldTop) Draw();
  StartField();
}

bool EntryScreen::GoToField(int index) {
  if (layout_.fields.empty()) return false;
  index = std::clamp(index, 0, static_cast<int>(layout_.fields.size()) - 1);
  if (!LeaveField()) return false;
  // LeaveField returns early when there is no input field, so a choice or display field loses its
  // active colours only here.
  DrawField(current_, false);
  Move(index);
  return true;
}

bool EntryScreen::ToggleZoom() {
  if (!layout_.zoomable || !IsOpen()) return false;
  const bool offered = !input_ || input_->Offered();
  // Kept without Store, so a half-typed or out-of-range number survives the zoom unchecked;
  // offered is read first because input_ is about to go.
  if (input_) texts_[static_cast<size_t>(current_)] = input_->Text();
  input_.reset();
  ToggleZoomed(console_, *window_, normalOuter_, zoomed_);
  ScrollToCurrent();
  Draw();
  StartField(offered);
  return true;
}

int EntryScreen::FieldAt(int screenColumn, int screenRow) const {
  if (!window_) return -1;
  const Rect inside = window_->Inside();
  if (!inside.Contains(screenColumn, screenRow)) return -1;
  // With the inside starting at screen row 5 and top_ at 3, a click on row 7 is content row 7 - 5
  // + 3 = 5.
  const int row = screenRow - inside.top + top_;
  const int column = screenColumn - inside.left + 1;
  for (size_t i = 0; i < layout_.fields.size(); ++i) {
    const EntryField& field = layout_.fields[i];
    // The prompt and the gap after it count as part of the field: prompt column 2, field column 20
    // and width 8 cover columns 2 to 27.
    if (field.row == row && column >= field.promptColumn && column < field.column + field.width)
      return static_cast<int>(i);
  }
  return -1;
}

void EntryScreen::StepChoice(int delta) {
  const EntryField& field = layout_.fields[static_cast<size_t>(current_)];
  // At least 1, so that a field without choices does not divide by zero below.
  const int32_t count = static_cast<int32_t>(std::max<size_t>(field.choices.size(), 1));
  int32_t value = 0;
  ParseNumber(texts_[static_cast<size_t>(current_)], &value);
  value = std::clamp<int32_t>(value, 0, count - 1);  // a value outside counts as the last
  // Adding count keeps the remainder from going negative: with three choices, stepping back from 0
  // gives (0 - 1 + 3) % 3 = 2.
  value = (value + delta + count) % count;
  // A choice is stored at each step and not on leaving, as it has no input field for LeaveField to
  // store.
  Store(current_, std::to_string(value));
  DrawField(current_, true);
}

void EntryScreen::Finish(EntryEnd end, const InputEvent& event) {
  finished_ = true;
  result_.end = end;
  result_.event = event;
  result_.field = current_;
}

void EntryScreen::Begin() {
  finished_ = false;
  if (!IsOpen()) Open();
  StartField();
}

EntryResult EntryScreen::Run() {
  Screen& screen = console_.screen();
  // Saved before Begin, which may already hide or move the cursor.
  const CursorShape shape = screen.Shape();
  const int cursorColumn = screen.CursorColumn();
  const int cursorRow = screen.CursorRow();
  Begin();
  // Without a window or fields the loop must not start: HandleEvent ignores events when there are
  // no fields and would never finish.
  if (!IsOpen() || layout_.fields.empty()) Finish(EntryEnd::Left, InputEvent{});
  while (!finished_) HandleEvent(console_.ReadEvent());
  screen.SetCursor(cursorColumn, cursorRow);
  screen.SetCursorShape(shape);
  return result_;
}

bool EntryScreen::HandleEvent(const InputEvent& event) {
  if (finished_ || layout_.fields.empty()) return false;
  if (event.IsLeftClick()) {
    // A click on another field goes to it; on the field being edited it places the cursor.
    const int index = FieldAt(event.column, event.row);
    if (index >= 0 && index != current_) {
      // The click counts as handled even when the current field refuses to be left.
      GoToField(index);
      return true;
    }
    return input_ && input_->HandleEvent(event);
  }
  if (event.IsRightClick()) {
    // A refused text stays unstored; the owner sees it through UnstoredEdit().
    if (input_ && Store(current_, input_->Text())) input_.reset();
    // Unlike LeaveField, this way out and Esc neither report a refusal nor call afterLeave.
    Finish(EntryEnd::Left, event);
    return true;
  }
  if (!event.IsKey()) return false;
  const KeyCode key = event.key;
  if (layout_.keyHook) {
    switch (layout_.keyHook(key, current_)) {
      case HookAnswer::NotMine: break;
      case HookAnswer::Handled: {
        // The owner's key (help, an editor over the screen) does not count as editing.
        const bool offered = !input_ || input_->Offered();
        // StartField builds the new input field from texts_, so the typed text is put there first,
        // neither checked nor stored.
        if (input_) texts_[static_cast<size_t>(current_)] = input_->Text();
        Draw();
        StartField(offered);
        return true;
      }
      case HookAnswer::End: Finish(EntryEnd::ExtraKey, event); return true;
    }
  }
  // Tested before the choice and movement keys, so a key listed here loses its usual meaning; a
  // refused leave keeps the screen running.
  if (std::find(layout_.exitKeys.begin(), layout_.exitKeys.end(), key) != layout_.exitKeys.end()) {
    if (LeaveField()) Finish(EntryEnd::ExtraKey, event);
    return true;
  }
  const int count = static_cast<int>(layout_.fields.size());
  const EntryField& field = layout_.fields[static_cast<size_t>(current_)];
  const bool choice = field.kind == EntryFieldKind::Choice;
  // Has to come before the switch, where Enter would move to the next field.
  if (choice) {
    const uint8_t ch = KeyChar(key);
    if (key == kKeyEnter || ch == '+' || ch == ' ') {
      StepChoice(1);
      return true;
    }
    if (ch == '-') {
      StepChoice(-1);
      return true;
    }
  }
  const int height = window_ ? window_->Height() : 1;
  switch (key) {
    case kKeyF2:
      if (LeaveField()) Finish(EntryEnd::Accepted, event);
      return true;
    case kKeyEsc:
      // A refused text stays unstored; the owner sees it through UnstoredEdit().
      if (input_ && Store(current_, input_->Text())) input_.reset();
      Finish(EntryEnd::Left, event);
      return true;
    case kKeyDown:
    case kKeyTab:
    case kKeyEnter: GoToField((current_ + 1) % count); return true;
    case kKeyUp:
    // count is added so that going back from field 0 of 5 gives (0 + 5 - 1) % 5 = 4.
    case kKeyShiftTab: GoToField((current_ + count - 1) % count); return true;
    case kKeyCtrlHome:
    case kKeyCtrlPgUp: GoToField(0); return true;
    case kKeyCtrlEnd:
    case kKeyCtrlPgDn: GoToField(count - 1); return true;
    case kKeyPgDn:
    case kKeyPgUp: {
      // The walk stops at the first field beyond the target row, so it counts on fields being
      // listed in row order.
      const int target = field.row + (key == kKeyPgDn ? height : -height);
      int index = current_;
      if (key == kKeyPgDn) {
        while (index + 1 < count && layout_.fields[static_cast<size_t>(index + 1)].row <= target) ++index;
        // Moves one field even across a gap taller than the window: from row 5 with height 20 the
        // target is 25, and a next field at row 30 is still reached.
        if (index == current_ && index + 1 < count) ++index;
      } else {
        while (index > 0 && layout_.fields[static_cast<size_t>(index - 1)].row >= target) --index;
        if (index == current_ && index > 0) --index;
      }
      GoToField(index);
      return true;
    }
    case kKeyAltZ:
      if (!layout_.zoomable) return false;
      ToggleZoom();
      return true;
    default: break;
  }
  // Keys left over on a choice or display field are reported as not handled, so the caller can use
  // them.
  if (!input_) return false;
  return input_->HandleKey(key);
}

}  // namespace kalmo::toolkit
