// Whole text files as lines: reading, joining and the replacing write.
#include "platform/whole_text_file.h"

#include "platform/dos_file.h"
#include "platform/file_replace.h"

namespace kalmo::platform {

namespace {

constexpr char kCtrlZ = 0x1A;

}  // namespace

DosError ReadWholeTextFile(std::string_view dosPath, size_t maxBytes, std::vector<std::string>* lines) {
  // Every error return comes before the clear() further down, so a caller that gets an error still
  // has one empty line to show.
  lines->assign(1, std::string());
  DosFile file;
  DosError error = file.Open(dosPath, OpenMode::Read);
  if (error != kDosOk) return error;
  uint32_t size = 0;
  if ((error = file.Size(&size)) != kDosOk) return error;
  if (size > maxBytes) return kDosInsufficientMemory;
  std::string bytes(size, '\0');
  uint32_t got = 0;
  if ((error = file.Read(bytes.data(), size, &got)) != kDosOk) return error;
  // The read may bring fewer bytes than Size() announced; without the cut the rest would stay as
  // NUL characters in the text.
  bytes.resize(got);
  file.Close();
  // One Ctrl-Z as the very last byte goes; any other stays in its line as text.
  if (!bytes.empty() && bytes.back() == kCtrlZ) bytes.pop_back();

  lines->clear();
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch != '\r' && ch != '\n') {
      line += ch;
      continue;
    }
    // Skips the LF of a CR LF pair so that it makes no extra line: "a\r\nb\rc\n" gives "a", "b",
    // "c" and "".
    if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines->push_back(std::move(line));
    line.clear();
  }
  // Pushed even when empty: an empty file becomes one empty line, and a final line end leaves the
  // empty last line that JoinTextLines leaves out again.
  lines->push_back(std::move(line));
  return kDosOk;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty last line is where the text ends after its last line end.
    if (i + 1 == lines.size() && lines[i].empty()) break;
    bytes += lines[i];
    bytes += "\r\n";
  }
  return bytes;
}

DosError WriteWholeTextFile(std::string_view dosPath, const std::vector<std::string>& lines, bool keepBackup) {
  ReplaceOptions options;
  options.backup = keepBackup ? BackupMode::Keep : BackupMode::None;
  FileReplacer replacement;
  DosError error = replacement.Begin(dosPath, options);
  if (error != kDosOk) return error;
  const std::string bytes = JoinTextLines(lines);
  uint32_t written = 0;
  error = replacement.File().Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written);
  // A short write without an error counts as a full disk, so that a cut-off text never reaches
  // Commit().
  if (error == kDosOk && written != bytes.size()) error = kDosDiskFull;
  if (error != kDosOk) {
    replacement.Abandon();
    return error;
  }
  return replacement.Commit();
}

}  // namespace kalmo::platform
