// Area database writer. The layouts are the ones the readers in areadb/ read:
//   RemoteAccess 1.1x files.ra, 126 bytes: name string at 0 (30), path string at 32 (80),
//     level word at 114; config.ra ListDir string (60) at 2630.
//   RemoteAccess 2.xx files.ra, 168 bytes: name string at 4 (40), path string at 46 (80),
//     level word at 128; config.ra ListDir string (60) at 3089.
//   QuickBBS 2.76 filecfg.dat, 234 bytes: name string at 0 (66), path string at 67 (66),
//     list string at 134 (69), level word at 204.
//   SuperBBS flsearch.bbs, 253 bytes: name string at 0 (60), path string at 61 (79), level
//     signed word at 141, list string at 155 (97).
//   QuickBBS 2.64 flsearch.ctl: "path level name" lines.
//   Maximus area.ndx: 14-byte entries, byte position (32 bits) at 0; area.dat, 1120 bytes:
//     "ADAT" at 0, tag (10) at 8, path (80) at 398, list (80) at 638, description (80) at
//     718, level signed word at 798 (zero-ended fields).
//   Tubbs tfarea.dat, 256 bytes: level byte at 0, name (50) at 5, path (50) at 55.
//   ProBoard filecfg.pro, 266 bytes: name (80) at 0, list (80) at 80, path (80) at 160,
//     level word at 240.
//   Lora sysfile.dat, 640 bytes: name (70) at 0, number word at 70, path (40) at 112, list
//     (50) at 152, level byte at 205.
//   Concord fareas.dat, 391 bytes: name string at 8 (63), level word at 72, path string at
//     160 (150), list string at 311 (79).
// "string (n)" is a length byte and n characters; "(n)" alone a zero-ended field of n bytes.
// Texts longer than their field are cut.
#include "tools/board_writer.h"

#include <filesystem>
#include <fstream>

