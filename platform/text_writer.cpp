// The text-file writer: CR LF line ends, 64 KB write blocks, the first error kept for the rest
// of the writer's life, and new versions of a file put in place whole.
#include "platform/text_writer.h"

#include <algorithm>
#include <vector>

namespace kalmo::platform {

namespace {

constexpr size_t kWriteBlock = 65536;
// A new version goes to the disk in parts of this size as it grows (one request per write
// block costs more than the writes).
constexpr uint64_t kWriteBackBlock = uint64_t{1} << 20;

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
  bytesWritten_ = 0;
  replacing_ = false;
  error_ = file_.Create(dosPath);
  return error_;
}

DosError TextWriter::CreateReplacing(std::string_view dosPath, const ReplaceOptions& options) {
  if (IsOpen()) Close();
  buffer_.clear();
  bytesWritten_ = 0;
  writeBackFrom_ = 0;
  replacing_ = true;
  error_ = replacer_.Begin(dosPath, options);
  return error_;
}

DosError TextWriter::OpenAppend(std::string_view dosPath) {
  if (IsOpen()) Close();
  buffer_.clear();
  bytesWritten_ = 0;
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
    bytesWritten_ += written;
    if (error_ == kDosOk && written < chunk) error_ = kDosDiskFull;
    if (error_ != kDosOk) break;
    done += written;
  }
  // A new version goes to the disk as it grows: the flush that puts it in place then waits
  // for little more than the device.
  const uint64_t end = Out().Position();
  if (replacing_ && error_ == kDosOk && end - writeBackFrom_ >= kWriteBackBlock) {
    Out().StartWriteBack(writeBackFrom_, end - writeBackFrom_);
    writeBackFrom_ = end;
  }
  buffer_.clear();
  return error_;
}

void TextWriter::CloseTogether(std::span<TextWriter* const> writers) {
  std::vector<FileReplacer*> replacers;
  std::vector<TextWriter*> replacing;
  for (TextWriter* writer : writers) {
    if (!writer->IsOpen()) continue;
    if (!writer->replacing_) {
      writer->Close();
      continue;
    }
    if (writer->error_ == kDosOk) writer->Flush();
    writer->buffer_.clear();
    if (writer->error_ != kDosOk) {
      writer->replacer_.Abandon();
      continue;
    }
    replacers.push_back(&writer->replacer_);
    replacing.push_back(writer);
  }
  std::vector<DosError> results;
  FileReplacer::CommitTogether(replacers, &results);
  for (size_t i = 0; i < replacing.size(); ++i) {
    // A file changed meanwhile is not waited for here: its new version is dropped.
    if (results[i] == kReplaceTargetChanged) replacing[i]->replacer_.Abandon();
    replacing[i]->error_ = results[i];
  }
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
