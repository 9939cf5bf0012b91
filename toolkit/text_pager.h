// The text pager: a text shown a screen at a time over the whole screen, its last row a status
// line. The text is bytes, each shown as the cell of its byte (the display code page is the
// terminal's business): lines end at CR LF, a lone CR or a lone LF, a Ctrl-Z that ends the
// text is dropped, a tab goes on to the next column of a multiple of 8, and any other control
// byte shows as the PC's picture of it. Long lines are not wrapped; Left and Right scroll the
// view sideways.
//
// The status line holds the title (a file's name) and "Lines a-b of n" with the keys.
//
// Keys:
//   Up / Down          one line                  PgUp / PgDn   a screen
//   Home / End         the first / last screen   Left / Right  8 columns sideways
//   / or F7            the search prompt on the status line, offering the last text (the
//                      first character typed replaces it); Enter finds the next place of the
//                      text after the one found last (at first: from the top line shown),
//                      without regard to letter case, wrapping around at the end; the line
//                      with it goes to the top, the text in the match colour. Esc leaves the
//                      prompt. A text that is nowhere says "Not found" and calls notFound.
//   n                  the next place of the last text
//   Esc, right click   leaves the pager
// The owner's key hook sees every key first (F1 for help, for example).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/input_field.h"
#include "toolkit/menu_common.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

struct TextPagerLayout {
  std::string title;            // on the status line, cut to the room it has
  uint8_t text = 0x07;          // the text
  uint8_t status = 0x70;        // the status line and the search prompt
  uint8_t match = 0x4F;         // the text found, and the search field
  KeyHook keyHook;              // current is the first line shown (0-based)
  std::function<void()> notFound;
};

class TextPager {
 public:
  // The pager keeps its own copy of the text.
  TextPager(Console& console, TextPagerLayout layout, std::string text);
  ~TextPager();
  TextPager(const TextPager&) = delete;
  TextPager& operator=(const TextPager&) = delete;

  // Opens the full-screen window (its rows follow ScreenRows) and draws. False when it cannot.
  bool Open();
  void Close();
  void Draw();
  bool HandleEvent(const InputEvent& event);  // false: not an event of the pager
  bool HandleKey(KeyCode key) { return HandleEvent(InputEvent::OfKey(key)); }
  bool Finished() const { return finished_; }
  // Opens the pager when needed, runs it until Esc and closes it.
  void Run();

  int LineCount() const { return static_cast<int>(lines_.size()); }
  int TopLine() const { return top_; }         // first line shown (0-based)
  int LeftColumn() const { return left_; }     // first text column shown (0-based)
  bool Searching() const { return prompt_ != nullptr; }
  // The text of a line as it is drawn: tabs expanded, the whole line.
  std::string LineShown(int line) const;

 private:
  struct Line {
    size_t start = 0;
    size_t length = 0;
  };
  struct Hit {
    int line = -1;
    size_t offset = 0;  // byte offset in the line
  };

  void SplitLines();
  int TextRows() const;
  int LastTop() const;
  void ScrollTo(int top);
  void DrawStatus();
  void OpenPrompt();
  void EndPrompt();
  void Search();
  bool FindFrom(int line, size_t offset, int lastLine, Hit* hit) const;
  void ShowHit();

  Console& console_;
  TextPagerLayout layout_;
  std::string text_;
  std::vector<Line> lines_;
  int widest_ = 0;  // the longest line as drawn
  std::unique_ptr<Window> window_;
  std::unique_ptr<InputField> prompt_;
  std::string typed_;       // the search text as typed
  std::string searchText_;  // the same in upper case
  std::string message_;     // on the status line until the next key
  Hit hit_;
  int top_ = 0;
  int left_ = 0;
  bool finished_ = false;
};

}  // namespace kalmo::toolkit
