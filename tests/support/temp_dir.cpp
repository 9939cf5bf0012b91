// Temporary directories and whole-file helpers for tests.
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kalmo::testing {

namespace fs = std::filesystem;

TempDir::TempDir() : TempDir(fs::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& parent) {
  // mkdtemp writes the name it chose over the six X characters, so it needs a writable string that
  // ends with them.
  std::string pattern = (fs::path(parent) / "kalmo-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  path_ = (made ? std::string(made) : pattern) + "/";
}

TempDir::~TempDir() {
  // The overload with an error code does not throw for a failed removal; an exception leaving a
  // destructor would end the test program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void WriteFile(const std::string& nativePath, std::string_view bytes) {
  fs::path p(nativePath);
  // A bare file name has no parent, and there is no directory to create for it.
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  std::ostringstream all;
  // For an empty file this inserts nothing and sets the stream's fail bit, but str() still returns
  // the empty text.
  all << in.rdbuf();
  return all.str();
}

bool FileExists(const std::string& nativePath) { return fs::exists(nativePath); }

void MakeDirs(const std::string& nativePath) { fs::create_directories(nativePath); }

std::string RealDataDir() { return std::string(KALMO_TEST_REALDATA_DIR) + "/"; }
std::string SourceDir() { return std::string(KALMO_TEST_SOURCE_DIR) + "/"; }
std::string BinaryDir() { return std::string(KALMO_TEST_BINARY_DIR) + "/"; }

}  // namespace kalmo::testing
