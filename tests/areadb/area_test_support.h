// Helpers for the area tests: areas read back as comparable rows, printed readably on failure.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "areadb/area_list.h"
#include "areadb/bbs_kind.h"
#include "tools/board_writer.h"

namespace kalmo::testing {

struct AreaRow {
  std::string number;  // the 9-character number text
  std::string name;
  std::string path;
  std::string filesBbs;
  int32_t level = 0;
  friend bool operator==(const AreaRow&, const AreaRow&) = default;
};

void PrintTo(const AreaRow& row, std::ostream* out);

// The areas of a list as rows.
std::vector<AreaRow> RowsOf(const AreaList& list);

// Creates and reads a list of the kind from bbsPath; the list is left for further checks.
std::vector<AreaRow> ReadRows(BbsKind kind, const std::string& bbsPath, AreaList* list);

// The areas one after another as records of the kind's area file.
std::string Records(BbsKind kind, const std::vector<BoardArea>& areas);

// A string of n copies of c.
inline std::string Chars(size_t n, char c) { return std::string(n, c); }

}  // namespace kalmo::testing
