// What the files.bbs editor remembers for the whole run of the program, from one time it is
// open to the next: the search text with the hits of the last global scan, the menu bar entry
// chosen last, and the directory typed last for a hurl. The program holds it and hands it to
// the editor each time it opens, so that nothing of it hides in the editor's code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalmo {

// One file line found by the global scan.
struct SearchHit {
  std::string fileName;  // as written in that files.bbs
  uint16_t area = 0;     // area index
  uint16_t line = 0;     // 1-based line of that files.bbs (the document line after loading)
  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

struct SearchMemory {
  std::string searchText;              // at most 12 characters
  std::vector<SearchHit> globalHits;   // at most 100
  bool globalScanDone = false;         // globalHits belong to searchText
};

struct EditorMemory {
  SearchMemory search;
  int menuLastChoice = 0;  // command number of the menu bar entry chosen last; 0 before any
  std::string hurlTargetPath;  // the directory typed last for a hurl (at most 79 characters)
};

}  // namespace kalmo
