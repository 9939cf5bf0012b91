// Small text helpers on byte strings of the display code page (437 unless the program chose
// another).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalmo::platform {

// Code page 437 upper case as the DOS country case map gives it: a-z; the accented lower-case
// letters that have a capital in the code page map to it (ä->Ä, é->É, å->Å, æ->Æ, ö->Ö, ü->Ü,
// ç->Ç, ñ->Ñ); the others map to the plain capital (â à á -> A, ê ë è -> E, ï î ì í -> I,
// ô ò ó -> O, û ù ú -> U, ÿ -> Y). Every other code is left as it is.
char UpperCp437(char c) noexcept;

// A byte-to-byte upper-case map: one per code page.
using UpperCaseMap = std::array<uint8_t, 256>;
// The map of UpperCp437.
const UpperCaseMap& Cp437UpperCaseMap() noexcept;
// Makes map the one UpperDos and UpperCase use, program-wide (the display code page's, chosen
// at start; map must live as long as the program). Until then code page 437's is in force.
void UseUpperCaseMap(const UpperCaseMap& map) noexcept;
// Upper case by the map in force: names typed, read from files.bbs or found on disk are
// compared and stored in the capitals of the code page they are written in.
char UpperDos(char c) noexcept;
std::string UpperCase(std::string_view text);

// Blanks and control characters (codes 0..32) removed at both ends / at one end.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// Only blanks (code 32) removed at the end.
std::string TrimTrailingSpaces(std::string_view text);

// Pads with blanks on the right to width (never cuts) / on the left.
std::string PadRight(std::string_view text, size_t width);
std::string PadLeft(std::string_view text, size_t width);
// Pads or cuts to exactly width.
std::string Fit(std::string_view text, size_t width);

// Replaces every occurrence of what by with, left to right, without rescanning the
// replacement text.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// Reads a decimal integer with optional blanks before it and an optional sign; false when
// the text is not exactly such a number (trailing characters make it invalid) or does not fit
// in a long; *value is left alone then.
bool ParseInteger(std::string_view text, long* value) noexcept;

// The word-wrap rule: the chunk of s that fits in margin columns, broken before a word that
// would cross the margin (a word longer than the margin is cut there), and the rest from its
// first non-blank character. Both are views into s; a margin of 0 counts as 1.
struct WrapPoint {
  std::string_view chunk;
  std::string_view rest;
};
WrapPoint WrapWord(std::string_view s, size_t margin);

// A text broken into lines of at most width characters by that rule, for a window that shows
// a message or a list of names ("FILES.SAV, FILES.SA1, ...") whole; at least one line.
std::vector<std::string> WrapLines(std::string_view text, size_t width);

}  // namespace kalmo::platform
