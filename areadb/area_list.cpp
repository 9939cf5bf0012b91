// The program's list of file areas.
#include "areadb/area_list.h"

namespace kalmo {

// Fills a vector of area records from a reader that lives only from Create to the end of ReadAll.
// Create leaves either an open reader or a failure status, ReadAll drains the reader into records
// and releases it, and Done resets both. The per-area getters and setters all go through Area,
// whose status and index check covers them.
AreaList::~AreaList() = default;

void AreaList::Create(BbsKind kind, std::string_view bbsPath) {
  Done();
  status_ = AreaListStatus::Usable;
  reader_ = CreateAreaReader(kind, bbsPath);
  // Copied now because a failed reader is dropped below, while AreaListProblemText still names the
  // file afterwards.
  if (reader_) dataFilePath_ = reader_->DataFilePath();
  if (!reader_) {
    status_ = AreaListStatus::NoReader;
  } else if (reader_->ReaderStatus() != 0) {
    status_ = AreaListStatus::OpenFailed;
    readerResult_ = reader_->ReaderStatus();
    reader_->Done();
    reader_.reset();
  }
}

void AreaList::ReadAll() {
  if (readDone_ || status_ != AreaListStatus::Usable || !reader_) return;
  AreaReader& reader = *reader_;
  // The count is tested after each append, so reading stops at exactly 10001 areas; ReaderResult()
  // is then 0.
  do {
    if (reader.ReaderStatus() == 0) reader.ReadNext();
    if (reader.ReaderStatus() == 0) {
      AreaRecord area;
      area.name = reader.CurName();
      area.path = reader.CurPath();
      area.filesBbs = reader.CurFilesBbs();
      area.accessLevel = reader.CurLevel();
      area.number = reader.CurNumber();
      areas_.push_back(std::move(area));
    }
  } while (reader.ReaderStatus() == 0 && AreaCount() < kMaxAreasRead);
  // Must be taken before the reader is released. An ordinary end of the data also leaves a nonzero
  // code here, so nonzero alone does not mean failure.
  readerResult_ = reader.ReaderStatus();
  reader.Done();
  reader_.reset();
  readDone_ = true;
}

void AreaList::Done() {
  if (reader_) reader_->Done();
  reader_.reset();
  areas_.clear();
  areas_.shrink_to_fit();
  readDone_ = false;
  readerResult_ = 0;
  dataFilePath_.clear();
  status_ = AreaListStatus::NoReader;
}

const AreaRecord* AreaList::Area(int index) const {
  if (status_ != AreaListStatus::Usable || index < 0 || index >= static_cast<int>(areas_.size()))
    return nullptr;
  // The pointer goes stale once Done or Create empties the vector.
  return &areas_[static_cast<size_t>(index)];
}

AreaRecord* AreaList::MutableArea(int index) { return const_cast<AreaRecord*>(Area(index)); }

int AreaList::AreaCount() const {
  return status_ == AreaListStatus::Usable ? static_cast<int>(areas_.size()) : 0;
}

std::string AreaList::AreaName(int index) const {
  const AreaRecord* area = Area(index);
  return area ? area->name : std::string();
}

std::string AreaList::AreaPath(int index) const {
  const AreaRecord* area = Area(index);
  return area ? area->path : std::string();
}

std::string AreaList::AreaFilesBbs(int index) const {
  const AreaRecord* area = Area(index);
  return area ? area->filesBbs : std::string();
}

uint16_t AreaList::AreaLevel(int index) const {
  const AreaRecord* area = Area(index);
  // Keeps the low 16 bits even of a negative level: -2 becomes 65534, whose low byte 254
  // AccessLevelName still finds as TWIT for Maximus.
  return area ? static_cast<uint16_t>(area->accessLevel & 0xFFFF) : 0;
}

std::string AreaList::AreaNumberText(int index) const {
  const AreaRecord* area = Area(index);
  return area ? area->number : std::string();
}

bool AreaList::GetListFlag(int index) const {
  const AreaRecord* area = Area(index);
  return area && area->listFlag;
}

bool AreaList::GetPasswordFlag(int index) const {
  const AreaRecord* area = Area(index);
  return area && area->passwordFlag;
}

bool AreaList::GetDirListFlag(int index) const {
  const AreaRecord* area = Area(index);
  return area && area->dirListFlag;
}

void AreaList::SetListFlag(int index, bool on) {
  if (AreaRecord* area = MutableArea(index)) area->listFlag = on;
}

void AreaList::SetPasswordFlag(int index, bool on) {
  if (AreaRecord* area = MutableArea(index)) area->passwordFlag = on;
}

void AreaList::SetDirListFlag(int index, bool on) {
  if (AreaRecord* area = MutableArea(index)) area->dirListFlag = on;
}

// For a bad index the getter answers false and the setter then finds no record, so nothing
// changes.
void AreaList::ToggleListFlag(int index) { SetListFlag(index, !GetListFlag(index)); }

void AreaList::TogglePasswordFlag(int index) { SetPasswordFlag(index, !GetPasswordFlag(index)); }

void AreaList::ToggleDirListFlag(int index) { SetDirListFlag(index, !GetDirListFlag(index)); }

}  // namespace kalmo
