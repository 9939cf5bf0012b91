// Unpackers run out of sight, their output read back and shown when they failed.
#include "inspect/unpacker_run.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/run_program.h"
#include "platform/dos_file.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr size_t kOutputReadLimit = 64 * 1024;  // the end of a longer output is what is read
constexpr int kTabWidth = 8;
constexpr char kEsc = 0x1B;

// A new empty file in directory that only the owner may read; its path, or "" when none.
std::string MakeOutputFileIn(std::string_view directory) {
  std::string name = std::string(directory) + ".kalmo-unpack-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return {};
  close(fd);
  return name;
}

// The output file in the temporary directory or, where none can be made there (a "Temporary
// DIR" that is missing: the unpacker then says why it could not write either), in the
// system's ($TMPDIR, else /tmp).
std::string MakeOutputFile(std::string_view directory) {
  std::string name = MakeOutputFileIn(directory);
  if (!name.empty()) return name;
  const char* system = std::getenv("TMPDIR");
  std::string fallback = system != nullptr && *system != '\0' ? system : "/tmp";
  if (fallback.back() != '/') fallback += '/';
  return MakeOutputFileIn(fallback);
}

// The last kOutputReadLimit bytes of the file (all of a shorter one).
std::string ReadOutputEnd(const std::string& path) {
  platform::DosFile file;
  if (file.Open(path, platform::OpenMode::Read) != platform::kDosOk) return {};
  uint32_t size = 0;
  file.Size(&size);
  const uint32_t start = size > kOutputReadLimit ? size - static_cast<uint32_t>(kOutputReadLimit) : 0;
  std::string bytes(size - start, '\0');
  uint32_t got = 0;
  if (file.Seek(start) != platform::kDosOk || file.Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &got) != platform::kDosOk)
    got = 0;
  bytes.resize(got);
  file.Close();
  return bytes;
}

// One line as a terminal builds it: characters written at a column that CR and BS move back.
class TerminalLine {
 public:
  void Put(char ch) {
    if (column_ < text_.size()) {
      text_[column_] = ch;
    } else {
      text_.append(column_ - text_.size(), ' ');
      text_ += ch;
    }
    ++column_;
  }
  void Return() { column_ = 0; }
  void Back() { column_ = column_ > 0 ? column_ - 1 : 0; }
  void Tab() { column_ = (column_ / kTabWidth + 1) * kTabWidth; }
  std::string Take() {
    std::string line = platform::TrimTrailingSpaces(text_);
    text_.clear();
    column_ = 0;
    return line;
  }

 private:
  std::string text_;
  size_t column_ = 0;
};

// Skips the escape sequence that starts at bytes[i] (ESC); returns the index after it.
size_t SkipEscape(std::string_view bytes, size_t i) {
  if (i + 1 >= bytes.size()) return bytes.size();
  if (bytes[i + 1] != '[') return i + 2;
  size_t end = i + 2;
  while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
  return std::min(end + 1, bytes.size());
}

}  // namespace

std::vector<std::string> OutputLines(std::string_view bytes) {
  std::vector<std::string> lines;
  TerminalLine line;
  for (size_t i = 0; i < bytes.size();) {
    const char ch = bytes[i];
    if (ch == kEsc) {
      i = SkipEscape(bytes, i);
      continue;
    }
    ++i;
    switch (ch) {
      case '\n': lines.push_back(line.Take()); break;
      case '\r': line.Return(); break;
      case '\b': line.Back(); break;
      case '\t': line.Tab(); break;
      default:
        if (static_cast<unsigned char>(ch) >= ' ' && ch != 0x7F) line.Put(ch);
        break;
    }
  }
  lines.push_back(line.Take());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const auto firstText = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
  lines.erase(lines.begin(), firstText);
  if (lines.size() > kUnpackerOutputLines)
    lines.erase(lines.begin(), lines.end() - static_cast<long>(kUnpackerOutputLines));
  return lines;
}

UnpackerRun RunUnpackerOutOfSight(Ui& ui, const UnpackCommand& command, std::string_view outputDirectory) {
  const std::string outputFile = MakeOutputFile(outputDirectory);
  UnpackerRun result;
  result.run = RunOutOfSight(ui, command.commandLine, command.directory,
                             outputFile.empty() ? std::string("/dev/null") : outputFile);
  if (!outputFile.empty()) {
    result.output = OutputLines(ReadOutputEnd(outputFile));
    platform::DeleteFile(outputFile);
  }
  return result;
}

void ShowUnpackerOutput(Ui& ui, std::string_view headline, const std::vector<std::string>& output) {
  constexpr int kLeft = 3, kTop = 3, kRight = 78;
  constexpr int kTextRow = 3;  // the first output line's row inside the window
  // The window's frame stays above the status line, where the wait for a key is asked.
  const int most = std::max(1, ui.ScreenRows() - 1 - kTop - kTextRow);
  std::vector<std::string> shown = output;
  if (static_cast<int>(shown.size()) > most) shown.erase(shown.begin(), shown.end() - most);
  const int bottom = kTop + kTextRow + static_cast<int>(shown.size()) - (shown.empty() ? 1 : 0);
  auto window = OpenMessageWindow(ui, kLeft, kTop, kRight, bottom);
  if (!window) return;
  window->WriteCentred(1, headline, window->Attr(), toolkit::GlyphSet::Text);
  window->WriteAt(2, 2, shown.empty() ? "The unpacker said nothing." : "The unpacker said:");
  const size_t width = static_cast<size_t>(window->Width() - 2);
  for (size_t i = 0; i < shown.size(); ++i) {
    window->WriteAt(2, kTextRow + static_cast<int>(i), platform::Fit(shown[i], width));
  }
  WaitForKeyMessage(ui);
}

}  // namespace kalmo
