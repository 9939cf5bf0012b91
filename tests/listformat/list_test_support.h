// Helpers for the list tests: expected texts written with the box characters as they look,
// turned into the code page 437 bytes the lists hold; and a batch log on a fixed clock whose
// entries can be read back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batchlog/batch_log.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {

// UTF-8 text with the line-drawing characters the lists use -> code page 437 bytes. Other
// characters must be ASCII.
std::string Cp437(std::string_view utf8);

// n copies of a UTF-8 text.
std::string Repeat(std::string_view text, size_t n);

// Splits a file's bytes at CR LF (a text without CR LF at its end gives a last part).
std::vector<std::string> CrLfLines(std::string_view bytes);

// 19 December 1995, 14:03:07, a Tuesday.
platform::DateTime TestNow();

// A batch log in its own directory on the fixed clock; Entries() gives the texts logged so
// far without their time stamps.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();
  BatchLog& log() { return log_; }
  std::vector<std::string> Entries() const;

 private:
  TempDir dir_;
  platform::FixedClock clock_;
  BatchLog log_;
};

}  // namespace kalmo::testing
