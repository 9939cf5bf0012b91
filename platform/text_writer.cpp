// The text-file writer: CR LF line ends, a 64 KB buffer written in blocks, and the first
// error kept for the rest of the writer's life.
#include "platform/text_writer.h"

#include <algorithm>

namespace kalmo::platform {

namespace {

constexpr size_t kWriteBlock = 65536;

}  // namespace

TextWriter::~TextWriter() { Close(); }

DosError TextWriter::Create(std::string_view dosPath) {
  if (file_.IsOpen()) Close();
  buffer_.clear();
  error_ = file_.Create(dosPath);
  return error_;
}

DosError TextWriter::OpenAppend(std::string_view dosPath) {
  if (file_.IsOpen()) Close();
  buffer_.clear();
  error_ = file_.Open(dosPath, OpenMode::Write);
  if (error_ == kDosFileNotFound) {
    error_ = file_.Create(dosPath);
  } else if (error_ == kDosOk) {
    error_ = file_.SeekToEnd();
  }
  if (error_ != kDosOk && file_.IsOpen()) file_.Close();
  return error_;
}

DosError TextWriter::Write(std::string_view text) {
  if (error_ != kDosOk) return error_;
  if (!file_.IsOpen()) return error_ = kDosInvalidHandle;
  buffer_.append(text);
  if (buffer_.size() >= kWriteBlock) return Flush();
  return kDosOk;
}

DosError TextWriter::WriteLine(std::string_view text) {
  if (error_ != kDosOk) return error_;
  if (!file_.IsOpen()) return error_ = kDosInvalidHandle;
  buffer_.append(text).append("\r\n");
  if (buffer_.size() >= kWriteBlock) return Flush();
  return kDosOk;
}

DosError TextWriter::Flush() {
  if (error_ != kDosOk) return error_;
  if (!file_.IsOpen()) return error_ = kDosInvalidHandle;
  size_t done = 0;
  while (done < buffer_.size()) {
    uint32_t chunk = static_cast<uint32_t>(std::min(buffer_.size() - done, kWriteBlock));
    uint32_t written = 0;
    error_ = file_.Write(buffer_.data() + done, chunk, &written);
    if (error_ == kDosOk && written < chunk) error_ = kDosDiskFull;
    if (error_ != kDosOk) break;
    done += written;
  }
  buffer_.clear();
  return error_;
}

DosError TextWriter::Close() {
  if (!file_.IsOpen()) return error_;
  if (error_ == kDosOk) Flush();
  buffer_.clear();
  DosError closed = file_.Close();
  if (error_ == kDosOk) error_ = closed;
  return error_;
}

}  // namespace kalmo::platform
