// The compiled help reader. A help file comes from outside (a sysop may keep an old or damaged
// KALMO.HLP), so opening it checks everything a viewer will rely on before anything is shown:
// the header, the three arrays, every topic's place inside the file and the decoding of every
// topic text. A file that fails any check is Broken; nothing in it is used. Topic texts are
// read from the file when they are asked for, so no size of file is ever held in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "helpfile/help_content.h"
#include "helpfile/help_format.h"
#include "platform/dos_file.h"

namespace kalmo {

enum class HelpFileStatus : uint8_t {
  Ok,
  CannotOpen,  // no such file, or it cannot be read
  Broken,      // not a compiled help file, or a damaged one
};

class HelpFile final : public toolkit::HelpContent {
 public:
  HelpFile() = default;
  HelpFile(HelpFile&&) = default;
  HelpFile& operator=(HelpFile&&) = default;

  // Opens and checks a file (DOS or native path). The file stays open while the object lives.
  HelpFileStatus Open(std::string_view path);
  // The same checks on bytes in memory.
  HelpFileStatus Load(std::vector<uint8_t> bytes);

  const HelpFileHeader& Header() const { return header_; }
  bool HasTopic(uint16_t topic) const;
  // The topic order as stored (a permutation of 1..H; the index is its start).
  const std::vector<uint16_t>& TopicOrder() const { return order_; }

  // toolkit::HelpContent
  int WindowWidth() const override { return header_.width; }
  bool TopicCodes(uint16_t topic, std::vector<uint8_t>* codes) override;
  std::string TopicName(uint16_t topic) const override;
  std::vector<toolkit::HelpIndexEntry> Index() const override;

 private:
  HelpFileStatus Check(uint32_t fileSize);
  bool ReadAt(uint32_t offset, uint32_t count, std::vector<uint8_t>* bytes);

  platform::DosFile file_;
  std::optional<std::vector<uint8_t>> memory_;  // Load(): the file's bytes
  HelpFileHeader header_;
  std::vector<std::string> names_;
  std::vector<HelpIndexSlot> slots_;
  std::vector<uint16_t> order_;
};

}  // namespace kalmo
