// Making whole boards on disk for demos, tests and benchmarks:
//   DIR/BBS/          the area database of the chosen kind ("Path to BBS files" C:\BBS\)
//   DIR/FILES/<AREA>/ the download directories with their FILES.BBS
//   DIR/LISTS/        where the lists go
//   DIR/TEMP/         the work directory
//   DIR/KALMO.CTL     settings for this board
//   DIR/areafile.klm  which areas go into the lists
// The database holds DOS paths on drive C:, so the board is used with KALMO_DRIVE_C=DIR and
// KALMO_HOME=DIR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "areadb/bbs_kind.h"
#include "tools/board_writer.h"

namespace kalmo {

// One area of a board being made, with the choices written to areafile.klm.
struct PlannedArea {
  BoardArea area;
  std::string directory;  // the name below DIR/FILES/
  bool listed = true;     // "L"
  bool password = false;  // "P"
  bool dirList = true;    // "F"
};

// The level a kind stores for a normal area, a restricted one and a sysop area.
enum class LevelRole : uint8_t { Normal, Limited, Sysop };
int32_t LevelFor(BbsKind kind, LevelRole role);

// "C:\FILES\<directory>\".
std::string DownloadPathFor(std::string_view directory);

// Writes a file of the given bytes with its modification time daysOld days (and minutesOld
// minutes) before now. False on failure.
bool WriteDatedFile(const std::string& path, std::string_view bytes, int daysOld, int minutesOld = 0);

// Writes the parts every board has: directories, database, areafile.klm and KALMO.CTL. The
// download directories themselves are filled by the caller. On failure *error says what failed.
bool WriteBoardFrame(const std::string& dir, BbsKind kind, const std::vector<PlannedArea>& areas,
                     std::string* error);

// The demo board: a dozen areas with real archives, pictures, texts and an ANSI screen.
bool MakeDemoBoard(const std::string& dir, BbsKind kind, const std::string& assetDir,
                   std::string* error);

// Copies KALMO.TXT, KALMO.HLP and KALSET.HLP from helpDir into the board's directory.
bool CopyHelpFiles(const std::string& dir, const std::string& helpDir, std::string* error);

// A board of areaCount areas with fileCount files each, for benchmarks.
bool MakeSyntheticBoard(const std::string& dir, BbsKind kind, int areaCount, int fileCount,
                        std::string* error);

}  // namespace kalmo
