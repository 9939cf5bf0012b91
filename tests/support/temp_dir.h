// Test fixtures on disk: a fresh temporary directory per test, removed afterwards, and small
// helpers to write and read whole files byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace kalmo::testing {

class TempDir {
 public:
  TempDir();
  // A directory made below parent (a native directory) instead of the system's temporary one.
  explicit TempDir(const std::string& parent);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Native path of the directory, with a trailing "/".
  const std::string& path() const { return path_; }
  // path() + relative.
  std::string operator/(std::string_view relative) const { return path_ + std::string(relative); }

 private:
  std::string path_;
};

// Writes bytes to a native path, creating the directories on the way.
void WriteFile(const std::string& nativePath, std::string_view bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& nativePath);
bool FileExists(const std::string& nativePath);
void MakeDirs(const std::string& nativePath);

// Directory of the real BBS data files, with a trailing "/".
std::string RealDataDir();
// The repository and the build directory, with a trailing "/".
std::string SourceDir();
std::string BinaryDir();

}  // namespace kalmo::testing