namespace kalmo {

namespace {

constexpr size_t kConfigRaSize = 6331;

void PutString(std::string& record, size_t offset, size_t capacity, std::string_view text) {
  text = text.substr(0, capacity);
  record[offset] = static_cast<char>(text.size());
  record.replace(offset + 1, text.size(), text);
}

// A text as long as the field fills it without a zero byte (readers then keep width - 1
// characters of it).
void PutZeroEnded(std::string& record, size_t offset, size_t width, std::string_view text) {
  text = text.substr(0, width);
  record.replace(offset, text.size(), text);
}

void PutByte(std::string& record, size_t offset, uint32_t value) {
  record[offset] = static_cast<char>(value & 0xFF);
}

void PutWord(std::string& record, size_t offset, uint32_t value) {
  PutByte(record, offset, value);
  PutByte(record, offset + 1, value >> 8);
}

std::string QuickBbs264Line(const BoardArea& area) {
  std::string name = area.name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  std::string line = area.downloadPath + " " + std::to_string(area.level);
  if (!name.empty()) line += " " + name;
  return line;
}

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::string_view AreaDatabaseFileName(BbsKind kind) {
  switch (kind) {
    case BbsKind::Maximus: return "AREA.DAT";
    case BbsKind::Tubbs: return "TFAREA.DAT";
    case BbsKind::QuickBbs264: return "FLSEARCH.CTL";
    case BbsKind::QuickBbs276: return "FILECFG.DAT";
    case BbsKind::SuperBbs: return "FLSEARCH.BBS";
    case BbsKind::RemoteAccess1:
    case BbsKind::RemoteAccess2: return "FILES.RA";
    case BbsKind::ProBoard: return "FILECFG.PRO";
    case BbsKind::Lora: return "SYSFILE.DAT";
    case BbsKind::Concord: return "FAREAS.DAT";
  }
  return "";
}

std::string EncodeAreaRecord(BbsKind kind, const BoardArea& area) {
  std::string r;
  switch (kind) {
    case BbsKind::RemoteAccess1:
      r.assign(126, '\0');
      PutString(r, 0, 30, area.name);
      PutString(r, 32, 80, area.downloadPath);
      PutWord(r, 114, static_cast<uint32_t>(area.level));
      break;
    case BbsKind::RemoteAccess2:
      r.assign(168, '\0');
      PutString(r, 4, 40, area.name);
      PutString(r, 46, 80, area.downloadPath);
      PutWord(r, 128, static_cast<uint32_t>(area.level));
      break;
    case BbsKind::QuickBbs276:
      r.assign(234, '\0');
      PutString(r, 0, 66, area.name);
      PutString(r, 67, 66, area.downloadPath);
      PutString(r, 134, 69, area.listFileName);
      PutWord(r, 204, static_cast<uint32_t>(area.level));
      break;
    case BbsKind::SuperBbs:
      r.assign(253, '\0');
      PutString(r, 0, 60, area.name);
      PutString(r, 61, 79, area.downloadPath);
      PutWord(r, 141, static_cast<uint32_t>(area.level));
      PutString(r, 155, 97, area.listFileName);
      break;
    case BbsKind::QuickBbs264:
      return QuickBbs264Line(area);
    case BbsKind::Maximus:
      r.assign(1120, '\0');
      r.replace(0, 4, "ADAT");
      PutZeroEnded(r, 8, 10, area.tag);
      PutZeroEnded(r, 398, 80, area.downloadPath);
      PutZeroEnded(r, 638, 80, area.listFileName);
      PutZeroEnded(r, 718, 80, area.name);
      PutWord(r, 798, static_cast<uint32_t>(area.level));
      break;
    case BbsKind::Tubbs:
      r.assign(256, '\0');
      PutByte(r, 0, static_cast<uint32_t>(area.level));
      PutZeroEnded(r, 5, 50, area.name);
      PutZeroEnded(r, 55, 50, area.downloadPath);
      break;
    case BbsKind::ProBoard:
      r.assign(266, '\0');
      PutZeroEnded(r, 0, 80, area.name);
      PutZeroEnded(r, 80, 80, area.listFileName);
      PutZeroEnded(r, 160, 80, area.downloadPath);
      PutWord(r, 240, static_cast<uint32_t>(area.level));
      break;
    case BbsKind::Lora:
      r.assign(640, '\0');
      PutZeroEnded(r, 0, 70, area.name);
      PutWord(r, 70, area.number);
      PutZeroEnded(r, 112, 40, area.downloadPath);
      PutZeroEnded(r, 152, 50, area.listFileName);
      PutByte(r, 205, static_cast<uint32_t>(area.level));
      break;
    case BbsKind::Concord:
      r.assign(391, '\0');
      PutString(r, 8, 63, area.name);
      PutWord(r, 72, static_cast<uint32_t>(area.level));
      PutString(r, 160, 150, area.downloadPath);
      PutString(r, 311, 79, area.listFileName);
      break;
  }
  return r;
}

std::string EncodeMaximusIndexEntry(uint32_t position) {
  std::string entry(14, '\0');
  PutWord(entry, 0, position & 0xFFFF);
  PutWord(entry, 2, position >> 16);
  return entry;
}

std::string EncodeConfigRa(BbsKind kind, std::string_view listDir) {
  std::string config(kConfigRaSize, '\0');
  PutString(config, kind == BbsKind::RemoteAccess2 ? 3089 : 2630, 60, listDir);
  return config;
}

bool WriteAreaDatabase(BbsKind kind, const std::string& dir, const std::vector<BoardArea>& areas,
                       const BoardOptions& options) {
  if (!IsKnownBbsKind(kind)) return false;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const std::filesystem::path base(dir);
  std::string data;
  std::string index;
  for (const BoardArea& area : areas) {
    if (kind == BbsKind::Maximus) index += EncodeMaximusIndexEntry(static_cast<uint32_t>(data.size()));
    data += EncodeAreaRecord(kind, area);
    if (kind == BbsKind::QuickBbs264) data += "\r\n";
  }
  bool ok = WriteBytes(base / std::string(AreaDatabaseFileName(kind)), data);
  if (kind == BbsKind::Maximus) ok = WriteBytes(base / "AREA.NDX", index) && ok;
  if (kind == BbsKind::RemoteAccess1 || kind == BbsKind::RemoteAccess2) {
    ok = WriteBytes(base / "CONFIG.RA", EncodeConfigRa(kind, options.listDir)) && ok;
  }
  return ok;
}

}  // namespace kalmo
