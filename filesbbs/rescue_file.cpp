// Naming, finding and writing the rescue file beside a files.bbs.
#include "filesbbs/rescue_file.h"

#include <algorithm>
#include <cctype>

#include "filesbbs/line_grammar.h"
#include "platform/dos_path.h"
#include "platform/line_reader.h"
#include "platform/text.h"
#include "platform/text_writer.h"

namespace kalmo {

namespace {

using platform::DosError;
using platform::kDosOk;

constexpr size_t kBaseLength = 8;
constexpr std::string_view kFallbackBase = "FILES";
constexpr std::string_view kExtensions[] = {"SAV", "SA1", "SA2", "SA3", "SA4",
                                            "SA5", "SA6", "SA7", "SA8", "SA9"};

// Needs at least one small letter and no capital: files.bbs passes, while Files.bbs and a name of
// digits alone do not and so get the extension in capitals.
bool AllLowerCase(std::string_view name) {
  bool lower = false;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c))) return false;
    if (std::islower(static_cast<unsigned char>(c))) lower = true;
  }
  return lower;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The path as it is spelt on disk (as written when the file does not exist yet).
std::string OnDiskPath(std::string_view path) {
  std::string native;
  if (platform::ResolvePath(path, platform::ResolveFor::Existing, &native) == kDosOk) return native;
  if (platform::ResolvePath(path, platform::ResolveFor::Create, &native) == kDosOk) return native;
  return std::string(path);
}

// Every result but kDosOk counts as not existing, and *native then keeps its old value.
bool Exists(std::string_view path, std::string* native = nullptr) {
  std::string found;
  if (platform::ResolvePath(path, platform::ResolveFor::Existing, &found) != kDosOk) return false;
  if (native) *native = found;
  return true;
}

// Lines 1..n without the empty lines at the end.
uint32_t LinesWithText(const FilesBbsDocument& document) {
  // A line of blanks counts as empty, but empty lines between texts stay. The count is 0 when no
  // line has text, and the rescue file then gets no lines.
  uint32_t count = document.LineCount();
  while (count > 0 && WithoutTrailingBlanks(document.GetText(count)).empty()) --count;
  return count;
}

}  // namespace

std::vector<std::string> RescueFileCandidates(std::string_view filesBbsPath) {
  const std::string onDisk = OnDiskPath(filesBbsPath);
  const std::string directory = platform::DirectoryPart(onDisk);
  const std::string name = platform::FileNamePart(onDisk);
  // The name must fit 8.3, so a longer base is cut: longfilename.bbs gives longfile.
  std::string base = platform::WithoutExtension(name).substr(0, kBaseLength);
  if (base.empty()) base = kFallbackBase;
  // The whole name on disk decides, extension included: files.BBS leads to files.SAV.
  const bool lower = AllLowerCase(name);
  std::vector<std::string> candidates;
  for (std::string_view extension : kExtensions) {
    std::string candidate = base + "." + (lower ? LowerAscii(extension) : std::string(extension));
    // Compared in capitals, so that a document itself named files.sav drops that name in any
    // letter case; its list then starts with files.sa1.
    if (platform::UpperCase(candidate) == platform::UpperCase(name)) continue;  // never the files.bbs
    candidates.push_back(directory + candidate);
  }
  return candidates;
}

// Goes through the same list WriteRescueFile picks from, so a name that can be written is also
// looked for here. The paths come back as ResolvePath spells them.
std::vector<std::string> ExistingRescueFiles(std::string_view filesBbsPath) {
  std::vector<std::string> found;
  for (const std::string& candidate : RescueFileCandidates(filesBbsPath)) {
    std::string native;
    if (Exists(candidate, &native)) found.push_back(native);
  }
  return found;
}

DosError WriteRescueFile(const FilesBbsDocument& document, std::string_view filesBbsPath,
                         std::string* writtenPath) {
  const std::vector<std::string> candidates = RescueFileCandidates(filesBbsPath);
  auto free = std::find_if(candidates.begin(), candidates.end(),
                           [](const std::string& candidate) { return !Exists(candidate); });
  // Returned before the writer creates anything, so nothing is written when every name is taken.
  if (free == candidates.end()) return platform::kDosFileExists;
  // Written whole or not at all, and on the disk before the program ends.
  platform::TextWriter writer;
  DosError error = writer.CreateReplacing(*free);
  if (error != kDosOk) return error;
  const uint32_t lines = LinesWithText(document);
  for (uint32_t line = 1; line <= lines && error == kDosOk; ++line)
    error = writer.WriteLine(WithoutTrailingBlanks(document.GetText(line)));
  // Close runs after a failed line too, but its own error counts only when every line was written,
  // so the first cause is the one returned.
  const DosError closed = writer.Close();
  if (error == kDosOk) error = closed;
  if (error != kDosOk) return error;
  // Set only after Close has succeeded; on an error the caller's string stays as it was.
  if (writtenPath) *writtenPath = *free;
  return kDosOk;
}

}  // namespace kalmo
