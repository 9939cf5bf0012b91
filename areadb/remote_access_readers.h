// RemoteAccess 1.1x and 2.xx: config.ra names the directory of the per-area lists (ListDir),
// files.ra holds one record per file area.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "areadb/record_file_reader.h"

namespace kalmo {

// What the two versions differ in.
struct RemoteAccessLayout {
  uint32_t listDirOffset;  // of the ListDir string in config.ra
  RecordLayout areas;      // of files.ra
};

class RemoteAccessReader : public RecordFileReader {
 public:
  const std::string& ListDir() const { return listDir_; }

 protected:
  // Reads ListDir from config.ra, then opens files.ra.
  RemoteAccessReader(std::string_view bbsPath, const RemoteAccessLayout& layout);

  std::string listDir_;

 private:
  bool ReadListDir(uint32_t offset) noexcept;
};

// Version 1.1x: an area's list is ListDir + "FILES." + its record number when such a file
// exists, else files.bbs in its download directory.
class RemoteAccess1Reader : public RemoteAccessReader {
 public:
  explicit RemoteAccess1Reader(std::string_view bbsPath);

 protected:
  void TakeArea(std::string_view record) noexcept override;

 private:
  // The "FILES.<n>" names in ListDir, gathered by one directory search.
  std::unordered_set<std::string> listFiles_;
};

// Version 2.xx: every area's list is files.bbs in its download directory.
class RemoteAccess2Reader : public RemoteAccessReader {
 public:
  explicit RemoteAccess2Reader(std::string_view bbsPath);
};

}  // namespace kalmo
