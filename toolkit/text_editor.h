// The plain text editor: a framed window over a text of lines that the operator edits with the
// usual keys, and that may hold at most a given number of bytes as saved (every line end
// counted as the two bytes CR LF). The editor owns only its lines; loading and saving files is
// toolkit/text_file.h, and the owner decides what F2 does with the text.
//
// Keys: characters insert (or overwrite after Ins), Enter splits the line, Backspace and Del
// delete (joining lines at a line's edge), Tab inserts blanks to the next multiple of 8,
// Left/Right (across line ends), Up/Down, Home/End, PgUp/PgDn, Ctrl-Left/Ctrl-Right by word,
// Ctrl-Home/Ctrl-PgUp and Ctrl-End/Ctrl-PgDn to the start and end of the text, Ctrl-Y deletes
// the line. F2 ends the editor to save, F3 ends it without saving, Alt-Z switches between the
// window's size and the full screen (all rows above the status line); the owner's key hook
// sees every key first. A change that would make the text longer than its limit is refused
// with a short tone.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/menu_common.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

inline constexpr size_t kTextEditorLimit = 65521;

struct TextEditorLayout {
  WindowLayout window;
  size_t maxBytes = kTextEditorLimit;
  KeyHook keyHook;  // current = the 0-based line of the cursor
};

enum class TextEditorEnd : uint8_t { Save, Quit };

class TextEditor {
 public:
  TextEditor(Console& console, TextEditorLayout layout);
  ~TextEditor();
  TextEditor(const TextEditor&) = delete;
  TextEditor& operator=(const TextEditor&) = delete;

  // The text to edit (an empty list is one empty line); the cursor goes to its start.
  void SetLines(std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return lines_; }
  // Bytes of the text as saved: the lines and CR LF between them.
  size_t ByteCount() const { return bytes_; }
  bool Modified() const { return modified_; }

  bool Open();  // false when the window does not fit
  void Close();
  bool IsOpen() const { return window_ && window_->IsOpen(); }
  // Opens the window when needed and edits until F2 or F3; the window stays open.
  TextEditorEnd Run();
  bool HandleKey(KeyCode key);  // false: not a key of the editor
  bool Finished() const { return finished_; }
  TextEditorEnd End() const { return end_; }
  void Draw();

  int CursorLine() const { return line_; }      // 0-based
  int CursorColumn() const { return column_; }  // 0-based
  bool Zoomed() const { return zoomed_; }
  bool ToggleZoom();
  Window* window() { return window_.get(); }

 private:
  bool Grow(size_t bytes);  // false (with the tone) when the limit does not allow it
  void InsertText(const std::string& text);
  void SplitLine();
  void DeleteLeft();
  void DeleteRight();
  void DeleteLine();
  void WordLeft();
  void WordRight();
  void KeepCursorInView();
  void PlaceCursor();
  std::string& CurrentLine() { return lines_[static_cast<size_t>(line_)]; }
  int LineLength() const { return static_cast<int>(lines_[static_cast<size_t>(line_)].size()); }

  Console& console_;
  TextEditorLayout layout_;
  std::unique_ptr<Window> window_;
  Rect normalOuter_{};
  std::vector<std::string> lines_{std::string()};
  size_t bytes_ = 0;
  int line_ = 0;
  int column_ = 0;
  int wantedColumn_ = 0;  // kept while moving up and down
  int top_ = 0;           // first line in view
  int left_ = 0;          // first column in view
  bool insert_ = true;
  bool modified_ = false;
  bool zoomed_ = false;
  bool finished_ = false;
  TextEditorEnd end_ = TextEditorEnd::Quit;
};

}  // namespace kalmo::toolkit
