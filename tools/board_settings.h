// KALMO.CTL for a made board: the factory defaults plus the paths of the board.
#pragma once

#include <string>

#include "areadb/bbs_kind.h"
#include "platform/dos_error.h"

namespace kalmo {

// Writes the settings file at path (a native path) for a board of the kind whose BBS files
// are in C:\BBS\, lists in C:\LISTS\ and work directory C:\TEMP\. The unpackers are the
// system's (arj) and the kalmo-unpack adapter installed beside the programs.
//   0 written; otherwise the DOS error of the settings writer.
platform::DosError WriteBoardSettings(const std::string& path, BbsKind kind);

}  // namespace kalmo
