// Word wrap and cross-references of help topic texts.
#include "helpfile/topic_coder.h"

#include <optional>

#include "helpfile/help_content.h"

namespace kalmo {

namespace {

constexpr char kBlank = ' ';
constexpr uint8_t kCrossRef = toolkit::kHelpCrossRef;
constexpr uint8_t kHighlight = toolkit::kHelpHighlight;

// Characters 1..5 switch attributes or mark cross-references; they take no column.
bool TakesNoColumn(uint8_t c) { return c >= toolkit::kHelpAttribute1 && c <= kHighlight; }

// The end of the word that starts at from: the next blank; a cross-reference number counts as
// part of the word.
size_t WordEnd(std::string_view line, size_t from) {
  size_t at = from;
  while (at < line.size() && line[at] != kBlank) {
    at = static_cast<uint8_t>(line[at]) == kCrossRef ? CrossRefEnd(line, at) : at + 1;
  }
  return at;
}

// Columns a span takes: neither characters 1..5 nor cross-reference numbers take one.
int SpanWidth(std::string_view span) {
  int width = 0;
  size_t at = 0;
  while (at < span.size()) {
    const uint8_t c = static_cast<uint8_t>(span[at]);
    if (c == kCrossRef) {
      at = CrossRefEnd(span, at);
      continue;
    }
    if (!TakesNoColumn(c)) ++width;
    ++at;
  }
  return width;
}

std::optional<uint16_t> CrossRefNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(value);
}

}  // namespace

size_t CrossRefEnd(std::string_view line, size_t four) {
  const size_t five = line.find(static_cast<char>(kHighlight), four + 1);
  return five == std::string_view::npos ? line.size() : five;
}

TopicCoder::TopicCoder(const HelpCharacterTable& table, std::vector<uint8_t>* sink, Warn warn)
    : writer_(table, sink), warn_(std::move(warn)) {}

void TopicCoder::Emit(uint8_t code) {
  writer_.Put(code);
  ++codes_;
}

void TopicCoder::Blank() {
  Emit(kBlank);
  ++column_;
}

void TopicCoder::LineBreak() {
  if (insideCrossRef_) warn_("Cross-reference straddles line break");
  Emit(toolkit::kHelpLineEnd);
  column_ = 0;
}

void TopicCoder::PageBreak() {
  Emit(toolkit::kHelpPageBreak);
  column_ = 0;
}

TopicCoder::TopicSize TopicCoder::EndTopic() {
  Emit(toolkit::kHelpEnd);
  const TopicSize size{writer_.EndTopic(), codes_};
  codes_ = 0;
  column_ = 0;
  return size;
}

// A span of a text line, character by character; a cross-reference number becomes its low
// and its high byte.
bool TopicCoder::Span(std::string_view line, size_t from, size_t to) {
  size_t at = from;
  while (at < to) {
    const uint8_t c = static_cast<uint8_t>(line[at]);
    // A character 0 would be the topic's end code, cutting the topic short in the middle of
    // its bytes (which the reader refuses); the screen shows it as a blank anyway.
    Emit(c == toolkit::kHelpEnd ? static_cast<uint8_t>(kBlank) : c);
    if (c == kCrossRef) {
      const size_t five = CrossRefEnd(line, at);
      const std::optional<uint16_t> target = CrossRefNumber(line.substr(at + 1, five - at - 1));
      if (!target) return false;
      Emit(static_cast<uint8_t>(*target & 0xFF));
      Emit(static_cast<uint8_t>(*target >> 8));
      at = five;
      continue;
    }
    if (c == kHighlight) insideCrossRef_ = !insideCrossRef_;
    if (!TakesNoColumn(c)) ++column_;
    ++at;
  }
  return true;
}

bool TopicCoder::TextLine(std::string_view line) {
  if (!wrap_) {
    if (!Span(line, 0, line.size())) return false;
    LineBreak();
    return true;
  }
  if (line.empty()) {
    if (column_ != 0) LineBreak();
    LineBreak();
    return true;
  }
  if (line[0] == kBlank && column_ != 0) LineBreak();
  bool endedInWord = false;
  size_t at = 0;
  while (at < line.size()) {
    if (line[at] == kBlank) {
      if (column_ < wrapWidth_) Blank();
      ++at;
      endedInWord = false;
      continue;
    }
    const size_t end = WordEnd(line, at);
    if (column_ > 0 && column_ + SpanWidth(line.substr(at, end - at)) > wrapWidth_) LineBreak();
    if (!Span(line, at, end)) return false;
    at = end;
    endedInWord = true;
  }
  if (endedInWord && column_ < wrapWidth_) Blank();
  return true;
}

}  // namespace kalmo
