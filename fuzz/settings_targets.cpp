// Fuzz targets of KALMO.CTL: the whole file through kalmo's strict loader and kalset's forgiving
// reader, and its key block on its own (in memory, and behind a valid header and record so that
// every input reaches the key block readers of both programs).
#include <algorithm>
#include <initializer_list>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "settings/setup_file.h"

namespace kalmo::fuzz {

namespace {

constexpr std::string_view kSettingsName = "KALMO.CTL";
constexpr size_t kKeyBlockEndAt = 29;  // the header's int32 offset of the end of the key block

// What the programs do with loaded settings: every setting, colour and key read back.
void UseSettings(const SetupRecord& record, const KeyDefinitionTable& table) {
  for (const SettingDescriptor& field : SettingDescriptors()) {
    if (field.kind == FieldKind::Text) {
      Require(record.Text(field.id).size() <= field.capacity, "a text setting fits its field");
    } else {
      (void)record.Number(field.id);
    }
  }
  for (const ColourDescriptor& colour : ColourDescriptors()) (void)record.GetColour(colour.id);
  for (const KeyDefinition& entry : table) {
    (void)CommandName(entry.command);
    (void)KeyName(entry.firstKey);
    (void)KeyName(entry.secondKey);
    (void)LookupCommand(table, entry.firstKey);
    (void)CommandKeyName(table, entry.command);
  }
  Require(SetupChecksum(record, table).size() == 8, "the checksum has eight digits");
}

// True when the records hold the same bytes outside the fields of the settings named.
bool SameApartFrom(const SetupRecord& a, const SetupRecord& b, std::initializer_list<Setting> settings) {
  SetupRecord left = a, right = b;
  for (Setting setting : settings) {
    const SettingDescriptor& field = DescriptorOf(setting);
    std::fill_n(left.bytes.begin() + field.offset, field.size, 0);
    std::fill_n(right.bytes.begin() + field.offset, field.size, 0);
  }
  return left == right;
}

void ReadBothWays(const std::string& path) {
  SetupRecord record;
  KeyDefinitionTable table;
  for (bool monochrome : {false, true}) {
    if (LoadSetupFile(path, monochrome, &record, &table)) UseSettings(record, table);
  }
  ReadSetupFile(path, &record, &table);
  UseSettings(record, table);

  // kalset saves what it read, and kalmo must take that file with the same settings in it (the
  // loader puts its stand-ins into an empty "Missing files" and "Name of Swapfile").
  const std::string saved = ScratchDirectory() + "SAVED.CTL";
  Require(WriteSetupFile(saved, record, table) == 0, "kalset can save what it read");
  SetupRecord loaded;
  KeyDefinitionTable loadedTable;
  Require(LoadSetupFile(saved, false, &loaded, &loadedTable), "kalmo takes a file kalset wrote");
  Require(loadedTable == table, "kalmo finds the key table kalset wrote");
  Require(SameApartFrom(loaded, record, {Setting::MissingFiles, Setting::NameOfSwapfile}),
          "kalmo finds the settings kalset wrote");
}

void FuzzSetupFile(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  ReadBothWays(WriteScratchFile(kSettingsName, input.Rest()));
}

// The bytes of a settings file as kalset writes it, with the key block cut off: the header names
// the block at its usual place and its end where the input ends.
std::string FileBeforeKeyBlock(size_t keyBlockSize) {
  static const std::string written = [] {
    SetupRecord record;
    SetDefaultSetup(&record);
    const std::string path = ScratchDirectory() + "DEFAULT.CTL";
    Require(WriteSetupFile(path, record, DefaultKeyTable()) == 0, "the default settings can be written");
    const std::string bytes = ReadNativeFile(path);
    Require(bytes.size() == kSetupFileSize, "the default settings file is whole");
    return bytes.substr(0, kKeyBlockOffset);
  }();
  std::string bytes = written;
  const uint32_t end = static_cast<uint32_t>(kKeyBlockOffset + keyBlockSize);
  for (int i = 0; i < 4; ++i) bytes[kKeyBlockEndAt + i] = static_cast<char>(end >> (8 * i));
  return bytes;
}

void FuzzKeyBlock(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const std::string_view block = input.Rest();
  KeyDefinitionTable table = DefaultKeyTable();
  const std::string_view stored = block.substr(std::min<size_t>(block.size(), kKeyBlockHeaderSize));
  DecodeKeyTable(std::span(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()), &table);
  const KeyTableBytes encoded = EncodeKeyTable(table);
  Require(std::equal(encoded.begin(), encoded.begin() + std::min(stored.size(), encoded.size()),
                     reinterpret_cast<const uint8_t*>(stored.data())),
          "the stored key table encodes back to its bytes");
  SetupRecord record;
  UseSettings(record, table);
  ReadBothWays(WriteScratchFile(kSettingsName, FileBeforeKeyBlock(block.size()) + std::string(block)));
}

constexpr FuzzTarget kTargets[] = {
    {"setup_file", FuzzSetupFile},
    {"key_block", FuzzKeyBlock},
};

}  // namespace

std::span<const FuzzTarget> SettingsTargets() { return kTargets; }

}  // namespace kalmo::fuzz
