// The single-line input field: picture checks, editing keys and sideways scrolling.
#include "toolkit/input_field.h"

#include <algorithm>

#include "platform/text.h"

namespace kalmo::toolkit {

namespace {

// Edits one line of text in place on the screen. Run draws the field and passes console events to
// HandleEvent until Finish marks it finished; an owner with its own event loop can call
// HandleEvent, Finished and Result instead. HandleEvent changes text_ and cursor_, with typed
// characters passing through Insert and the picture check in Accepts. Draw then derives offset_,
// the first text position shown, from the cursor. The cursor stays between 0 and the text's
// length, and each byte of the text fills one cell.
constexpr KeyCode kKeyCtrlY = 0x1519;

// A key that types a character: code page 437 characters from the blank up, except DEL and
// the 0xE0 that enhanced keyboards put beside the scan code of their grey cursor keys.
bool IsTypedCharacter(KeyCode key) {
  uint8_t ch = KeyChar(key);
  if (ch < 32 || ch == 127) return false;
  return !(ch == 0xE0 && KeyScan(key) != 0);
}

bool IsBlank(char ch) { return ch == ' '; }

}  // namespace

bool InputField::Accepts(std::string_view picture, int position, char ch, char* shown) {
  char p = 'X';
  // The index stops at the picture's last character: under "9!" position 5 is judged by "!".
  if (!picture.empty()) p = picture[static_cast<size_t>(std::min<int>(position, static_cast<int>(picture.size()) - 1))];
  *shown = ch;
  switch (p) {
    case '!': *shown = platform::UpperDos(ch); return true;
    case '9': return ch >= '0' && ch <= '9';
    case '#': return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-';
    default: return true;
  }
}

InputField::InputField(Console& console, InputFieldLayout layout) : console_(console), layout_(std::move(layout)) {
  // At least 1, so that the highest cursor place Draw computes, maxLength - 1, is never negative.
  layout_.maxLength = std::max(layout_.maxLength, 1);
  layout_.width = std::max(layout_.width, 1);
  text_ = layout_.text.substr(0, static_cast<size_t>(layout_.maxLength));
  cursor_ = static_cast<int>(text_.size());
  offered_ = layout_.replaceOnFirstKey;
}

void InputField::Draw() {
  Screen& screen = console_.screen();
  int length = static_cast<int>(text_.size());
  // The cursor never stands past the last place of a full field.
  int shownCursor = std::min(cursor_, layout_.maxLength - 1);
  // Scrolls no further than needed to show the cursor: with width 10 and offset 0, a cursor at 12
  // gives offset 3.
  if (shownCursor < offset_) offset_ = shownCursor;
  if (shownCursor >= offset_ + layout_.width) offset_ = shownCursor - layout_.width + 1;
  int room = length < layout_.maxLength ? 1 : 0;
  // Pulls the text back to the right after deletions. While the field is not full, one extra place
  // stays for the cursor behind the text: length 12 and width 10 allow an offset of up to 3.
  offset_ = std::min(offset_, std::max(0, length + room - layout_.width));
  screen.PutText(layout_.column, layout_.row, layout_.prompt, layout_.promptAttr);
  int column = FieldColumn();
  for (int i = 0; i < layout_.width; ++i) {
    int at = offset_ + i;
    uint8_t ch = at < length ? static_cast<uint8_t>(text_[static_cast<size_t>(at)]) : ' ';
    screen.Put(column + i, layout_.row, ch, layout_.fieldAttr);
  }
  screen.SetCursor(column + shownCursor - offset_, layout_.row);
  screen.SetCursorShape(insert_ ? CursorShape::Underline : CursorShape::Block);
}

InputResult InputField::Run() {
  Screen& screen = console_.screen();
  // Saved before Draw, which moves the cursor into the field and changes its shape.
  int cursorColumn = screen.CursorColumn();
  int cursorRow = screen.CursorRow();
  CursorShape shape = screen.Shape();
  finished_ = false;
  Draw();
  while (!finished_) HandleEvent(console_.ReadEvent());
  screen.SetCursor(cursorColumn, cursorRow);
  screen.SetCursorShape(shape);
  return Result();
}

InputResult InputField::Result() const {
  InputResult result;
  result.end = end_;
  result.text = text_;
  result.event = endEvent_;
  return result;
}

void InputField::Finish(InputEnd end, const InputEvent& event) {
  finished_ = true;
  end_ = end;
  endEvent_ = event;
}

void InputField::Insert(char ch) {
  char shown = ch;
  if (!Accepts(layout_.picture, cursor_, ch, &shown)) return;
  size_t at = static_cast<size_t>(cursor_);
  // At the end of the text there is nothing to overwrite, so the character is added in either
  // mode. Only additions are held to maxLength; overwriting still works in a full field.
  const bool inserts = insert_ || at >= text_.size();
  if (inserts && static_cast<int>(text_.size()) >= layout_.maxLength) return;
  // The owner's rule is asked only when the picture changed the character, and it sees the text
  // with the character as typed, so the very first "/" of a path can already count.
  if (shown != ch && layout_.keepsCase) {
    std::string typed = text_;
    if (inserts) typed.insert(at, 1, ch); else typed[at] = ch;
    if (layout_.keepsCase(typed)) shown = ch;
  }
  if (inserts) {
    text_.insert(at, 1, shown);
  } else {
    text_[at] = shown;
  }
  ++cursor_;
}

// To the start of the word left of the cursor.
void InputField::WordLeft() {
  while (cursor_ > 0 && IsBlank(text_[static_cast<size_t>(cursor_ - 1)])) --cursor_;
  while (cursor_ > 0 && !IsBlank(text_[static_cast<size_t>(cursor_ - 1)])) --cursor_;
}

// To the start of the next word.
void InputField::WordRight() {
  int length = static_cast<int>(text_.size());
  while (cursor_ < length && !IsBlank(text_[static_cast<size_t>(cursor_)])) ++cursor_;
  while (cursor_ < length && IsBlank(text_[static_cast<size_t>(cursor_)])) ++cursor_;
}

bool InputField::HandleEvent(const InputEvent& event) {
  // After the end no event is taken until Run starts the field again.
  if (finished_) return false;
  int length = static_cast<int>(text_.size());
  if (event.IsLeftClick()) {
    // A click in the field puts the cursor there; elsewhere it is not the field's.
    int column = event.column - FieldColumn();
    if (event.row != layout_.row || column < 0 || column >= layout_.width) return false;
    // A click behind the text puts the cursor at its end; offset_ accounts for text scrolled out
    // on the left.
    cursor_ = std::min(length, offset_ + column);
    offered_ = false;
    Draw();
    return true;
  }
  if (event.IsRightClick()) {
    Finish(InputEnd::Cancelled, event);
    return true;
  }
  if (!event.IsKey()) return false;
  const KeyCode key = event.key;
  // Exit keys are checked before the switch, so an owner can list even Enter or an editing key and
  // get it back as ExtraKey.
  if (std::find(layout_.exitKeys.begin(), layout_.exitKeys.end(), key) != layout_.exitKeys.end()) {
    Finish(InputEnd::ExtraKey, event);
    return true;
  }
  switch (key) {
    case kKeyEnter: Finish(InputEnd::Accepted, event); break;
    case kKeyEsc: Finish(InputEnd::Cancelled, event); break;
    case kKeyLeft: cursor_ = std::max(0, cursor_ - 1); break;
    case kKeyRight: cursor_ = std::min(length, cursor_ + 1); break;
    case kKeyHome: cursor_ = 0; break;
    case kKeyEnd: cursor_ = length; break;
    case kKeyCtrlLeft: WordLeft(); break;
    case kKeyCtrlRight: WordRight(); break;
    case kKeyIns: insert_ = !insert_; break;
    case kKeyDel:
      if (cursor_ < length) text_.erase(static_cast<size_t>(cursor_), 1);
      break;
    case kKeyBackspace:
      // The cursor steps back first and the character there is erased: from 3 it goes to 2 and
      // removes index 2.
      if (cursor_ > 0) text_.erase(static_cast<size_t>(--cursor_), 1);
      break;
    case kKeyCtrlY:
      text_.clear();
      cursor_ = offset_ = 0;
      break;
    case kKeyCtrlEnd: text_.erase(static_cast<size_t>(cursor_)); break;
    default:
      // Returns before offered_ is cleared, so a key the field does not know leaves the offered
      // text replaceable.
      if (!IsTypedCharacter(key)) return false;
      if (offered_) {
        // The offered text goes before Insert runs, so the picture is applied at position 0 and
        // the old length does not count against maxLength.
        text_.clear();
        cursor_ = offset_ = 0;
      }
      Insert(static_cast<char>(KeyChar(key)));
      break;
  }
  offered_ = false;
  // Once finished, the field is not drawn again; Run puts the cursor back itself.
  if (!finished_) Draw();
  return true;
}

}  // namespace kalmo::toolkit
