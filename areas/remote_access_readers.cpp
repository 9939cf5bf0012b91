// RemoteAccess area readers.
//
// config.ra: at byte 2630 (1.1x) or 3089 (2.xx) a length-prefixed string of at most 60
// characters (61 bytes), the directory of per-area list files.
//
// files.ra, 1.1x, 126-byte records:
//   0    area name, length-prefixed, field up to offset 32
//   32   download path, length-prefixed, field up to offset 114
//   114  access level, unsigned word
// files.ra, 2.xx, 168-byte records:
//   4    area name, length-prefixed, field up to offset 46
//   46   download path, length-prefixed, field up to offset 128
//   128  access level, unsigned word
// Records whose name is blank hold no area.
#include "areas/remote_access_readers.h"

#include "areas/record_fields.h"
#include "platform/dir_search.h"
#include "platform/dos_path.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr size_t kListDirBytes = 61;
constexpr size_t kListDirMax = 60;

constexpr RemoteAccessLayout kVersion1 = {2630, 126, 0, 32, 32, 82, 114};
constexpr RemoteAccessLayout kVersion2 = {3089, 168, 4, 42, 46, 82, 128};

}  // namespace

RemoteAccessReader::RemoteAccessReader(std::string_view bbsPath,
                                       const RemoteAccessLayout& layout)
    : RecordFileReader(bbsPath, layout.recordSize), layout_(layout) {
  if (ReadListDir()) OpenDataFile(dataFile_, "FILES.RA");
}

// Reads ListDir from config.ra; a file too short to hold it fails like a missing one.
bool RemoteAccessReader::ReadListDir() noexcept {
  platform::DosFile config;
  if (!OpenDataFile(config, "CONFIG.RA")) return false;
  std::string bytes(kListDirBytes, '\0');
  uint16_t result = config.Seek(layout_.listDirOffset);
  if (result == 0) result = record_fields::ReadRecord(config, &bytes);
  platform::DosError closed = config.Close();
  closeResult_ = closed;
  if (result == 0) result = closed;
  if (result != 0) {
    readerStatus_ = result;
    return false;
  }
  std::string_view text = record_fields::LengthPrefixed(bytes, 0, kListDirBytes);
  listDir_ = platform::WithTrailingBackslash(text).substr(0, kListDirMax);
  return true;
}

bool RemoteAccessReader::HoldsArea(std::string_view record) const noexcept {
  return !platform::Trim(
              record_fields::LengthPrefixed(record, layout_.nameOffset, layout_.nameWidth))
              .empty();
}

void RemoteAccessReader::TakeArea(std::string_view record) noexcept {
  SetCurName(record_fields::LengthPrefixed(record, layout_.nameOffset, layout_.nameWidth));
  SetCurPath(record_fields::LengthPrefixed(record, layout_.pathOffset, layout_.pathWidth));
  SetCurFilesBbs("");
  curLevel_ = record_fields::Word(record, layout_.levelOffset);
}

RemoteAccess1Reader::RemoteAccess1Reader(std::string_view bbsPath)
    : RemoteAccessReader(bbsPath, kVersion1) {
  if (readerStatus_ != 0) return;
  platform::DirSearch search;
  platform::DirEntry entry;
  for (platform::DosError found = search.FindFirst(listDir_ + "FILES.*", platform::kAttrAny, &entry);
       found == platform::kDosOk; found = search.FindNext(&entry)) {
    listFiles_.insert(entry.name);
  }
}

void RemoteAccess1Reader::TakeArea(std::string_view record) noexcept {
  RemoteAccessReader::TakeArea(record);
  std::string listName = "FILES." + std::to_string(recordNumber_);
  if (listFiles_.count(listName) != 0) curFilesBbs_ = (listDir_ + listName).substr(0, kAreaPathMax);
}

RemoteAccess2Reader::RemoteAccess2Reader(std::string_view bbsPath)
    : RemoteAccessReader(bbsPath, kVersion2) {}

}  // namespace kalmo
