// KALMO.CTL, the settings file: kalmo's strict loader, kalset's forgiving reader, the factory
// defaults, the writer and the checksum by which kalset tells whether settings have changed.
//
// The file as written is 3309 bytes:
//   offset    0, 47 bytes: header. A text of at most 20 characters (length byte, then 20
//                 bytes) holding "Kalmo setup file"; at 21 the format version (word, 405); at
//                 23 the size of the record that follows (word, 2868); at 25 the file offset of
//                 the key block (int32, 2915; 0 = no key block); at 29 the offset of the end of
//                 the key block (int32, 3309); 14 reserved bytes, zero.
//   offset   47, 2868 bytes: the settings record (settings/setup_record.h).
//   offset 2915, 28 bytes: key block header. Its version (word, 2; 1 is an older block whose
//                 command numbers are 254 higher), then a text of at most 25 characters holding
//                 "Kalmo Keyboard definition".
//   offset 2943, 366 bytes: the key table (settings/key_table.h).
// Words and int32 values are little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "settings/key_table.h"
#include "settings/setup_record.h"

namespace kalmo {

inline constexpr std::string_view kSetupFileMagic = "Kalmo setup file";
inline constexpr uint16_t kSetupFileVersion = 405;
inline constexpr std::string_view kKeyBlockTitle = "Kalmo Keyboard definition";
inline constexpr uint16_t kKeyBlockVersion = 2;
inline constexpr uint16_t kOldKeyBlockVersion = 1;

inline constexpr uint32_t kSetupFileHeaderSize = 47;
inline constexpr uint32_t kKeyBlockHeaderSize = 28;
inline constexpr uint32_t kKeyBlockOffset = kSetupFileHeaderSize + kSetupRecordSize;  // 2915
inline constexpr uint32_t kSetupFileSize =
    kKeyBlockOffset + kKeyBlockHeaderSize + kKeyDefinitionTableSize;  // 3309

// What kalmo writes on standard output, one line each, when its settings file is unusable.
inline constexpr std::array<std::string_view, 3> kSetupProblemLines = {
    "",
    "# Looks like there is some problem with the config file.",
    "# Please run KALSET to correct the problem",
};

// Why kalmo's loader refused a settings file.
struct SetupFileProblem {
  enum class Kind : uint8_t {
    None,
    CannotOpen,        // error: the DOS error of opening it (2: there is none)
    CannotRead,        // error: the DOS error of reading it
    NotASettingsFile,  // no "Kalmo setup file" at its start (a short file too)
    WrongVersion,      // version: the format version it holds
    CutShort,          // the file ends before the key block its header names
    BadKeyBlock,       // the key block is not version 2 (or its offset is negative)
  };
  Kind kind = Kind::None;
  platform::DosError error = platform::kDosOk;
  uint16_t version = 0;
};

// kalmo's loader. Zeroes the record, puts the built-in key table in place, then reads the file:
// header, record (at most 2868 bytes; a shorter one leaves the rest zero) and, when the header
// names one, the key block. Afterwards the monochrome colours replace the colours when asked
// for, a "Missing files" text of only blanks becomes " (Non Existant)", and an empty "Name of
// Swapfile" becomes "KALMO.SWP". The caller chooses the path, hands "Exploding windows" and
// "Noise when explode" to the toolkit and writes kSetupProblemLines on failure.
//   true   the settings are usable;
//   false  the file cannot be opened or read, its magic text or version is wrong, or its key
//          block header cannot be read in full or is not version 2; *problem (when given)
//          says which.
bool LoadSetupFile(std::string_view path, bool monochrome, SetupRecord* record,
                   KeyDefinitionTable* table, SetupFileProblem* problem = nullptr) noexcept;

// The refusal in the sysop's words, naming the file and the fix; "" for Kind::None:
//   /srv/kalmo/KALMO.CTL does not exist: run kalset to make it, or set KALMO_HOME to ...
//   C:\KALMO\KALMO.CTL: drive C: is not mapped: set KALMO_DRIVE_C to its directory
//   /srv/kalmo/KALMO.CTL is a settings file of version 404, not 405: run kalset to make a new one
std::string SetupFileProblemText(std::string_view path, const SetupFileProblem& problem);

// kalset's settings-file path: the rest of the last argument that begins with "/S:" (letter
// case ignored), upper-cased and cut to 67 characters; without one (or when it is empty)
// programDirectory + "Kalmo.ctl".
std::string SetupFileNameFromArgs(const std::vector<std::string>& args,
                                  std::string_view programDirectory);

// kalset's reader; it never fails. A file without the magic text is an old headerless record
// (the key table stays built in); the version is not checked; a record shorter than 2868 bytes
// gets the factory defaults in the fields it does not reach; a "Video mode" of 0 becomes 3;
// a version-1 key block is converted. When the file cannot be opened, read or closed, the
// factory defaults are written over what the record holds by then.
void ReadSetupFile(std::string_view path, SetupRecord* record, KeyDefinitionTable* table) noexcept;

// Writes the factory defaults of every setting that has one and of every colour; the other
// bytes of the record stay as they are.
void SetDefaultSetup(SetupRecord* record) noexcept;

// Writes the whole 3309-byte file. It replaces the old file whole (platform/file_replace.h):
// only once every block is written and on the disk does it take the name, which keeps its
// spelling on disk; on any failure the old file stays as it was.
//   0 saved; otherwise the DOS error of the step that failed (create, write, flush, rename).
platform::DosError WriteSetupFile(std::string_view path, const SetupRecord& record,
                                  const KeyDefinitionTable& table) noexcept;

// CRC-32 (reflected polynomial 0xEDB88320, start 0xFFFFFFFF, no final inversion) over the
// record and then the stored key table, as 8 upper-case hexadecimal digits.
std::string SetupChecksum(const SetupRecord& record, const KeyDefinitionTable& table);

}  // namespace kalmo
