// Area rows for test comparisons.
#include "tests/areadb/area_test_support.h"

namespace kalmo::testing {

// Turns the areas of a list into plain rows that gtest can compare and print through PrintTo, and
// joins encoded areas into the bytes of a database file.
void PrintTo(const AreaRow& row, std::ostream* out) {
  *out << "{[" << row.number << "] \"" << row.name << "\" \"" << row.path << "\" \""
       << row.filesBbs << "\" " << row.level << "}";
}

std::vector<AreaRow> RowsOf(const AreaList& list) {
  std::vector<AreaRow> rows;
  for (int i = 0; i < list.AreaCount(); ++i) {
    const AreaRecord* area = list.Area(i);
    rows.push_back({area->number, area->name, area->path, area->filesBbs, area->accessLevel});
  }
  return rows;
}

std::vector<AreaRow> ReadRows(BbsKind kind, const std::string& bbsPath, AreaList* list) {
  // Create must come before ReadAll. A failed open is not reported in the returned rows, so
  // callers check the status of the list.
  list->Create(kind, bbsPath);
  list->ReadAll();
  return RowsOf(*list);
}

std::string Records(BbsKind kind, const std::vector<BoardArea>& areas) {
  std::string bytes;
  for (const BoardArea& area : areas) bytes += EncodeAreaRecord(kind, area);
  return bytes;
}

}  // namespace kalmo::testing
