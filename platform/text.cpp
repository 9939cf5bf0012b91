// Small text helpers on byte strings of the display code page.
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <climits>

namespace kalmo::platform {

namespace {

struct CaseMapping {
  uint8_t lower;
  uint8_t upper;
};

// The DOS country case map of code page 437 above 127: letters with a capital of their own map
// to it, the other accented lower-case letters map to their plain capital.
constexpr CaseMapping kAccentedCapitals[] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x91, 0x92},
    {0x94, 0x99}, {0xA4, 0xA5},                                 // ü é ä å ç æ ö ñ
    {0x83, 'A'},  {0x85, 'A'},  {0xA0, 'A'},                    // â à á
    {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},                    // ê ë è
    {0x8B, 'I'},  {0x8C, 'I'},  {0x8D, 'I'},  {0xA1, 'I'},      // ï î ì í
    {0x93, 'O'},  {0x95, 'O'},  {0xA2, 'O'},                    // ô ò ó
    {0x96, 'U'},  {0x97, 'U'},  {0xA3, 'U'},                    // û ù ú
    {0x98, 'Y'},                                                // ÿ
};

constexpr std::array<uint8_t, 256> MakeUpperTable() {
  std::array<uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<uint8_t>(c - 'a' + 'A');
  for (const CaseMapping& m : kAccentedCapitals) table[m.lower] = m.upper;
  return table;
}

constexpr UpperCaseMap kUpper = MakeUpperTable();

const UpperCaseMap* upperInForce = &kUpper;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

char UpperCp437(char c) noexcept {
  return static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

const UpperCaseMap& Cp437UpperCaseMap() noexcept { return kUpper; }

void UseUpperCaseMap(const UpperCaseMap& map) noexcept { upperInForce = &map; }

char UpperDos(char c) noexcept {
  return static_cast<char>((*upperInForce)[static_cast<unsigned char>(c)]);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperDos(c);
  return result;
}

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string TrimLeft(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlankOrControl(text[start])) ++start;
  return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlankOrControl(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string TrimTrailingSpaces(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string PadRight(std::string_view text, size_t width) {
  std::string result(text);
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

std::string PadLeft(std::string_view text, size_t width) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ').append(text);
}

std::string Fit(std::string_view text, size_t width) {
  return PadRight(text.substr(0, width), width);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  if (what.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  size_t pos = 0;
  while (true) {
    size_t found = text.find(what, pos);
    if (found == std::string_view::npos) break;
    result.append(text.substr(pos, found - pos)).append(with);
    pos = found + what.size();
  }
  result.append(text.substr(pos));
  return result;
}

bool ParseInteger(std::string_view text, long* value) noexcept {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  // Accumulated as a negative number so that LONG_MIN fits.
  long result = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    int digit = c - '0';
    if (result < (LONG_MIN + digit) / 10) return false;
    result = result * 10 - digit;
  }
  if (!negative) {
    if (result == LONG_MIN) return false;
    result = -result;
  }
  *value = result;
  return true;
}

// Positions below are 1-based columns as the rule is stated; column c is s[c - 1].
WrapPoint WrapWord(std::string_view s, size_t margin) {
  margin = std::max<size_t>(margin, 1);
  if (s.size() <= margin) return {s, s.substr(s.size())};
  auto blank = [&](size_t column) { return s[column - 1] == ' '; };
  size_t e = margin;
  while (e < s.size() && !blank(e)) ++e;
  while (e >= 1 && blank(e)) --e;
  if (e > margin) {
    while (e >= 1 && !blank(e)) --e;
    if (e == 0) {
      e = margin;  // one word longer than the margin: cut there
    } else {
      while (e >= 1 && blank(e)) --e;
    }
  }
  size_t rest = e;
  while (rest < s.size() && s[rest] == ' ') ++rest;
  return {s.substr(0, e), s.substr(rest)};
}

std::vector<std::string> WrapLines(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  WrapPoint part{std::string_view(), text};
  do {
    part = WrapWord(part.rest, width);
    lines.emplace_back(part.chunk);
  } while (!part.rest.empty());
  return lines;
}

}  // namespace kalmo::platform
