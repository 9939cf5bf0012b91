// Helpers of the archive reader tests: the archives the fixture script made, a whole walk
// through an archive on disk or in memory, readable listings for failure messages, and the
// bytes of small hand-made headers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archives/archive_reader.h"
#include "settings/setup_record.h"

namespace kalmo::testing {

// The path of an archive made by tests/archives/make_archive_fixtures.sh.
std::string ArchiveFixture(std::string_view name);

// Everything a walk gave.
struct Listed {
  uint16_t result = 0;
  ArchiveKind kind = ArchiveKind::None;
  uint64_t firstHeader = 0;
  std::vector<ArchiveEntry> entries;
  uint64_t unpackedTotal = 0;
  uint64_t packedTotal = 0;
};
// The walk stops after limit entries at the latest (a walk that would not end shows as that).
Listed ListFile(const std::string& path, size_t limit = 100000);
Listed ListBytes(std::string bytes, size_t limit = 100000);
std::string Describe(const Listed& listed);

// bytes with the patch written over them from offset on.
std::string Patched(std::string bytes, size_t offset, std::string_view patch);
std::string Le16Bytes(uint16_t value);
std::string Le32Bytes(uint32_t value);

// One ARJ header (type 2 = a main header) with its data and extended headers (each a size
// word, the bytes and a CRC; the chain's closing 0 is added).
std::string ArjHeader(const std::string& name, uint8_t fileType, uint32_t stamp, const std::string& data,
                      const std::string& extended = "");

// One stored ZIP local header with its data (a central directory is not needed to list it).
std::string ZipMember(const std::string& name, const std::string& data, uint32_t stamp);

// While it lives: the unpackers of the demo settings in *setup ("arj -y", and kalmo-unpack of
// the build for the other kinds, found through PATH), and /bin/sh as the command interpreter.
class SystemUnpackers {
 public:
  explicit SystemUnpackers(SetupRecord* setup);
  ~SystemUnpackers();
  SystemUnpackers(const SystemUnpackers&) = delete;
  SystemUnpackers& operator=(const SystemUnpackers&) = delete;

 private:
  std::string path_;
};

}  // namespace kalmo::testing
