// The input splitter, the promise check and the scratch directory of the fuzz targets.
#include "fuzz/fuzz_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/line_reader.h"

namespace kalmo::fuzz {

// Splits a fuzz input into pieces and gives the targets files to work on. The Take calls consume
// one view from the front, so their order decides which bytes a piece gets, and an exhausted input
// yields zeros and empty pieces. The file helpers share one scratch directory, made on first use.
uint8_t FuzzInput::TakeByte() {
  if (rest_.empty()) return 0;
  const uint8_t byte = static_cast<uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return byte;
}

std::string_view FuzzInput::TakePart() {
  const size_t low = TakeByte();
  const size_t high = TakeByte();
  // Low byte first: 05 01 asks for 261 bytes, and Take gives fewer when fewer remain.
  return Take(low | high << 8);
}

std::string_view FuzzInput::Take(size_t count) {
  const std::string_view piece = rest_.substr(0, count);
  rest_.remove_prefix(piece.size());
  return piece;
}

std::string PlacedForLineReader(std::string_view text, uint8_t placement) {
  if (placement == 0) return std::string(text);
  // Placement 3 gives border 2: the spaces and CR LF fill the buffer size less 2, so the text
  // starts two bytes before the buffer border.
  const size_t border = static_cast<size_t>(placement - 1);
  std::string placed(platform::kLineReaderBufferSize - border - 2, ' ');
  placed += "\r\n";
  placed += text;
  return placed;
}

void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

namespace {

bool IsDirectory(const char* path) {
  struct stat info;
  return path != nullptr && *path != '\0' && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ParentOfScratch() {
  const char* const candidates[] = {std::getenv("KALMO_FUZZ_SCRATCH"), "/dev/shm", std::getenv("TMPDIR")};
  for (const char* candidate : candidates) {
    // An unset variable gives a null candidate, which IsDirectory turns down before stat sees it.
    if (IsDirectory(candidate) && access(candidate, W_OK) == 0) return candidate;
  }
  return "/tmp";
}

class Scratch {
 public:
  Scratch() {
    std::string name = ParentOfScratch() + "/kalmo-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so path_ is built only afterwards.
    Require(mkdtemp(name.data()) != nullptr, "the scratch directory can be made");
    path_ = name + "/";
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

const std::string& ScratchDirectory() {
  // Normal exit destroys this and removes the directory; the abort in Require skips that, so the
  // files of a broken promise stay.
  static const Scratch scratch;
  return scratch.Path();
}

std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
  const std::string path = ScratchDirectory() + std::string(name);
  // A new file each time: rewriting a truncated one in place costs more on a real disk.
  unlink(path.c_str());
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Require(fd >= 0, "a scratch file can be created");
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    Require(n > 0, "a scratch file can be written");
    written += static_cast<size_t>(n);
  }
  close(fd);
  return path;
}

std::string ReadNativeFile(const std::string& path) {
  std::string bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[8192];
  // A read error ends the loop as the end of the file does, leaving the bytes read so far.
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  close(fd);
  return bytes;
}

void RemoveScratchFile(std::string_view name) {
  unlink((ScratchDirectory() + std::string(name)).c_str());
}

}  // namespace kalmo::fuzz
