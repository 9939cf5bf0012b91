// The parts every area reader shares, and the choice of reader by BBS kind.
#include "areadb/area_reader.h"

#include "areadb/flsearch_ctl_reader.h"
#include "areadb/maximus_reader.h"
#include "areadb/record_layouts.h"
#include "areadb/remote_access_readers.h"
#include "platform/dos_path.h"

namespace kalmo {

namespace {

// Holds the state and rules shared by the readers of the different kinds. A derived constructor
// can open its files through OpenDataFile, which leaves a failure in readerStatus_. ReadNext then
// fills the current area through the setters, path before list file, and Done closes.
// CreateAreaReader picks the class that fits the kind.
constexpr size_t kBbsPathMax = 255;

std::string Cut(std::string_view text, size_t max) { return std::string(text.substr(0, max)); }

}  // namespace

AreaReader::AreaReader(std::string_view bbsPath)
    : curNumber_(kAreaNumberBlanks),
      bbsPath_(Cut(platform::WithTrailingBackslash(bbsPath), kBbsPathMax)) {}

AreaReader::~AreaReader() = default;

void AreaReader::Done() noexcept { CloseDataFile(dataFile_); }

bool AreaReader::OpenDataFile(platform::DosFile& file, std::string_view fileName) noexcept {
  dataFilePath_ = bbsPath_ + std::string(fileName);
  platform::DosError error = file.Open(dataFilePath_, platform::OpenMode::Read);
  closeResult_ = error;
  // Only a failure is written here; a success leaves readerStatus_ as it was, while closeResult_
  // takes either outcome.
  if (error != platform::kDosOk) readerStatus_ = error;
  return error == platform::kDosOk;
}

void AreaReader::CloseDataFile(platform::DosFile& file) noexcept {
  if (file.IsOpen()) closeResult_ = file.Close();
}

void AreaReader::SetCurName(std::string_view name) { curName_ = Cut(name, kAreaNameMax); }

void AreaReader::SetCurPath(std::string_view path) {
  curPath_ = Cut(platform::WithTrailingBackslash(path), kAreaPathMax);
}

void AreaReader::SetCurFilesBbs(std::string_view listFileName) {
  // The default needs curPath_ already set with its backslash: "C:\DL\" gives "C:\DL\FILES.BBS". A
  // given name is used without adding the directory.
  curFilesBbs_ = listFileName.empty() ? Cut(curPath_ + "FILES.BBS", kAreaPathMax)
                                      : Cut(listFileName, kAreaPathMax);
}

std::unique_ptr<AreaReader> CreateAreaReader(BbsKind kind, std::string_view bbsPath) {
  switch (kind) {
    case BbsKind::Maximus: return std::make_unique<MaximusReader>(bbsPath);
    case BbsKind::QuickBbs264: return std::make_unique<FlsearchCtlReader>(bbsPath);
    case BbsKind::RemoteAccess1: return std::make_unique<RemoteAccess1Reader>(bbsPath);
    case BbsKind::RemoteAccess2: return std::make_unique<RemoteAccess2Reader>(bbsPath);
    case BbsKind::Tubbs:
    case BbsKind::QuickBbs276:
    case BbsKind::SuperBbs:
    case BbsKind::ProBoard:
    case BbsKind::Lora:
    // The dereference relies on RecordLayoutOf having a layout for each of these six kinds, so the
    // two switches must change together.
    case BbsKind::Concord: return std::make_unique<RecordFileReader>(bbsPath, *RecordLayoutOf(kind));
  }
  // Each named kind returns above, so only a value such as 12 gets here.
  return nullptr;
}

}  // namespace kalmo
