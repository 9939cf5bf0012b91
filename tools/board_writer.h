// Writes the file-area database of any BBS kind from a list of areas, in the record layouts the
// area readers read. The reader tests build their fixtures with it and make_board builds
// boards with it. This is a tool: it writes native paths with the standard library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "areadb/bbs_kind.h"

namespace kalmo {

struct BoardArea {
  std::string name{};
  std::string downloadPath{};  // a DOS path as the database stores it ("C:\FILES\UTILS\")
  std::string listFileName{};  // "" = the default, files.bbs in the download directory
  int32_t level = 0;
  std::string tag{};           // Maximus: the area tag ("1", "UTIL")
  uint16_t number = 0;       // Lora: the area number word
};

struct BoardOptions {
  std::string listDir;  // RemoteAccess: the directory of per-area lists in config.ra
};

// The name of the main database file of a kind ("FILES.RA", "AREA.DAT", "FLSEARCH.CTL" ...);
// "" for an unknown kind.
std::string_view AreaDatabaseFileName(BbsKind kind);

// One record of the kind's area file, exactly as large as the reader reads it: the record of
// files.ra, filecfg.dat, flsearch.bbs, tfarea.dat, filecfg.pro, sysfile.dat, fareas.dat, or an
// area.dat record (with its "ADAT" signature). For QuickBBS 2.64 the flsearch.ctl line without
// its line end (blanks in the name become "_"). Texts longer than their field are cut.
std::string EncodeAreaRecord(BbsKind kind, const BoardArea& area);

// A Maximus area.ndx entry (14 bytes) pointing at byte position of area.dat.
std::string EncodeMaximusIndexEntry(uint32_t position);

// A config.ra whose ListDir (at the offset of the version) is listDir.
std::string EncodeConfigRa(BbsKind kind, std::string_view listDir);

// Writes the database files of the kind into the native directory dir (made when missing):
// config.ra and files.ra, area.ndx and area.dat, or the one file of the other kinds.
// False when a file could not be written or the kind is unknown.
bool WriteAreaDatabase(BbsKind kind, const std::string& dir, const std::vector<BoardArea>& areas,
                       const BoardOptions& options = {});

}  // namespace kalmo
