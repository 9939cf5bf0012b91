// A text file read and written whole, as a list of lines: what a text editor needs. Reading
// splits at CR LF, a lone CR and a lone LF and drops a Ctrl-Z that ends the file; writing ends
// every line with CR LF, as DOS text files end (a text that ended with a line end has an empty
// last line, which writes nothing, so reading and writing again gives the same bytes). Lines
// are code page 437 bytes and are never re-encoded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace kalmo::platform {

// Reads the file at dosPath into *lines (at least one line).
//   0 read; 2 or 3 the file or its directory is missing (*lines is one empty line); 8 the file
//   holds more than maxBytes bytes (nothing read); any other DOS error of opening or reading.
DosError ReadWholeTextFile(std::string_view dosPath, size_t maxBytes, std::vector<std::string>* lines);

// The bytes the lines make when written: each line followed by CR LF, an empty last line left
// out ({"one", "two"} and {"one", "two", ""} both give "one\r\ntwo\r\n"; {""} gives "").
std::string JoinTextLines(const std::vector<std::string>& lines);

// Writes the lines to dosPath as a whole-file replacement (platform/file_replace.h): the old
// content stays complete under the name until the new one is; with keepBackup the old file is
// kept under the extension ".BAK" (an older one replaced), otherwise no backup is made.
//   0 written; otherwise the DOS error of the step that failed, the old file as it was.
DosError WriteWholeTextFile(std::string_view dosPath, const std::vector<std::string>& lines, bool keepBackup);

}  // namespace kalmo::platform
