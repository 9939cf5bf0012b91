// Looking for a file by (part of) its name: from the cursor down through the area being edited,
// then on request through the files.bbs of every area, with a pick list of the hits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "areadb/area_list.h"
#include "editor/editor_session.h"
#include "filesbbs/editor_memory.h"

namespace kalmo {

inline constexpr size_t kMaxSearchText = 12;
inline constexpr size_t kMaxGlobalHits = 100;

// What the search remembers for the whole run of the program is the session's memory().search.

// True when the line has a file name that holds text (case matters; descriptions are not
// searched). An empty text matches nothing.
bool LineMatchesSearch(std::string_view line, std::string_view text);

// The global scan without a screen: reads the files.bbs of every area in order through the
// line reader (areas whose file cannot be opened are passed over) and collects the matching
// file lines, at most 100. areaStarted is told of every area whose file opened, areaPassedOver
// of every area whose file did not; stopRequested is asked after every line and ends the scan
// when it says true.
struct ScanHooks {
  std::function<void(int area)> areaStarted;
  std::function<void(int area)> areaPassedOver;
  std::function<void(const SearchHit& hit)> hitFound;
  std::function<bool()> stopRequested;
};
std::vector<SearchHit> ScanAreas(const AreaList& areas, std::string_view text,
                                 const ScanHooks& hooks);

void SearchForMatch(EditorSession& session);  // "Search for a match"
void SearchAgain(EditorSession& session);     // "Search again after first match"

}  // namespace kalmo
