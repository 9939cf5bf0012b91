// The text of help topics turned into codes (helpfile/help_format.h): word wrap to a width, the
// cross-reference numbers written as two bytes, the output column, and a warning when a line
// ends inside the highlighted text of a cross-reference. Pass 2 of the help compiler feeds it
// the text lines and the LINE and PAGE directives of every topic.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "helpfile/help_format.h"

namespace kalmo {

// Where a cross-reference that starts with character 4 at `four` has its number end: the
// next character 5 after it, or the end of the line.
size_t CrossRefEnd(std::string_view line, size_t four);

class TopicCoder {
 public:
  using Warn = std::function<void(const std::string& text)>;
  TopicCoder(const HelpCharacterTable& table, std::vector<uint8_t>* sink, Warn warn);

  void SetWrapWidth(int columns) { wrapWidth_ = columns; }
  void SetWrap(bool on) { wrap_ = on; }

  // Codes one text line. With wrap on: an empty line ends the paragraph, a line starting with
  // a blank starts a new output line, words that would pass the wrap width go to the next
  // line (a longer word stands whole on its own), and a line ending in a word gets one blank
  // so that the next line goes on with the paragraph. With wrap off the line is taken as it
  // is and ended. False when a cross-reference number is not a decimal number up to 65535.
  bool TextLine(std::string_view line);
  void LineBreak();
  void PageBreak();

  struct TopicSize {
    uint32_t bytes = 0;
    uint32_t codes = 0;  // end code included
  };
  // The end code; the next topic starts on a new byte at column 0.
  TopicSize EndTopic();

 private:
  void Emit(uint8_t code);
  void Blank();
  bool Span(std::string_view line, size_t from, size_t to);

  NibbleWriter writer_;
  Warn warn_;
  bool wrap_ = true;
  int wrapWidth_ = kDefaultHelpWidth - 4;
  int column_ = 0;
  bool insideCrossRef_ = false;
  uint32_t codes_ = 0;
};

}  // namespace kalmo
