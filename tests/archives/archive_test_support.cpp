// Helpers of the archive reader tests.
#include "tests/archives/archive_test_support.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace kalmo::testing {

namespace {

// Runs one whole listing on a fresh reader. The callable `open` gets the reader and returns its
// result code; anything but 0 ends the walk there, with the remaining fields of the listing left
// as they were constructed.
template <typename Open>
Listed Walk(Open open, size_t limit) {
  Listed listed;
  ArchiveReader reader;
  listed.result = open(reader);
  if (listed.result != 0) return listed;
  listed.kind = reader.ArchiveKindOf();
  listed.firstHeader = reader.FirstHeaderOffset();
  // The limit is tested before the reader is asked, so with a limit of 3 no fourth entry is read,
  // and a walk that never ended by itself still comes back.
  ArchiveEntry entry;
  while (listed.entries.size() < limit && reader.ReadNextEntry(&entry)) listed.entries.push_back(entry);
  listed.unpackedTotal = reader.UnpackedTotal();
  listed.packedTotal = reader.PackedTotal();
  reader.CloseArchive();
  return listed;
}

}  // namespace

std::string ArchiveFixture(std::string_view name) { return std::string(KALMO_ARCHIVE_FIXTURES "/") + std::string(name); }

Listed ListFile(const std::string& path, size_t limit) {
  return Walk([&](ArchiveReader& r) { return r.OpenArchive(path); }, limit);
}

Listed ListBytes(std::string bytes, size_t limit) {
  // Capturing by reference and moving out of `bytes` both work because Walk calls the lambda
  // exactly once, before it returns.
  return Walk([&](ArchiveReader& r) { return r.OpenArchiveBytes(std::move(bytes)); }, limit);
}

std::string Describe(const Listed& listed) {
  // snprintf cuts a longer line to fit, and its newline is then lost too.
  char line[160];
  std::snprintf(line, sizeof line, "result %u, kind %d, first header %llu\n", listed.result,
                static_cast<int>(listed.kind), static_cast<unsigned long long>(listed.firstHeader));
  std::string text = line;
  for (const ArchiveEntry& e : listed.entries) {
    std::snprintf(line, sizeof line, "  %c '%s' '%s' %lld %lld %08X\n", e.NotAFile ? '-' : ' ', e.Name.c_str(),
                  e.Path.c_str(), static_cast<long long>(e.UnpackedSize), static_cast<long long>(e.PackedSize), e.Stamp);
    text += line;
  }
  return text;
}

// Overwrites in place, never inserts. A patch that runs past the end first grows the string with
// zero bytes: 4 bytes at offset 6 of an 8-byte string give 10. Without that, replace would throw
// for an offset beyond the end.
std::string Patched(std::string bytes, size_t offset, std::string_view patch) {
  if (bytes.size() < offset + patch.size()) bytes.resize(offset + patch.size());
  bytes.replace(offset, patch.size(), patch);
  return bytes;
}

std::string Le16Bytes(uint16_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Low half first, so 0x2A4320A3 becomes A3 20 43 2A.
std::string Le32Bytes(uint32_t value) { return Le16Bytes(value & 0xFFFF) + Le16Bytes(value >> 16); }

// The basic header: 30 bytes of fixed fields, the name and an empty comment.
std::string ArjHeader(const std::string& name, uint8_t fileType, uint32_t stamp, const std::string& data,
                      const std::string& extended) {
  const auto size = static_cast<uint32_t>(data.size());
  // These 8 bytes, four 32-bit fields and 6 zeros make up the 30 that the first byte states.
  std::string fixed = {30, 11, 1, 0, 0, 0, static_cast<char>(fileType), 0};
  fixed += Le32Bytes(stamp) + Le32Bytes(size) + Le32Bytes(size) + Le32Bytes(0) + std::string(6, '\0');
  const std::string basic = fixed + name + '\0' + '\0';
  // The size field counts only the basic header: 30 + 7 + 2 = 39 for "ONE.TXT". The zero after
  // `extended` ends the chain, so callers pass complete extended headers without it.
  return std::string("\x60\xEA", 2) + Le16Bytes(static_cast<uint16_t>(basic.size())) + basic + Le32Bytes(0) +
         extended + Le16Bytes(0) + data;
}

// A stored member with both sizes equal and a zero CRC; no central directory follows.
std::string ZipMember(const std::string& name, const std::string& data, uint32_t stamp) {
  const auto size = static_cast<uint32_t>(data.size());
  return std::string("PK\x03\x04", 4) + Le16Bytes(10) + Le16Bytes(0) + Le16Bytes(0) + Le32Bytes(stamp) +
         Le32Bytes(0) + Le32Bytes(size) + Le32Bytes(size) + Le16Bytes(static_cast<uint16_t>(name.size())) +
         Le16Bytes(0) + name + data;
}

SystemUnpackers::SystemUnpackers(SetupRecord* setup) {
  const char* path = std::getenv("PATH");
  // Copied before setenv, which may invalidate the pointer from getenv.
  path_ = path != nullptr ? path : "";
  // The binary directory goes first, so its programs win over others of the same name.
  setenv("PATH", (BinaryDir() + ":" + path_).c_str(), 1);
  setenv("COMSPEC", "/bin/sh", 1);
  const std::pair<Setting, const char*> unpackers[] = {
      {Setting::ZipUnpacker, "kalmo-unpack zip"}, {Setting::LzhUnpacker, "kalmo-unpack lzh"},
      {Setting::ArjUnpacker, "arj -y"},           {Setting::ArcUnpacker, "kalmo-unpack arc"},
      {Setting::HypUnpacker, "kalmo-unpack hyp"}, {Setting::ZooUnpacker, "kalmo-unpack zoo"},
      {Setting::SqzUnpacker, "kalmo-unpack sqz"},
  };
  for (const auto& [setting, text] : unpackers) setup->SetText(setting, text);
}

// The environment belongs to the whole process, so overlapping objects must be destroyed in
// reverse order. The setup record keeps its unpacker texts.
SystemUnpackers::~SystemUnpackers() {
  setenv("PATH", path_.c_str(), 1);
  unsetenv("COMSPEC");
}

}  // namespace kalmo::testing
