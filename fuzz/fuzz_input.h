// What the fuzz targets share around the readers: the input cut into the pieces a reader
// wants, a check that stops the run on a broken promise, and one scratch directory for the
// readers that only read files.
//
// The scratch directory lies in memory-backed storage where there is some ($KALMO_FUZZ_SCRATCH
// when set, else /dev/shm, else $TMPDIR or /tmp), is made once per process and removed at exit;
// each input rewrites the few files a target needs in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalmo::fuzz {

// The input, taken from the front piece by piece. Every piece is cut to what is left, so any
// input splits into something.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, 0 once the input is used up.
  uint8_t TakeByte();
  // A piece led by its length (a little-endian word), for inputs that hold several files.
  std::string_view TakePart();
  // count bytes (fewer when fewer are left).
  std::string_view Take(size_t count);
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// The text of a file that the shared line reader takes in 8192-byte fills: for placement 0 the
// text as it is; otherwise the text behind one line of blanks, so that a fill ends
// placement - 1 bytes into the text (where its line ends and a final Ctrl-Z meet the border).
std::string PlacedForLineReader(std::string_view text, uint8_t placement);

// Stops the process with a message when a reader broke one of its promises; the fuzzer keeps
// the input that did it.
void Require(bool holds, const char* promise);

// Native path of the scratch directory, with a trailing "/".
const std::string& ScratchDirectory();
// Writes bytes as the named file of the scratch directory, in place of what it held, and
// gives the file's native path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);
// The whole content of a file (native path); empty when it cannot be read.
std::string ReadNativeFile(const std::string& path);
// Removes the named file of the scratch directory if it is there.
void RemoveScratchFile(std::string_view name);

}  // namespace kalmo::fuzz
