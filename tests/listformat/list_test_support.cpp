// Test helpers of the list tests.
#include "tests/listformat/list_test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace kalmo::testing {

namespace {

// Built on the first call, so it is ready whenever Cp437 is first used, even while globals of
// another test file are being initialised.
const std::map<char32_t, char>& BoxTable() {
  static const std::map<char32_t, char> table = {
      {U'─', '\xC4'}, {U'│', '\xB3'}, {U'┼', '\xC5'}, {U'┬', '\xC2'}, {U'┴', '\xC1'},
      {U'├', '\xC3'}, {U'┤', '\xB4'}, {U'═', '\xCD'}, {U'║', '\xBA'}, {U'╒', '\xD5'},
      {U'╤', '\xD1'}, {U'╕', '\xB8'}, {U'╘', '\xD4'}, {U'╧', '\xCF'}, {U'╛', '\xBE'},
      {U'╓', '\xD6'}, {U'╖', '\xB7'}, {U'╙', '\xD3'}, {U'╜', '\xBD'}, {U'░', '\xB0'},
      {U'▒', '\xB1'}, {U'▓', '\xB2'}, {U'█', '\xDB'},
  };
  return table;
}

}  // namespace

std::string Cp437(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += utf8[i++];
      continue;
    }
    // The lead byte gives the length, and the mask keeps its payload bits. For U+2500, bytes E2 94
    // 80, the length is 3 and the mask 0x0F, so the code goes from 2 to 0x94 to 0x2500.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t code = lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    auto found = BoxTable().find(code);
    if (found == BoxTable().end()) {
      // Marks the test as failed but goes on. The '?' keeps the columns after it in place, so the
      // comparison that follows stays readable.
      ADD_FAILURE() << "no code page 437 byte for U+" << std::hex << static_cast<uint32_t>(code);
      out += '?';
    } else {
      out += found->second;
    }
    i += length;
  }
  return out;
}

std::string Repeat(std::string_view text, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += text;
  return out;
}

std::vector<std::string> CrLfLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes);
      break;
    }
    lines.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

platform::DateTime TestNow() { return {1995, 12, 19, 14, 3, 7, 2}; }

CapturedLog::CapturedLog() : clock_(TestNow()) {
  // Installed before the log is opened, so that every entry carries the fixed time that Entries()
  // looks for.
  platform::InstallClock(&clock_);
  log_.Open(dir_ / "KALMO.LOG", kProgramVersionText);
}

CapturedLog::~CapturedLog() {
  log_.Close();
  // The clock is a member, so it has to be uninstalled before it is destroyed.
  platform::InstallClock(nullptr);
}

std::vector<std::string> CapturedLog::Entries() const {
  std::vector<std::string> entries;
  for (const std::string& line : CrLfLines(ReadFile(dir_ / "KALMO.LOG")))
    if (line.starts_with("> 14.03.07 ")) entries.push_back(line.substr(11));
  return entries;
}

}  // namespace kalmo::testing
