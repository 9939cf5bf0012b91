// One input event, as the backends report it and every screen reads it: a key (its 16-bit
// BIOS code), a mouse click with the cell it hit, a change of the terminal's size, or a request
// to end the program. The console answers the last two itself (everything is laid out again,
// the work is kept); screens get keys and clicks.
#pragma once

#include <cstdint>

#include "toolkit/keys.h"

namespace kalmo::toolkit {

enum class MouseButton : uint8_t { Left, Right };

struct InputEvent {
  enum class Kind : uint8_t {
    None,    // nothing (a headless script's pause)
    Key,     // key: the BIOS code
    Click,   // button, column and row: the 1-based cell clicked
    Resize,  // column and row: the terminal's new size (or the screen is to be drawn afresh)
    End,     // signal: SIGHUP, SIGTERM or a terminal that hung up
  };
  Kind kind = Kind::None;
  KeyCode key = kKeyNone;  // kKeyNone for every kind but Key
  MouseButton button = MouseButton::Left;
  int column = 0;
  int row = 0;
  int signal = 0;

  static InputEvent OfKey(KeyCode key) {
    InputEvent event;
    event.kind = Kind::Key;
    event.key = key;
    return event;
  }
  static InputEvent OfClick(MouseButton button, int column, int row) {
    InputEvent event;
    event.kind = Kind::Click;
    event.button = button;
    event.column = column;
    event.row = row;
    return event;
  }

  bool IsKey() const { return kind == Kind::Key; }
  bool IsKey(KeyCode code) const { return kind == Kind::Key && key == code; }
  bool IsClick() const { return kind == Kind::Click; }
  bool IsClick(MouseButton which) const { return kind == Kind::Click && button == which; }
  bool IsLeftClick() const { return IsClick(MouseButton::Left); }
  bool IsRightClick() const { return IsClick(MouseButton::Right); }
  // Esc, or a right click, which every screen takes as Esc.
  bool IsEscape() const { return IsKey(kKeyEsc) || IsRightClick(); }
};

// For screens where a click means the same anywhere: a left click reads as Enter (choose), a
// right click as Esc (leave), a key as itself.
inline KeyCode ChoiceKeyOf(const InputEvent& event) {
  if (event.IsLeftClick()) return kKeyEnter;
  if (event.IsRightClick()) return kKeyEsc;
  return event.key;
}

}  // namespace kalmo::toolkit
