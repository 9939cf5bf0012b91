// Typed jumps in a list: characters typed one after another form a prefix, and the list moves
// to the item the prefix names. A pause of kTypedJumpPauseMs or more between two characters
// starts a new prefix; so does any other key (the owner calls Reset). The time of each
// character is passed in, never read here, so the rules can be driven by a test.
//
// The rules:
//   - A prefix that starts with a digit names an item by its number text (when the owner gives
//     numbers): the item whose number is the prefix, else the first whose number starts with
//     it. "5", "50", "500" typed together go to 5, 50 and then 500.
//   - Any other prefix names an item by the start of its name (leading blanks not counted):
//     a new prefix looks from the item after the highlighted one, so the same letter typed
//     again goes on to the next item with that letter; a longer prefix looks from the
//     highlighted item on. The search wraps around the end of the list.
//   - Letters match without regard to case (the upper-case map in force).
//   - A character that makes the prefix name no item is not kept: the list stays where it
//     is, and the next character goes on from the prefix before it.
//   - A blank does not start a prefix (it only goes on in one: "Sysop Only").
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kalmo::toolkit {

inline constexpr int kTypedJumpPauseMs = 1000;

// What typed prefixes are matched against, by item index. Without number texts digits match
// names like any other character; without either the list does not jump.
struct TypedJumpTexts {
  std::function<std::string(int index)> number;
  std::function<std::string(int index)> name;
  bool Enabled() const { return number || name; }
};

enum class JumpOutcome : uint8_t {
  NotTyped,  // not a character of a prefix (a blank first, a control code)
  Found,     // index: the item the prefix names
  NoMatch,   // no item: the character was not kept
};

struct JumpResult {
  JumpOutcome outcome = JumpOutcome::NotTyped;
  int index = -1;
};

class TypedJump {
 public:
  explicit TypedJump(int pauseMs = kTypedJumpPauseMs) : pauseMs_(pauseMs) {}

  // ch typed at nowMs (milliseconds of a monotonic clock) in a list of count items whose
  // highlighted item is current.
  JumpResult Type(uint8_t ch, int64_t nowMs, int current, int count, const TypedJumpTexts& texts);
  // The next character starts a new prefix.
  void Reset() { prefix_.clear(); }
  const std::string& Prefix() const { return prefix_; }

 private:
  int pauseMs_;
  std::string prefix_;
  int64_t lastAt_ = 0;
};

}  // namespace kalmo::toolkit
