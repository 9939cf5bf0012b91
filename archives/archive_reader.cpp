// Opening an archive, the walk from entry to entry, and the totals.
#include "archives/archive_reader.h"

#include <algorithm>

#include "archives/archive_detect.h"

namespace kalmo {

EntryReader ReaderOf(ArchiveKind kind) {
  static constexpr struct {
    ArchiveKind kind;
    EntryReader read;
  } kReaders[] = {
      {ArchiveKind::Lzh, ReadLzhEntry}, {ArchiveKind::Arj, ReadArjEntry}, {ArchiveKind::Zip, ReadZipEntry},
      {ArchiveKind::ArcPak, ReadArcEntry}, {ArchiveKind::Hyp, ReadHypEntry}, {ArchiveKind::Zoo, ReadZooEntry},
      {ArchiveKind::Sqz, ReadSqzEntry},
  };
  // Kinds without a row, None and Libarchive, fall through to nullptr, which ReadNextEntry treats
  // as the end of the walk.
  for (const auto& r : kReaders) {
    if (r.kind == kind) return r.read;
  }
  return nullptr;
}

bool ZeroTerminated(const uint8_t* field, size_t width, std::string* text) {
  const uint8_t* end = std::find(field, field + width, 0);
  if (end == field + width) return false;
  text->assign(reinterpret_cast<const char*>(field), static_cast<size_t>(end - field));
  return true;
}

uint16_t ArchiveReader::OpenArchive(std::string_view dosPath) {
  CloseArchive();
  // CloseArchive leaves kind_ as it was, so it is cleared here, before the open can fail.
  kind_ = ArchiveKind::None;
  file_ = std::make_unique<FileArchiveBytes>();
  const platform::DosError e = file_->Open(dosPath);
  if (e != 0) {
    file_.reset();
    return e;
  }
  // bytes_ only borrows; file_ or memory_ owns the object, and just one of them is set at a time.
  bytes_ = file_.get();
  return Recognise();
}

uint16_t ArchiveReader::OpenArchiveBytes(std::string bytes) {
  CloseArchive();
  kind_ = ArchiveKind::None;
  memory_ = std::make_unique<MemoryArchiveBytes>(std::move(bytes));
  bytes_ = memory_.get();
  return Recognise();
}

uint16_t ArchiveReader::Recognise() {
  const DetectedArchive found = DetectArchive(*bytes_);
  if (found.kind == ArchiveKind::None) {
    CloseArchive();
    return kNotAnArchive;
  }
  kind_ = found.kind;
  firstHeader_ = found.firstHeader;
  // A new state sets the ARJ and ZOO pending flags again and drops ARC/PAK directories left open
  // by an earlier walk.
  walk_ = WalkState{};
  walk_.bytes = bytes_;
  walk_.position = found.firstHeader;
  walk_.zooBase = found.firstHeader;
  packedTotal_ = 0;
  unpackedTotal_ = 0;
  return 0;
}

bool ArchiveReader::ReadNextEntry(ArchiveEntry* entry) {
  *entry = ArchiveEntry{};
  // MoveTo may have set ended while the previous entry was read; that entry was still handed out,
  // and the walk stops here. A packed size reaching past the end stops it through the position
  // test.
  if (bytes_ == nullptr || walk_.ended || walk_.position >= bytes_->Size()) return false;
  const EntryReader read = ReaderOf(kind_);
  // Set anew before each read, because the ARJ reader may clear it and other readers leave it
  // alone.
  walk_.counted = true;
  if (read == nullptr || !read(walk_, entry)) {
    // Makes the failure final: later calls return false without reading the bad header again.
    walk_.ended = true;
    return false;
  }
  // Both tests are needed: SQZ blocks are marked only by NotAFile, while a later ARJ header of
  // type 2 only clears counted.
  if (walk_.counted && !entry->NotAFile) {
    packedTotal_ += static_cast<uint64_t>(entry->PackedSize);
    unpackedTotal_ += static_cast<uint64_t>(entry->UnpackedSize);
  }
  return true;
}

void ArchiveReader::CloseArchive() {
  if (file_) file_->Close();
  file_.reset();
  memory_.reset();
  bytes_ = nullptr;
  // Also drops the walk's own copy of the bytes pointer, which would otherwise dangle. The kind
  // and totals stay readable after closing.
  walk_ = WalkState{};
}

}  // namespace kalmo
