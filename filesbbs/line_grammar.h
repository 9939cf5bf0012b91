// The line grammar of files.bbs: which lines are file lines and what their file name is, and
// the standard layout every file line is rewritten to after loading (name upper-cased and
// padded to 13 columns, description from column 14). Free functions on plain strings, so the
// editor, the search and the list generator can use them with or without a document.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalmo {

inline constexpr size_t kMaxFileNameLength = 12;
// Columns taken by the name field of a file line in the standard layout (name + blanks).
inline constexpr size_t kFileNameFieldWidth = 13;
// 1-based column where the description of a standard-layout file line starts.
inline constexpr size_t kDescriptionColumn = 14;

// The file name of a line exactly as written (case kept), or "" when the line has none:
//   - an empty line has none;
//   - a line starting with a control character or blank (codes 0..32), '-', '.', '+' or '@'
//     is a comment, header or continuation line;
//   - otherwise the name is the run up to the first blank (or the end), and a run longer
//     than 12 characters is text, not a name.
std::string LineFileName(std::string_view line);
// The same as a view of the line (for passes over many lines that keep no name).
std::string_view FileNameIn(std::string_view line);

// True when the line has a file name.
bool IsFileLine(std::string_view line);

// The text after the file name with its leading blanks removed ("" when the line has no name).
std::string TextAfterFileName(std::string_view line);

// A file line in the standard layout: the name upper-cased (code page 437), padded with blanks
// to 13 columns, then the rest of the line without its leading blanks. A line without a file
// name is returned unchanged. The result is not cut; storing it cuts it to the line length.
std::string StandardFileLine(std::string_view line);

// True when the line is a file line that is in the standard layout already (StandardFileLine
// gives it back unchanged), so that a load can keep it as it was read.
bool IsStandardFileLine(std::string_view line);

// The text without its leading blanks (code 32 only: control characters such as colour codes
// are text here).
std::string_view WithoutLeadingBlanks(std::string_view text);
// The text without its trailing blanks (code 32 only), as a save writes a line.
std::string_view WithoutTrailingBlanks(std::string_view text);

}  // namespace kalmo
