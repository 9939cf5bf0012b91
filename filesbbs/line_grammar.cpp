// The files.bbs line grammar and the standard layout of file lines.
#include "filesbbs/line_grammar.h"

#include "platform/text.h"

namespace kalmo {

namespace {

// Characters that open a comment, header or continuation line besides codes 0..32.
constexpr std::string_view kNonFileStarts = "-.+@";

bool StartsNonFileLine(char first) {
  return static_cast<unsigned char>(first) <= 32 || kNonFileStarts.find(first) != std::string_view::npos;
}

// Length of the file name at the start of the line, 0 when the line is not a file line.
size_t FileNameLength(std::string_view line) {
  if (line.empty() || StartsNonFileLine(line.front())) return 0;
  size_t length = line.find(' ');
  if (length == std::string_view::npos) length = line.size();
  return length <= kMaxFileNameLength ? length : 0;
}

}  // namespace

std::string LineFileName(std::string_view line) { return std::string(FileNameIn(line)); }

std::string_view FileNameIn(std::string_view line) { return line.substr(0, FileNameLength(line)); }

bool IsFileLine(std::string_view line) { return FileNameLength(line) > 0; }

std::string_view WithoutLeadingBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

std::string TextAfterFileName(std::string_view line) {
  size_t length = FileNameLength(line);
  if (length == 0) return std::string();
  return std::string(WithoutLeadingBlanks(line.substr(length)));
}

std::string StandardFileLine(std::string_view line) {
  size_t length = FileNameLength(line);
  if (length == 0) return std::string(line);
  std::string result = platform::UpperCase(line.substr(0, length));
  result.resize(kFileNameFieldWidth, ' ');
  result += WithoutLeadingBlanks(line.substr(length));
  return result;
}

bool IsStandardFileLine(std::string_view line) {
  const size_t length = FileNameLength(line);
  if (length == 0 || line.size() < kFileNameFieldWidth) return false;
  for (size_t i = 0; i < length; ++i)
    if (platform::UpperDos(line[i]) != line[i]) return false;
  for (size_t i = length; i < kFileNameFieldWidth; ++i)
    if (line[i] != ' ') return false;
  return line.size() == kFileNameFieldWidth || line[kFileNameFieldWidth] != ' ';
}

}  // namespace kalmo
