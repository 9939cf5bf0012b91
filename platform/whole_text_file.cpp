// Whole text files as lines: reading, joining and the replacing write.
#include "platform/whole_text_file.h"

#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/text.h"

namespace kalmo::platform {

namespace {

constexpr char kCtrlZ = 0x1A;

DosError WriteAll(std::string_view path, const std::string& bytes) {
  DosFile file;
  DosError error = file.Create(path);
  if (error != kDosOk) return error;
  uint32_t written = 0;
  error = file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written);
  if (error == kDosOk && written != bytes.size()) error = kDosDiskFull;
  const DosError closed = file.Close();
  return error != kDosOk ? error : closed;
}

}  // namespace

DosError ReadWholeTextFile(std::string_view dosPath, size_t maxBytes, std::vector<std::string>* lines) {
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
  bytes.resize(got);
  file.Close();
  if (!bytes.empty() && bytes.back() == kCtrlZ) bytes.pop_back();

  lines->clear();
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch != '\r' && ch != '\n') {
      line += ch;
      continue;
    }
    if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines->push_back(std::move(line));
    line.clear();
  }
  lines->push_back(std::move(line));
  return kDosOk;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) bytes += "\r\n";
    bytes += lines[i];
  }
  return bytes;
}

DosError WriteWholeTextFile(std::string_view dosPath, const std::vector<std::string>& lines, bool keepBackup) {
  // The native name, so that a file replaced keeps its spelling on disk.
  std::string target;
  DosError error = ResolvePath(dosPath, ResolveFor::Create, &target);
  if (error != kDosOk) return error;
  const std::string stem = WithoutExtension(target);
  const std::string own = UpperCase(ExtensionPart(FileNamePart(target)));
  const std::string work = stem + (own == ".$$$" ? ".$$1" : ".$$$");
  // The old file steps aside under this name while the new one takes its place.
  const bool backup = keepBackup && own != ".BAK";
  const std::string aside = backup ? stem + ".BAK" : stem + (own == ".$$O" ? ".$$2" : ".$$O");

  DeleteFile(work);  // left over from an interrupted save
  error = WriteAll(work, JoinTextLines(lines));
  if (error != kDosOk) {
    DeleteFile(work);
    return error;
  }
  DeleteFile(aside);
  error = RenameFile(target, aside);
  const bool hadOld = error == kDosOk;
  if (error != kDosOk && error != kDosFileNotFound) {
    DeleteFile(work);
    return error;
  }
  error = RenameFile(work, target);
  if (error != kDosOk) {
    if (hadOld) RenameFile(aside, target);
    DeleteFile(work);
    return error;
  }
  if (hadOld && !backup) DeleteFile(aside);
  return kDosOk;
}

}  // namespace kalmo::platform
