// What the files.bbs editor remembers for the whole run of the program, from one time it is
// open to the next: the search texts with the hits of the last global scan, the menu bar entry
// chosen last, and the directory typed last for a hurl. The program holds it and hands it to
// the editor each time it opens, so that nothing of it hides in the editor's code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "filesbbs/search_rules.h"

namespace kalmo {

// One file found by the global scan: the line of its entry the search found (its file line,
// or for a description search the first line of the entry that holds the text).
struct SearchHit {
  std::string fileName;  // as written in that files.bbs
  uint16_t area = 0;     // area index
  uint32_t line = 0;     // 1-based line of that files.bbs (the document line after loading)
  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

struct SearchMemory {
  std::string searchText;              // the file name looked for, at most 12 characters
  std::string descriptionText;         // the text looked for in descriptions, at most 40
  SearchKind kind = SearchKind::FileName;  // the search "Search again" repeats
  std::vector<SearchHit> globalHits;   // at most 100
  bool globalScanDone = false;         // globalHits belong to the text of kind
  const std::string& Text() const { return kind == SearchKind::Description ? descriptionText : searchText; }
};

struct EditorMemory {
  SearchMemory search;
  int menuLastChoice = 0;  // command number of the menu bar entry chosen last; 0 before any
  std::string hurlTargetPath;  // the directory typed last for a hurl (at most 79 characters)
};

}  // namespace kalmo
