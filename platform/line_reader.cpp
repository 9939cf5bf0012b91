// The buffered text-line reader: 8192-byte fills scanned for CR and LF, lines cut to 255
// characters, a Ctrl-Z dropped only when it is the very last byte of the file.
#include "platform/line_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/file_lock.h"

namespace kalmo::platform {

namespace {

constexpr char kCtrlZ = 0x1A;

// The first CR or LF in [from, end), or end. Two memchr scans: the CR first (the usual line
// end), then an LF only in the part before it.
const char* FindLineEnd(const char* from, const char* end) {
  size_t length = static_cast<size_t>(end - from);
  const char* cr = static_cast<const char*>(std::memchr(from, '\r', length));
  const char* limit = cr != nullptr ? cr : end;
  const char* lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<size_t>(limit - from)));
  return lf != nullptr ? lf : limit;
}

}  // namespace

DosError LineReader::Open(std::string_view dosPath) {
  bufferPos_ = 0;
  bufferLen_ = 0;
  fileEnded_ = false;
  atEnd_ = false;
  skipLf_ = false;
  return file_.Open(dosPath, OpenMode::Read);
}

DosError LineReader::OpenLocked(std::string_view dosPath) {
  for (int attempt = 0;; ++attempt) {
    if (DosError error = Open(dosPath)) return error;
    const DosError locked = LockDescriptor(file_.Handle(), LockKind::Shared, kLockWaitMs);
    if (locked == kDosAccessDenied) {
      Close();
      return locked;
    }
    // Another kalmo may have put a new file under the name while this one waited.
    FileIdentity now;
    const FileIdentity& opened = file_.IdentityAtOpen();
    if (locked != kDosOk || attempt >= 3 ||
        (IdentifyFile(dosPath, &now) == kDosOk && now.device == opened.device && now.inode == opened.inode))
      return kDosOk;
    Close();
  }
}

DosError LineReader::Fill() {
  uint32_t got = 0;
  DosError error = file_.Read(buffer_, kLineReaderBufferSize, &got);
  bufferPos_ = 0;
  bufferLen_ = error == kDosOk ? got : 0;
  if (error == kDosOk && got == 0) fileEnded_ = true;
  return error;
}

DosError LineReader::ReadLine(std::string* line) {
  line->clear();
  if (atEnd_) return kDosOk;
  if (!file_.IsOpen()) return kDosInvalidHandle;
  size_t consumed = 0;      // bytes of this line taken from the file, kept or not
  bool lastWasCtrlZ = false;
  while (true) {
    if (bufferPos_ == bufferLen_) {
      if (!fileEnded_) {
        if (DosError error = Fill()) return error;
        continue;
      }
      // End of the file without a line end.
      if (lastWasCtrlZ) {
        if (line->size() == consumed) line->pop_back();
        --consumed;
      }
      if (consumed == 0) atEnd_ = true;
      return kDosOk;
    }
    if (skipLf_) {
      skipLf_ = false;
      if (buffer_[bufferPos_] == '\n') ++bufferPos_;
      continue;
    }
    const char* start = buffer_ + bufferPos_;
    const char* stop = FindLineEnd(start, buffer_ + bufferLen_);
    size_t length = static_cast<size_t>(stop - start);
    if (length > 0) {
      if (line->size() < maxLine_) line->append(start, std::min(length, maxLine_ - line->size()));
      consumed += length;
      lastWasCtrlZ = stop[-1] == kCtrlZ;
    }
    bufferPos_ += static_cast<uint32_t>(length);
    if (bufferPos_ < bufferLen_) {
      skipLf_ = buffer_[bufferPos_] == '\r';
      ++bufferPos_;
      return kDosOk;
    }
  }
}

DosError LineReader::Close() {
  atEnd_ = true;
  return file_.Close();
}

}  // namespace kalmo::platform
