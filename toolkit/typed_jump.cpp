// Typed jumps: the prefix and the item it names.
#include "toolkit/typed_jump.h"

#include "platform/text.h"

namespace kalmo::toolkit {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// True when text, without its leading blanks, starts with prefix (which is in upper case).
bool StartsWith(const std::string& text, const std::string& prefix) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  if (text.size() - start < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (platform::UpperDos(text[start + i]) != prefix[i]) return false;
  }
  return true;
}

// The item whose number is prefix, else the first whose number starts with it; -1 for none.
int ByNumber(const std::string& prefix, int count, const TypedJumpTexts& texts) {
  int first = -1;
  for (int index = 0; index < count; ++index) {
    const std::string number = platform::UpperCase(platform::Trim(texts.number(index)));
    if (number == prefix) return index;
    if (first < 0 && StartsWith(number, prefix)) first = index;
  }
  return first;
}

// The first item from start on (wrapping) whose name starts with prefix; -1 for none.
int ByName(const std::string& prefix, int start, int count, const TypedJumpTexts& texts) {
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    if (StartsWith(texts.name(index), prefix)) return index;
  }
  return -1;
}

}  // namespace

JumpResult TypedJump::Type(uint8_t ch, int64_t nowMs, int current, int count, const TypedJumpTexts& texts) {
  if (nowMs - lastAt_ >= pauseMs_) prefix_.clear();
  const bool fresh = prefix_.empty();
  if (ch < ' ' || ch == 127 || count <= 0 || !texts.Enabled() || (fresh && ch == ' ')) return {};
  lastAt_ = nowMs;
  const std::string prefix = prefix_ + platform::UpperDos(static_cast<char>(ch));
  const bool byNumber = texts.number && IsDigit(prefix.front());
  int index = -1;
  if (byNumber) {
    index = ByNumber(prefix, count, texts);
  } else if (texts.name) {
    index = ByName(prefix, fresh ? current + 1 : current, count, texts);
  }
  if (index < 0) return {JumpOutcome::NoMatch, -1};
  prefix_ = prefix;
  return {JumpOutcome::Found, index};
}

}  // namespace kalmo::toolkit
