// areafile.klm, the area inclusion file: one CR LF line per area in list order,
//   columns 1-9   the area's number text (number or tag, blank-padded)
//   columns 10-11 " ="
//   column 12     "L" when the area goes into the file lists, else blank
//   column 13     "P" when file requests from it need a password, else blank
//   column 14     "F" when it goes into the area directory list, else blank
//   column 15     blank
// kalset writes it; both programs read it back into the area flags.
#pragma once

#include <string>
#include <string_view>

#include "areadb/area_list.h"
#include "platform/dos_error.h"

namespace kalmo {

inline constexpr std::string_view kAreaInclusionFileName = "areafile.klm";

// The line of areafile.klm for one area (15 characters, without the line end).
std::string AreaInclusionLine(const AreaList& list, int index);

// Sets the flags named in the file at path (areafile.klm in the program directory); flags are
// only ever set, never cleared.
//   0 applied; the DOS error of opening the file (nothing changed) or of a read in the middle
//   (the lines before it stay applied).
platform::DosError ApplyAreaInclusion(AreaList& list, std::string_view path);

// Writes the file at path for every area of the list. The new content replaces the old file
// whole (platform/file_replace.h), keeping its spelling on disk, only once it is complete.
//   0 written; otherwise the DOS error, and the old file is still there unchanged.
platform::DosError WriteAreaInclusion(const AreaList& list, std::string_view path);

}  // namespace kalmo
