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
#include "areadb/remote_access_readers.h"

#include "areadb/record_fields.h"
#include "platform/dir_search.h"
#include "platform/dos_path.h"

namespace kalmo {

namespace {

constexpr size_t kListDirBytes = 61;
constexpr size_t kListDirMax = 60;

constexpr RemoteAccessLayout kVersion1 = {
    .listDirOffset = 2630,
    .areas = {
        .fileName = "FILES.RA",
        .recordSize = 126,
        .presence = {.form = TextForm::LengthPrefixed, .offset = 0, .width = 32, .trimmed = true},
        .name = {.form = TextForm::LengthPrefixed, .offset = 0, .width = 32},
        .path = {.form = TextForm::LengthPrefixed, .offset = 32, .width = 82},
        .listFile = kNoTextField,
        .level = {.form = NumberForm::Word, .offset = 114},
        .areaNumber = kNoNumberField,
    },
};
constexpr RemoteAccessLayout kVersion2 = {
    .listDirOffset = 3089,
    .areas = {
        .fileName = "FILES.RA",
        .recordSize = 168,
        .presence = {.form = TextForm::LengthPrefixed, .offset = 4, .width = 42, .trimmed = true},
        .name = {.form = TextForm::LengthPrefixed, .offset = 4, .width = 42},
        .path = {.form = TextForm::LengthPrefixed, .offset = 46, .width = 82},
        .listFile = kNoTextField,
        .level = {.form = NumberForm::Word, .offset = 128},
        .areaNumber = kNoNumberField,
    },
};

}  // namespace

RemoteAccessReader::RemoteAccessReader(std::string_view bbsPath,
                                       const RemoteAccessLayout& layout)
    : RecordFileReader(bbsPath, layout.areas, /*openNow=*/false) {
  if (ReadListDir(layout.listDirOffset)) OpenAreaFile();
}

// Reads ListDir from config.ra; a file too short to hold it fails like a missing one.
bool RemoteAccessReader::ReadListDir(uint32_t offset) noexcept {
  platform::DosFile config;
  if (!OpenDataFile(config, "CONFIG.RA")) return false;
  std::string bytes(kListDirBytes, '\0');
  uint16_t result = config.Seek(offset);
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
  RecordFileReader::TakeArea(record);
  std::string listName = "FILES." + std::to_string(recordNumber_);
  if (listFiles_.count(listName) != 0) curFilesBbs_ = (listDir_ + listName).substr(0, kAreaPathMax);
}

RemoteAccess2Reader::RemoteAccess2Reader(std::string_view bbsPath)
    : RemoteAccessReader(bbsPath, kVersion2) {}

}  // namespace kalmo
