// The files.bbs line store: copy-on-write line slots and the line operations on them.
#include "filesbbs/filesbbs_document.h"

#include <algorithm>

#include "filesbbs/line_grammar.h"

namespace kalmo {

const FilesBbsLine FilesBbsDocument::EmptyLine{};

const FilesBbsLine& FilesBbsDocument::Record(uint16_t line) const {
  if (!IsReadable(line) || !slots_[line]) return EmptyLine;
  return *slots_[line];
}

FilesBbsLine* FilesBbsDocument::OwnRecord(uint16_t line) {
  if (!IsWritable(line)) return nullptr;
  if (!slots_[line]) slots_[line] = std::make_unique<FilesBbsLine>();
  return slots_[line].get();
}

void FilesBbsDocument::ResetDocument() {
  for (auto& slot : slots_) slot.reset();
  lineCount_ = 0;
  CurrentLine = 0;
  Modified = false;
}

const std::string& FilesBbsDocument::GetText(uint16_t line) const { return Record(line).Text; }

void FilesBbsDocument::SetText(uint16_t line, std::string_view text) {
  if (text.empty() && !HasOwnRecord(line)) return;  // already reads as empty
  if (FilesBbsLine* record = OwnRecord(line)) record->Text.assign(text.substr(0, kMaxLineLength));
}

bool FilesBbsDocument::IsTagged(uint16_t line) const { return Record(line).Tagged; }

void FilesBbsDocument::SetTagged(uint16_t line, bool tagged) {
  if (!tagged && !HasOwnRecord(line)) return;
  if (FilesBbsLine* record = OwnRecord(line)) record->Tagged = tagged;
}

std::string FilesBbsDocument::LineFileName(uint16_t line) const {
  return kalmo::LineFileName(Record(line).Text);
}

bool FilesBbsDocument::InsertLine(uint16_t at) {
  if (at < 1 || at > lineCount_ + 1 || lineCount_ >= kMaxEditLines) return false;
  auto first = slots_.begin() + at;
  std::move_backward(first, slots_.begin() + lineCount_ + 1, slots_.begin() + lineCount_ + 2);
  slots_[at].reset();
  ++lineCount_;
  Modified = true;
  return true;
}

bool FilesBbsDocument::DeleteLine(uint16_t at) {
  if (!IsReadable(at)) return false;
  const uint16_t last = std::min(lineCount_, kMaxLines);
  slots_[at].reset();
  std::move(slots_.begin() + at + 1, slots_.begin() + last + 1, slots_.begin() + at);
  slots_[last].reset();
  if (lineCount_ > 1) --lineCount_;
  Modified = true;
  return true;
}

bool FilesBbsDocument::AppendLine(std::string_view text) {
  if (lineCount_ >= kMaxEditLines) return false;
  ++lineCount_;
  SetText(lineCount_, text);
  return true;
}

bool FilesBbsDocument::ExtendTo(uint16_t count) {
  if (count > kMaxLines) return false;
  lineCount_ = std::max(lineCount_, count);
  return true;
}

void FilesBbsDocument::TruncateTo(uint16_t count) {
  if (count >= lineCount_) return;
  for (uint16_t line = count + 1; line <= std::min(lineCount_, kMaxLines); ++line) slots_[line].reset();
  lineCount_ = count;
}

void FilesBbsDocument::NormalizeFileLines() {
  for (uint16_t line = 1; line <= lineCount_; ++line) {
    const std::string& text = Record(line).Text;
    if (IsFileLine(text)) SetText(line, StandardFileLine(text));
  }
}

bool FilesBbsDocument::HasOwnRecord(uint16_t line) const {
  return line >= 1 && line <= kMaxLines && slots_[line] != nullptr;
}

size_t FilesBbsDocument::RecordCount() const {
  return static_cast<size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot != nullptr; }));
}

}  // namespace kalmo
