// Golden files of the list tests: the exact bytes a list run must write, kept readable. Each
// line of a golden file stands for one line of output and ends in "$" (so that trailing
// blanks are seen and kept); the output line is the text before the "$" followed by CR LF.
// In the text, the line-drawing characters are written as they look (UTF-8) and stand for
// their code page 437 bytes; "\xHH" stands for the byte HH (control codes, accents). A line
// "@repeat N" makes the line after it stand for N equal lines. Lines starting with "#" are
// notes for the reader.
#pragma once

#include <string>
#include <string_view>

namespace kalmo::testing {

// The bytes a golden file stands for; a malformed golden file fails the test.
std::string GoldenBytes(const std::string& goldenPath);

// The golden file tests/lists/golden/<name>.
std::string GoldenPath(std::string_view name);

// Empty when the bytes are equal; otherwise where and how they differ, line by line, with
// control and high bytes shown as \xHH.
std::string CompareWithGolden(std::string_view actual, std::string_view expected);

}  // namespace kalmo::testing
