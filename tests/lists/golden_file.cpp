// Reading golden files and showing where output differs from them.
#include "tests/lists/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/listformat/list_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {

namespace {

// Turns golden text into the bytes a list run must write, and reports line by line where a run's
// output departs from them. GoldenBytes sorts the file's lines into notes, repeat counts and text,
// and passes the text to LineBytes, which uses HexDigit to recognise escapes. CompareWithGolden
// works on finished bytes and knows nothing of the golden syntax.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One golden line's text as bytes: \xHH escapes, UTF-8 box characters to code page 437.
std::string LineBytes(std::string_view text) {
  std::string out;
  std::string utf8;
  // Plain characters gather in utf8 because Cp437 needs whole multi-byte sequences; flushing
  // before an escape keeps the bytes in order.
  auto flush = [&] {
    if (!utf8.empty()) out += Cp437(utf8);
    utf8.clear();
  };
  for (size_t i = 0; i < text.size();) {
    // An escape needs all four characters: "\x1B" gives 1 * 16 + 11 = 27, while a cut-off "\x1"
    // stays plain text.
    if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
        HexDigit(text[i + 2]) >= 0 && HexDigit(text[i + 3]) >= 0) {
      flush();
      out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
      i += 4;
    } else {
      utf8 += text[i++];
    }
  }
  flush();
  return out;
}

std::string Shown(std::string_view line) {
  std::string out;
  for (char c : line) {
    // Without the cast, a signed char such as 0x82 would widen to a negative number and print as
    // FFFFFF82.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte >= 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string GoldenPath(std::string_view name) {
  return SourceDir() + "tests/lists/golden/" + std::string(name);
}

std::string GoldenBytes(const std::string& goldenPath) {
  std::string text = ReadFile(goldenPath);
  if (text.empty()) ADD_FAILURE() << "golden file missing or empty: " << goldenPath;
  std::string out;
  int repeat = 1;
  size_t number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // After a last line without a newline this is one past the size, which ends the loop.
    start = end + 1;
    ++number;
    if (line.starts_with("#")) continue;
    if (line.starts_with("@repeat ")) {
      // The count outlasts notes in between and is spent by the next text line.
      repeat = std::atoi(std::string(line.substr(8)).c_str());
      continue;
    }
    if (!line.ends_with("$")) {
      ADD_FAILURE() << goldenPath << ":" << number << ": a line must end in $";
      continue;
    }
    std::string bytes = LineBytes(line.substr(0, line.size() - 1)) + "\r\n";
    for (int i = 0; i < repeat; ++i) out += bytes;
    repeat = 1;
  }
  return out;
}

std::string CompareWithGolden(std::string_view actual, std::string_view expected) {
  if (actual == expected) return {};
  std::vector<std::string> got = CrLfLines(actual);
  std::vector<std::string> want = CrLfLines(expected);
  std::string report;
  int shown = 0;
  // Lines are paired by position, so one inserted line can make all later ones differ; eight are
  // enough to show.
  for (size_t i = 0; i < std::max(got.size(), want.size()) && shown < 8; ++i) {
    std::string_view g = i < got.size() ? std::string_view(got[i]) : "<none>";
    std::string_view w = i < want.size() ? std::string_view(want[i]) : "<none>";
    if (g == w) continue;
    report += "line " + std::to_string(i + 1) + "\n  got:  |" + Shown(g) + "|\n  want: |" +
              Shown(w) + "|\n";
    ++shown;
  }
  if (report.empty()) report = "the line ends differ";
  return report + "(" + std::to_string(got.size()) + " lines written, " +
         std::to_string(want.size()) + " expected)";
}

}  // namespace kalmo::testing
