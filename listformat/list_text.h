// Text pieces of the file lists: cleaning a files.bbs line for a list, centring, the totals
// line, the credit box, and header and footer files copied into a list. Descriptions are
// wrapped by listformat/description_wrap.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batchlog/batch_log.h"
#include "platform/text_writer.h"

namespace kalmo {

inline constexpr int kDefaultIndentColumn = 32;
// Descriptions start in column 31 of an entry line; the entry line carries this much of one.
inline constexpr size_t kEntryDescriptionWidth = 48;

// "Indent to Column" as a list run uses it: a stored value outside 2..77 is taken as 32.
int ListIndentColumn(int stored);

// A files.bbs line made fit for a list, in this order: AVATAR colour codes (Ctrl-V Ctrl-A and
// the attribute) removed; AVATAR repeat codes (Ctrl-Y, character, count) expanded, never beyond
// 255 characters; control characters removed; a "/T" or "/B" flag pair (or triple such as
// "/TB") in columns 14 to 16 removed; a leading " >" replaced by indentColumn spaces.
std::string CleanListLine(std::string_view line, int indentColumn);

// t centred in w columns: (w - length) div 2 blanks, t, blanks to w; t unchanged when it is
// not shorter than w.
std::string CentreText(std::string_view text, size_t width);

// "          Total Number of Files : 1,234  Total Size : 56 MByte" with the numbers grouped
// in 9 and 7 columns.
std::string TotalsLine(uint32_t fileCount, uint32_t megabytes);

// The three 77-column lines of the closing box with "This list created by Kalmo 1.96".
std::vector<std::string> CreditBoxLines();
// Writes them into a list: 0, or the first write error of the list.
platform::DosError WriteCreditBox(platform::TextWriter& list);

// Closes a file of a list run, made with CreateReplacing: complete, it takes the place of the
// file of that name. After any error on the way (a full disk) the old file stays as it was,
// "Error : <code> when writing : <name>" is logged and the result is false.
bool CloseListFile(platform::TextWriter& file, BatchLog& log);
// The same for a file closed already with others (platform::TextWriter::CloseTogether): false,
// with the error logged for name, when it could not be put in place.
bool ListFileInPlace(const platform::TextWriter& file, std::string_view name, BatchLog& log);

// Copies a header or footer file into an open list, with "~D" replaced by dateText and "~N" by
// daysForNews in decimal.
//   true: copied, or nothing to copy (the list is not open or the name is empty);
//   false: the name equals the list's own name (as it was created), or the file cannot be
//   opened.
bool CopyHeaderFile(std::string_view headerName, platform::TextWriter& list,
                    std::string_view dateText, int daysForNews);

}  // namespace kalmo
