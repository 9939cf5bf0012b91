// The text-file writer: CR LF line ends, 64 KB write blocks, the first error kept for the rest
// of the writer's life, and new versions of a file put in place whole.
#include "platform/text_writer.h"

#include <algorithm>

namespace kalmo::platform {

namespace {

constexpr size_t kWriteBlock = 65536;

}  // namespace

TextWriter::~TextWriter() {
  if (replacing_) {
    Abandon();
  } else {
    Close();
  }
}

DosError TextWriter::Create(std::string_view dosPath) {
  if (IsOpen()) Close();
  buffer_.clear();
  replacing_ = false;
  error_ = file_.Create(dosPath);
  return error_;
}

DosError TextWriter::CreateReplacing(std::string_view dosPath, const ReplaceOptions& options) {
  if (IsOpen()) Close();
  buffer_.clear();
  replacing_ = true;
  error_ = replacer_.Begin(dosPath, options);
  return error_;
}

DosError TextWriter::OpenAppend(std::string_view dosPath) {
  if (IsOpen()) Close();
  buffer_.clear();
  replacing_ = false;
  error_ = file_.OpenForAppend(dosPath);
  return error_;
}

bool TextWriter::IsOpen() const {
  return replacing_ ? replacer_.Active() : file_.IsOpen();
}

const std::string& TextWriter::Path() const {
  return replacing_ ? replacer_.File().Path() : file_.Path();
}

DosError TextWriter::Write(std::string_view text) {
  if (error_ != kDosOk) return error_;
  if (!IsOpen()) return error_ = kDosInvalidHandle;
  buffer_.append(text);
  if (buffer_.size() >= kWriteBlock) return Flush();
  return kDosOk;
}

DosError TextWriter::WriteLine(std::string_view text) {
  if (error_ != kDosOk) return error_;
  if (!IsOpen()) return error_ = kDosInvalidHandle;
  buffer_.append(text).append("\r\n");
  if (buffer_.size() >= kWriteBlock) return Flush();
  return kDosOk;
}

DosError TextWriter::Flush() {
  if (error_ != kDosOk) return error_;
  if (!IsOpen()) return error_ = kDosInvalidHandle;
  size_t done = 0;
  while (done < buffer_.size()) {
    uint32_t chunk = static_cast<uint32_t>(std::min(buffer_.size() - done, kWriteBlock));
    uint32_t written = 0;
    error_ = Out().Write(buffer_.data() + done, chunk, &written);
    if (error_ == kDosOk && written < chunk) error_ = kDosDiskFull;
    if (error_ != kDosOk) break;
    done += written;
  }
  buffer_.clear();
  return error_;
}

DosError TextWriter::Close(FileIdentity* saved) {
  if (!IsOpen()) return error_;
  if (error_ == kDosOk) Flush();
  buffer_.clear();
  if (replacing_) {
    if (error_ == kDosOk) {
      const DosError committed = replacer_.Commit(saved);
      if (committed == kReplaceTargetChanged) return committed;
      error_ = committed;
    } else {
      replacer_.Abandon();
    }
    return error_;
  }
  DosError closed = file_.Close();
  if (error_ == kDosOk) error_ = closed;
  return error_;
}

void TextWriter::Abandon() {
  buffer_.clear();
  if (replacing_) {
    replacer_.Abandon();
  } else if (file_.IsOpen()) {
    file_.Close();
  }
}

}  // namespace kalmo::platform
