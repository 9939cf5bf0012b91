// Reading and writing KALMO.CTL (layout in settings/setup_file.h), the factory defaults and the
// settings checksum.
#include "settings/setup_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/drive_check.h"
#include "platform/file_replace.h"
#include "platform/text.h"

namespace kalmo {

namespace {

using platform::DosError;
using platform::DosFile;
using platform::kDosOk;

// Header fields, by offset in the 47-byte header.
constexpr size_t kMagicAt = 0;          // length byte + 20 characters
// The text field takes 1 + 20 = 21 bytes, offsets 0 to 20, which is why the version word starts at
// 21.
constexpr size_t kMagicCapacity = 20;
constexpr size_t kVersionAt = 21;       // word
constexpr size_t kRecordSizeAt = 23;    // word
constexpr size_t kKeyBlockAt = 25;      // int32
constexpr size_t kKeyBlockEndAt = 29;   // int32
// Key block header: version word at 0, then a length byte + 25 characters.
constexpr size_t kKeyTitleAt = 2;

// Entry 1 is stored as 255 and comes out as 255 - 254 = 1, entry 55 as 309 and comes out as 55.
// Entries 56 to 61 keep the numbers they have.
constexpr int kLastConvertedEntry = 55;  // version-1 blocks number entries 1..55 254 higher
constexpr uint16_t kOldCommandOffset = 254;

constexpr std::string_view kMissingFilesStandIn = " (Non Existant)";
constexpr std::string_view kSwapFileStandIn = "KALMO.SWP";
constexpr int32_t kVideoModeAutomatic = 3;

// The reserved ranges that old headerless files used for other things; they are cleared
// when such a file is read.
constexpr ReservedRange kClearedInOldFiles[] = {{409, 25, false}, {765, 191, false},
                                                {1041, 114, false}};

// Low byte first: the bytes 95 01 (hex) give 149 + 256 = 405.
uint16_t GetWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// Each byte is widened to unsigned before shifting, because a high byte of 80 hex or more would
// otherwise be shifted into the sign bit of an int. The result can be negative (four FF bytes give
// -1), so callers test the sign before using it as a file offset.
int32_t GetInt32(const uint8_t* at) {
  return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                              static_cast<uint32_t>(at[2]) << 16 |
                              static_cast<uint32_t>(at[3]) << 24);
}

void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void PutInt32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Writes text.size() + 1 bytes without a bound of its own, so the caller must provide the room.
// Bytes after the text are left alone; both callers pass zeroed buffers, which gives a zero-padded
// field.
void PutText(uint8_t* at, std::string_view text) {
  at[0] = static_cast<uint8_t>(text.size());
  std::memcpy(at + 1, text.data(), text.size());
}

// Compares the length byte as well as the 16 characters, so a longer text that merely begins with
// the magic does not match. Bytes after the text are ignored.
bool HasMagic(const uint8_t* header) {
  return header[kMagicAt] == kSetupFileMagic.size() &&
         std::memcmp(header + kMagicAt + 1, kSetupFileMagic.data(), kSetupFileMagic.size()) == 0;
}

// The cap keeps a read within the record's 2868 bytes whatever the header claims: a stated 3000
// gives 2868, a stated 2000 stays 2000.
uint32_t RecordSizeOf(const uint8_t* header) {
  return std::min<uint32_t>(GetWord(header + kRecordSizeAt), kSetupRecordSize);
}

// Steps of kalmo's loader that touch the file; *problem says why it was refused.
bool ReadStrictly(std::string_view path, SetupRecord* record, KeyDefinitionTable* table,
                  SetupFileProblem* problem) {
  using Kind = SetupFileProblem::Kind;
  // Fills *problem and returns false, so each failing step below can report and leave in one
  // statement.
  auto refuse = [problem](Kind kind, DosError error = kDosOk, uint16_t version = 0) {
    *problem = SetupFileProblem{kind, error, version};
    return false;
  };
  DosFile file;
  uint32_t got = 0;
  if (DosError error = file.Open(path, platform::OpenMode::Read)) return refuse(Kind::CannotOpen, error);
  uint8_t header[kSetupFileHeaderSize] = {};
  // The count is not tested here: a file shorter than the header leaves zeros in the rest of the
  // buffer. An empty file thus has length byte 0 and fails the magic test.
  if (DosError error = file.Read(header, kSetupFileHeaderSize, &got)) return refuse(Kind::CannotRead, error);
  if (!HasMagic(header)) return refuse(Kind::NotASettingsFile);
  if (GetWord(header + kVersionAt) != kSetupFileVersion)
    return refuse(Kind::WrongVersion, kDosOk, GetWord(header + kVersionAt));
  // A short read is accepted. The caller has zeroed the record, so the fields that were not
  // reached stay zero; this loader fills in no factory defaults for them.
  if (DosError error = file.Read(record->bytes.data(), RecordSizeOf(header), &got))
    return refuse(Kind::CannotRead, error);

  const int32_t keyBlock = GetInt32(header + kKeyBlockAt);
  if (keyBlock != 0) {
    // A key block the file does not reach: the file was cut short (or its header damaged).
    uint32_t size = 0;
    // Decides between the two refusal kinds used below. A size that cannot be obtained counts as
    // not reached. The sum cannot wrap, since the largest positive int32 plus 28 still fits in 32
    // unsigned bits.
    const bool reached = keyBlock > 0 && file.Size(&size) == kDosOk &&
                         size >= static_cast<uint32_t>(keyBlock) + kKeyBlockHeaderSize;
    const Kind missingBlock = keyBlock > 0 && !reached ? Kind::CutShort : Kind::BadKeyBlock;
    // An offset past the end leaves the key block header unread, which refuses the file.
    if (keyBlock < 0 || file.Seek(static_cast<uint32_t>(keyBlock)) != kDosOk) return refuse(missingBlock);
    uint8_t keyHeader[kKeyBlockHeaderSize] = {};
    if (DosError error = file.Read(keyHeader, kKeyBlockHeaderSize, &got)) return refuse(Kind::CannotRead, error);
    if (got < kKeyBlockHeaderSize) return refuse(missingBlock);
    // Version 1 is refused here too; the conversion of old command numbers exists in ReadKeyBlock
    // alone.
    if (GetWord(keyHeader) != kKeyBlockVersion) return refuse(Kind::BadKeyBlock);
    KeyTableBytes stored{};
    // Asks for all 366 bytes, without consulting the end offset in the header. If fewer arrive,
    // DecodeKeyTable replaces that much and the remaining entries keep the built-in keys the
    // caller put there.
    if (DosError error = file.Read(stored.data(), kKeyDefinitionTableSize, &got))
      return refuse(Kind::CannotRead, error);
    DecodeKeyTable(std::span<const uint8_t>(stored.data(), got), table);
  }
  file.Close();  // an error on closing changes nothing that was read
  *problem = SetupFileProblem{};
  return true;
}

// Reads the key block for kalset: as many table bytes as the block says (at most the table),
// version-1 command numbers brought down to the current ones.
bool ReadKeyBlock(DosFile* file, int32_t keyBlock, int32_t keyBlockEnd,
                  KeyDefinitionTable* table) {
  // A negative offset names no place in the file; the built-in table stays.
  if (keyBlock < 0) return true;
  if (file->Seek(static_cast<uint32_t>(keyBlock)) != kDosOk) return false;
  uint8_t keyHeader[kKeyBlockHeaderSize] = {};
  uint32_t got = 0;
  if (file->Read(keyHeader, kKeyBlockHeaderSize, &got) != kDosOk) return false;
  // Computed in 64 bits because both offsets come from the file and their difference may not fit
  // in 32. For a file as written, 3309 - 2915 - 28 = 366. An end offset of 3000 gives 57, which is
  // nine whole entries and the first 3 bytes of the tenth; an end before the table gives a
  // negative number, clamped to 0.
  const int64_t stated = int64_t{keyBlockEnd} - keyBlock - kKeyBlockHeaderSize;
  const uint32_t wanted =
      static_cast<uint32_t>(std::clamp<int64_t>(stated, 0, kKeyDefinitionTableSize));
  KeyTableBytes stored{};
  // got still holds the size of the key header read. Without this reset, a block that states no
  // table bytes would skip the read and have 28 zero bytes laid over the built-in table.
  got = 0;
  if (wanted > 0 && file->Read(stored.data(), wanted, &got) != kDosOk) return false;
  DecodeKeyTable(std::span<const uint8_t>(stored.data(), got), table);
  // Entry i has its command in bytes 6i and 6i + 1, so it was read when 6i + 2 <= got. With got =
  // 14, entries 0, 1 and 2 are converted. Going further would subtract 254 from built-in numbers
  // that are already current.
  if (GetWord(keyHeader) == kOldKeyBlockVersion) {
    // Only entries whose command number came from the block are converted.
    for (int i = 0; i < kLastConvertedEntry && static_cast<uint32_t>(i * 6 + 2) <= got; ++i)
      (*table)[i].command = static_cast<uint16_t>((*table)[i].command - kOldCommandOffset);
  }
  return true;
}

// A record shorter than the current one (an older or damaged file) gets the factory defaults
// in every field it did not reach, so that kalset shows usable colours and values.
void DefaultsBeyond(uint32_t recordBytes, SetupRecord* record) {
  for (const SettingDescriptor& field : SettingDescriptors()) {
    // A field is kept only if the record holds it to its last byte. For a two-byte field at offset
    // 100, a record of 102 bytes keeps it, while one of 101 has half of it and gets the default
    // instead.
    if (!field.hasDefault || uint32_t{field.offset} + field.size <= recordBytes) continue;
    if (field.kind == FieldKind::Text)
      record->SetText(field.id, field.defaultText);
    else
      record->SetNumber(field.id, field.defaultNumber);
  }
  // A colour is a single byte, so comparing its offset is enough: it was read exactly when the
  // offset is below recordBytes.
  for (const ColourDescriptor& colour : ColourDescriptors())
    if (colour.offset >= recordBytes) record->SetColour(colour.id, colour.defaultAttribute);
}

// kalset's reading of the file. false when it cannot be opened, read or closed.
bool ReadForgivingly(std::string_view path, SetupRecord* record, KeyDefinitionTable* table) {
  DosFile file;
  uint32_t got = 0;
  if (file.Open(path, platform::OpenMode::Read) != kDosOk) return false;
  uint8_t header[kSetupFileHeaderSize] = {};
  if (file.Read(header, kSetupFileHeaderSize, &got) != kDosOk) return false;

  // The header buffer starts as zeros, so a file too short to hold the magic text also takes this
  // path. The seek back to 0 is needed because the bytes just read as a header are the start of
  // the record.
  if (!HasMagic(header)) {
    // An old settings file: the record alone, from the start.
    if (file.Seek(0) != kDosOk) return false;
    if (file.Read(record->bytes.data(), kSetupRecordSize, &got) != kDosOk) return false;
    if (file.Close() != kDosOk) return false;
    // Clearing precedes DefaultsBeyond, so it cannot wipe a default that is filled in for a short
    // record.
    for (const ReservedRange& range : kClearedInOldFiles)
      std::fill_n(record->bytes.begin() + range.offset, range.size, 0);
    DefaultsBeyond(got, record);
    return true;
  }

  if (file.Read(record->bytes.data(), RecordSizeOf(header), &got) != kDosOk) return false;
  // Uses the count that arrived, not the size the header states: if the header says 2868 but the
  // file ends 1000 bytes into the record, defaults start from there.
  DefaultsBeyond(got, record);
  if (record->Number(Setting::VideoMode) == 0)
    record->SetNumber(Setting::VideoMode, kVideoModeAutomatic);
  // The key block is found by its absolute offset, so record bytes beyond the 2868 that were read
  // are passed over.
  const int32_t keyBlock = GetInt32(header + kKeyBlockAt);
  if (keyBlock != 0 &&
      !ReadKeyBlock(&file, keyBlock, GetInt32(header + kKeyBlockEndAt), table))
    return false;
  // An error on closing counts as a failed read here, and ReadSetupFile then puts the factory
  // defaults over the record.
  return file.Close() == kDosOk;
}

// DOS reports a full disk as a write that succeeds with fewer bytes than asked, so a short count
// is turned into an error here.
DosError WriteBlock(DosFile* file, const void* data, uint32_t size) {
  uint32_t written = 0;
  const DosError error = file->Write(data, size, &written);
  if (error != kDosOk) return error;
  return written == size ? kDosOk : platform::kDosDiskFull;
}

// Writes the whole file into an open file. 0, or the error of a write.
DosError WriteWholeFile(DosFile& file, const SetupRecord& record, const KeyDefinitionTable& table) {
  uint8_t header[kSetupFileHeaderSize] = {};
  PutText(header + kMagicAt, kSetupFileMagic);
  static_assert(kSetupFileMagic.size() <= kMagicCapacity);
  PutWord(header + kVersionAt, kSetupFileVersion);
  PutWord(header + kRecordSizeAt, static_cast<uint16_t>(kSetupRecordSize));
  PutInt32(header + kKeyBlockAt, kKeyBlockOffset);
  PutInt32(header + kKeyBlockEndAt, kSetupFileSize);
  // Version word, length byte and the 25 characters of the title fill the 28 bytes exactly.
  uint8_t keyHeader[kKeyBlockHeaderSize] = {};
  PutWord(keyHeader, kKeyBlockVersion);
  PutText(keyHeader + kKeyTitleAt, kKeyBlockTitle);
  const KeyTableBytes stored = EncodeKeyTable(table);

  // The blocks go out back to back with no seeking, so their order is the file layout: 47 + 2868 =
  // 2915, the key block offset put in the header, then 28 + 366 more to reach 3309.
  const struct {
    const void* data;
    uint32_t size;
  } blocks[] = {{header, kSetupFileHeaderSize},
                {record.bytes.data(), kSetupRecordSize},
                {keyHeader, kKeyBlockHeaderSize},
                {stored.data(), kKeyDefinitionTableSize}};
  for (const auto& block : blocks) {
    if (DosError error = WriteBlock(&file, block.data, block.size)) return error;
  }
  return kDosOk;
}

// CRC-32 table of the reflected polynomial 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Applies neither the start value nor a final inversion, so a result can be passed back in to
// continue over further bytes.
uint32_t UpdateCrc(uint32_t crc, std::span<const uint8_t> bytes) {
  for (uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc;
}

}  // namespace

bool LoadSetupFile(std::string_view path, bool monochrome, SetupRecord* record,
                   KeyDefinitionTable* table, SetupFileProblem* problem) noexcept {
  // Must come before the read, since ReadStrictly overwrites only what the file supplies. After a
  // refusal the record may hold part of the file, so callers must go by the return value.
  record->bytes.fill(0);
  *table = DefaultKeyTable();
  SetupFileProblem refused;
  const bool read = ReadStrictly(path, record, table, &refused);
  // Kept in a local first because problem may be null, while ReadStrictly writes through its
  // pointer unconditionally.
  if (problem != nullptr) *problem = refused;
  if (!read) return false;
  if (monochrome)
    for (const ColourDescriptor& colour : ColourDescriptors())
      record->SetColour(colour.id, colour.monochromeAttribute);
  if (platform::TrimTrailingSpaces(record->Text(Setting::MissingFiles)).empty())
    record->SetText(Setting::MissingFiles, kMissingFilesStandIn);
  if (record->Text(Setting::NameOfSwapfile).empty())
    record->SetText(Setting::NameOfSwapfile, kSwapFileStandIn);
  return true;
}

std::string SetupFileProblemText(std::string_view path, const SetupFileProblem& problem) {
  using Kind = SetupFileProblem::Kind;
  const std::string file(path);
  // Checked up front but used for CannotOpen alone, where a drive problem explains more than the
  // DOS error and so is reported first.
  const platform::DriveCheck drive = platform::CheckDrive(path);
  switch (problem.kind) {
    case Kind::None:
      return "";
    case Kind::CannotOpen:
      if (platform::IsDriveProblem(drive)) return file + ": " + platform::DriveProblemText(drive);
      if (problem.error == platform::kDosFileNotFound || problem.error == platform::kDosPathNotFound)
        return file + " does not exist: run kalset to make it, or set KALMO_HOME to the directory that holds it";
      return file + " cannot be opened: " + platform::DosErrorText(problem.error);
    case Kind::CannotRead:
      return file + " cannot be read: " + platform::DosErrorText(problem.error);
    case Kind::NotASettingsFile:
      return file + " is not a kalmo settings file: run kalset to make a new one";
    case Kind::WrongVersion:
      return file + " is a settings file of version " + std::to_string(problem.version) + ", not " +
             std::to_string(kSetupFileVersion) + ": run kalset to make a new one";
    case Kind::CutShort:
      return file + " is cut short: run kalset and save the settings again";
    case Kind::BadKeyBlock:
      return file + " has a damaged key table: run kalset and save the settings again";
  }
  // Reached only if kind holds a value outside the enumerators.
  return "";
}

std::string SetupFileNameFromArgs(const std::vector<std::string>& args,
                                  std::string_view programDirectory) {
  constexpr size_t kMaxName = 67;
  std::string name;
  for (const std::string& argument : args) {
    const std::string upper = platform::UpperCase(argument);
    // Each match overwrites the one before, so the last wins, and a final bare "/S:" clears an
    // earlier name and brings back the default. "/s:c:\new.ctl" gives "C:\NEW.CTL". The substr
    // cannot throw, because a match means at least 3 characters.
    if (upper.compare(0, 3, "/S:") == 0) name = upper.substr(3, kMaxName);
  }
  // Nothing is put between the two parts, so programDirectory has to end with its own separator.
  if (name.empty()) return std::string(programDirectory) + "Kalmo.ctl";
  return name;
}

void ReadSetupFile(std::string_view path, SetupRecord* record, KeyDefinitionTable* table) noexcept {
  record->bytes.fill(0);
  *table = DefaultKeyTable();
  // SetDefaultSetup touches the record alone; the key table keeps the built-in keys plus whatever
  // was decoded before the failure.
  if (!ReadForgivingly(path, record, table)) SetDefaultSetup(record);
}

void SetDefaultSetup(SetupRecord* record) noexcept {
  for (const SettingDescriptor& field : SettingDescriptors()) {
    // Settings without a default are skipped, so after a failed read they hold zero or what the
    // file had already supplied.
    if (!field.hasDefault) continue;
    if (field.kind == FieldKind::Text)
      record->SetText(field.id, field.defaultText);
    else
      record->SetNumber(field.id, field.defaultNumber);
  }
  for (const ColourDescriptor& colour : ColourDescriptors())
    record->SetColour(colour.id, colour.defaultAttribute);
}

DosError WriteSetupFile(std::string_view path, const SetupRecord& record,
                        const KeyDefinitionTable& table) noexcept {
  platform::FileReplacer replacement;
  // Each step runs only if the one before succeeded, and the first error is returned. Commit comes
  // last, so a partly written file does not take the name.
  DosError error = replacement.Begin(path);
  if (error == kDosOk) error = WriteWholeFile(replacement.File(), record, table);
  if (error == kDosOk) error = replacement.Commit();
  return error;
}

std::string SetupChecksum(const SetupRecord& record, const KeyDefinitionTable& table) {
  const KeyTableBytes stored = EncodeKeyTable(table);
  // The second call continues from the first, giving one CRC over 2868 + 366 = 3234 bytes. The
  // table is taken in its stored form, so the result does not depend on the machine's byte order.
  // The file header is not covered.
  uint32_t crc = UpdateCrc(0xFFFFFFFFu, record.bytes);
  crc = UpdateCrc(crc, stored);
  // Eight digits and the terminating zero; leading zeros are kept, so the text has a fixed length.
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc));
  return text;
}

}  // namespace kalmo
