// What the search looks for in a files.bbs: a file by (part of) its name, with the wildcards
// "*" and "?", or a text anywhere in the descriptions; both without regard to letter case (in
// the capitals of the code page in force). Free functions and a line-by-line follower on plain
// strings, so the editor's search, its global scan and kalmo /FIND share them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalmo {

enum class SearchKind : uint8_t {
  FileName,           // "Search for a match"
  Description,        // "search Descriptions"
  NameOrDescription,  // kalmo /FIND
};

// True when the pattern, whose "*" stands for any run of characters and "?" for any one, covers
// the whole text; letter case does not count.
bool WildcardMatch(std::string_view pattern, std::string_view text);

// True when part occurs in text, letter case not counting. An empty part occurs nowhere.
bool ContainsCaseBlind(std::string_view text, std::string_view part);

// The file name rule: a text with "*" or "?" must cover the whole name (WildcardMatch), any
// other text must occur in it (ContainsCaseBlind). An empty text matches nothing.
bool NameMatchesSearch(std::string_view name, std::string_view text);

// True when the line has a file name that the text matches by the file name rule.
bool LineMatchesSearch(std::string_view line, std::string_view text);

// True for a continuation line of a description: a line without a file name that starts with
// a blank, a control character or "+" (comment and header lines start with "-", "." or "@").
// It continues a file's description only under that file's line or another continuation line.
bool IsContinuationLine(std::string_view line);

// Follows the lines of one files.bbs from the top (or from a line whose place in its entry is
// known) and tells which lines the search finds: a file line whose name or description
// matches, a continuation line whose text does, each as the kind says. A file line starts an
// entry; a continuation line stays in the entry above it; any other line ends it.
class LineSearch {
 public:
  LineSearch(SearchKind kind, std::string text);

  // The line above the next one belongs to the entry of this file ("" for none).
  void StartInEntry(std::string_view fileName) { entryName_ = std::string(fileName); }

  // Takes the next line; true when the search finds it.
  bool Next(std::string_view line);

  // The file of the entry of the last line taken ("" outside an entry), and which entry it is:
  // a number that changes with every file line (0 outside an entry).
  const std::string& EntryName() const { return entryName_; }
  uint32_t EntryNumber() const { return entryName_.empty() ? 0 : entryNumber_; }

 private:
  SearchKind kind_;
  std::string text_;  // in capitals
  bool wildcards_;
  std::string entryName_;
  uint32_t entryNumber_ = 1;
};

}  // namespace kalmo
