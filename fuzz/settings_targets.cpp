// Fuzz targets of KALMO.CTL: the whole file through kalmo's strict loader and kalset's forgiving
// reader, and its key block on its own (in memory, and behind a valid header and record so that
// every input reaches the key block readers of both programs).
#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/setup_file.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"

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

void ReadBothWays(const std::string& path) {
  SetupRecord record;
  KeyDefinitionTable table;
  for (bool monochrome : {false, true}) {
    if (LoadSetupFile(path, monochrome, &record, &table)) UseSettings(record, table);
  }
  ReadSetupFile(path, &record, &table);
  UseSettings(record, table);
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
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    Require(file != nullptr, "the default settings can be read back");
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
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
