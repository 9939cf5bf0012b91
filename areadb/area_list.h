// The list of the board's file areas, read once through the reader of the configured BBS kind
// and kept in the order of the BBS's own file. Every part of the programs that needs an area
// asks this list by area index, 0 to AreaCount() - 1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "areadb/area_reader.h"
#include "areadb/area_record.h"
#include "areadb/bbs_kind.h"

namespace kalmo {

inline constexpr int kMaxAreasRead = 10001;

enum class AreaListStatus : uint8_t {
  Usable = 0,
  NoReader = 1,    // the kind is outside 0..9
  OpenFailed = 2,  // the reader could not open the BBS's files
};

class AreaList {
 public:
  AreaList() = default;
  ~AreaList();
  AreaList(const AreaList&) = delete;
  AreaList& operator=(const AreaList&) = delete;

  // Starts a new list (a list read before is disposed of) and makes the reader of the kind,
  // which opens the BBS's files in bbsPath ("Path to BBS files").
  void Create(BbsKind kind, std::string_view bbsPath);
  // Reads every area (at most 10001), then disposes of the reader. Runs once per Create;
  // nothing when Status() is not Usable. A read error ends the list; the areas read before it
  // stay.
  void ReadAll();
  // Disposes of every area and the reader; the list is as before Create.
  void Done();

  AreaListStatus Status() const { return status_; }
  bool ReadDone() const { return readDone_; }
  // The DOS error (or reader status) that ended reading or made opening fail; 0 before.
  uint16_t ReaderResult() const { return readerResult_; }
  // The database file the reader opened last (or failed to open); "" without a reader.
  const std::string& DataFilePath() const { return dataFilePath_; }

  // Accessors answer "", 0 or false when Status() is not Usable or the index is out of range;
  // setters and togglers then do nothing.
  int AreaCount() const;
  std::string AreaName(int index) const;
  std::string AreaPath(int index) const;
  std::string AreaFilesBbs(int index) const;
  uint16_t AreaLevel(int index) const;         // the low 16 bits of the access level
  std::string AreaNumberText(int index) const; // always 9 characters for a valid index
  bool GetListFlag(int index) const;
  bool GetPasswordFlag(int index) const;
  bool GetDirListFlag(int index) const;
  void SetListFlag(int index, bool on);
  void SetPasswordFlag(int index, bool on);
  void SetDirListFlag(int index, bool on);
  void ToggleListFlag(int index);
  void TogglePasswordFlag(int index);
  void ToggleDirListFlag(int index);

  // The whole record of an area, nullptr when there is none.
  const AreaRecord* Area(int index) const;

 private:
  AreaRecord* MutableArea(int index);

  bool readDone_ = false;
  AreaListStatus status_ = AreaListStatus::NoReader;
  uint16_t readerResult_ = 0;
  std::string dataFilePath_;
  std::unique_ptr<AreaReader> reader_;
  std::vector<AreaRecord> areas_;
};

}  // namespace kalmo
