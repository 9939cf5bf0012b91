// What the help viewer needs of a help file: the decoded codes of a topic, the topic names,
// the index and the window width the texts were laid out for. The compiled help reader
// implements it; the viewer knows nothing about files or their coding. It lives beside the
// format, below the toolkit, so that the reader needs no screen; its names are the viewer's.
//
// A topic is a sequence of codes (byte values):
//   0        end of the topic (never handed to the viewer)
//   1, 2, 3  switch to alternate text attribute 1, 2 or 3; the same code again returns to
//            normal text; takes no column
//   4        cross-reference: the next two codes are the low and the high byte of the target
//   5        after a cross-reference number: starts its highlighted text; the next 5 ends it;
//            takes no column
//   12       page break
//   13       end of line
//   other    a code page 437 character to show
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalmo::toolkit {

inline constexpr uint8_t kHelpEnd = 0;
inline constexpr uint8_t kHelpAttribute1 = 1;
inline constexpr uint8_t kHelpAttribute3 = 3;
inline constexpr uint8_t kHelpCrossRef = 4;
inline constexpr uint8_t kHelpHighlight = 5;
inline constexpr uint8_t kHelpPageBreak = 12;
inline constexpr uint8_t kHelpLineEnd = 13;

struct HelpIndexEntry {
  uint16_t topic = 0;
  std::string name;
};

class HelpContent {
 public:
  virtual ~HelpContent() = default;

  // Width of the help window the texts were wrapped for, frame included.
  virtual int WindowWidth() const = 0;
  // The codes of a topic without its end code; false when there is no such topic (or it can
  // no longer be read).
  virtual bool TopicCodes(uint16_t topic, std::vector<uint8_t>* codes) = 0;
  // The topic's name; empty when it has none.
  virtual std::string TopicName(uint16_t topic) const = 0;
  // The named topics of the index, in the order the index lists them.
  virtual std::vector<HelpIndexEntry> Index() const = 0;
};

}  // namespace kalmo::toolkit
