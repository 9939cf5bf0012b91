// Looking for a file by (part of) its name or by a text in its description: from the cursor
// down through the area being edited, then on request through the files.bbs of every area,
// with a pick list of the hits.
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
#include "filesbbs/search_rules.h"

namespace kalmo {

inline constexpr size_t kMaxSearchText = 12;
inline constexpr size_t kMaxDescriptionSearchText = 40;
inline constexpr size_t kMaxGlobalHits = 100;

// What the search remembers for the whole run of the program is the session's memory().search.

// The global scan without a screen: reads the files.bbs of every area in order through the
// line reader (areas whose file cannot be opened are passed over) and collects one hit per
// file the search finds (filesbbs/search_rules.h), at the first line of its entry it finds,
// at most maxHits of them (0: no limit). areaStarted is told of every area whose file opened,
// areaPassedOver of every area whose file did not (with the DOS error), hitFound of every hit
// with the line it was found on; stopRequested is asked after every line and ends the scan
// when it says true.
struct ScanHooks {
  std::function<void(int area)> areaStarted;
  std::function<void(int area, platform::DosError error)> areaPassedOver;
  std::function<void(const SearchHit& hit, std::string_view line)> hitFound;
  std::function<bool()> stopRequested;
};
std::vector<SearchHit> ScanAreas(const AreaList& areas, SearchKind kind, std::string_view text,
                                 const ScanHooks& hooks, size_t maxHits = kMaxGlobalHits);

void SearchForMatch(EditorSession& session);      // "Search for a match"
void SearchDescriptions(EditorSession& session);  // "search Descriptions" (menu bar)
// "Search again after first match": the search asked for last, by name or in descriptions.
void SearchAgain(EditorSession& session);

}  // namespace kalmo
