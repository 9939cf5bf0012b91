// The buffered text-line reader: fills (8192 bytes unless asked otherwise) scanned for CR and
// LF, lines cut to 255 characters, a Ctrl-Z dropped only when it is the very last byte of the
// file; and the same rules over a whole text in memory.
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

LineReader::LineReader(size_t bufferSize)
    : bufferSize_(static_cast<uint32_t>(std::clamp<size_t>(bufferSize, 16, size_t{1} << 30))),
      buffer_(std::make_unique<char[]>(bufferSize_)) {}

DosError LineReader::Fill() {
  uint32_t got = 0;
  DosError error = file_.Read(buffer_.get(), bufferSize_, &got);
  bufferPos_ = 0;
  bufferLen_ = error == kDosOk ? got : 0;
  if (error == kDosOk && got == 0) fileEnded_ = true;
  return error;
}

DosError LineReader::ReadLine(std::string* line) {
  std::string_view view;
  const DosError error = ReadLine(&view);
  line->assign(view);
  return error;
}

// A line that lies in one fill is a view of the buffer; one that runs on past the end of a
// fill is gathered in spanning_ before the buffer is filled again.
DosError LineReader::ReadLine(std::string_view* line) {
  *line = std::string_view();
  if (atEnd_) return kDosOk;
  if (!file_.IsOpen()) return kDosInvalidHandle;
  spanning_.clear();
  bool spans = false;               // what is kept of the line is in spanning_
  const char* keptStart = nullptr;  // else it is here, in the buffer
  size_t kept = 0;                  // characters of the line kept
  size_t consumed = 0;              // bytes of this line taken from the file, kept or not
  bool lastWasCtrlZ = false;
  auto keptLine = [&] { return spans ? std::string_view(spanning_) : std::string_view(keptStart, kept); };
  while (true) {
    if (bufferPos_ == bufferLen_) {
      if (!fileEnded_) {
        if (!spans) spanning_.assign(keptStart == nullptr ? "" : keptStart, kept);
        spans = true;
        if (DosError error = Fill()) return error;
        continue;
      }
      // End of the file without a line end.
      if (lastWasCtrlZ) {
        if (kept == consumed) {
          --kept;
          if (spans) spanning_.pop_back();
        }
        --consumed;
      }
      if (consumed == 0) atEnd_ = true;
      *line = keptLine();
      return kDosOk;
    }
    if (skipLf_) {
      skipLf_ = false;
      if (buffer_[bufferPos_] == '\n') ++bufferPos_;
      continue;
    }
    const char* start = buffer_.get() + bufferPos_;
    const char* stop = FindLineEnd(start, buffer_.get() + bufferLen_);
    size_t length = static_cast<size_t>(stop - start);
    if (length > 0) {
      const size_t take = std::min(length, maxLine_ - kept);
      if (spans) {
        spanning_.append(start, take);
      } else {
        keptStart = start;  // the first part of the line: it starts in this fill
      }
      kept += take;
      consumed += length;
      lastWasCtrlZ = stop[-1] == kCtrlZ;
    }
    bufferPos_ += static_cast<uint32_t>(length);
    if (bufferPos_ < bufferLen_) {
      skipLf_ = buffer_[bufferPos_] == '\r';
      ++bufferPos_;
      *line = keptLine();
      return kDosOk;
    }
  }
}

LineSplitter::LineSplitter(std::string_view bytes) : bytes_(bytes) {
  if (!bytes_.empty() && bytes_.back() == kCtrlZ) bytes_.remove_suffix(1);
}

bool LineSplitter::Next(std::string_view* line) {
  if (ended_) return false;
  offset_ = position_;
  if (position_ == bytes_.size()) {
    // The end: one empty line, as the read that meets it gives.
    ended_ = true;
    *line = std::string_view();
    return true;
  }
  const char* start = bytes_.data() + position_;
  const char* end = bytes_.data() + bytes_.size();
  const char* stop = FindLineEnd(start, end);
  *line = std::string_view(start, static_cast<size_t>(stop - start));
  position_ = static_cast<size_t>(stop - bytes_.data());
  if (stop != end) {
    ++position_;
    if (*stop == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  }
  return true;
}

DosError LineReader::Close() {
  atEnd_ = true;
  return file_.Close();
}

}  // namespace kalmo::platform
