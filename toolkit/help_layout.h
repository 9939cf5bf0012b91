// The layout of one help topic for the viewer: its codes (helpfile/help_content.h) cut into
// pages at page breaks and into lines at line ends, every character a cell that knows its
// text style and the cross-reference it belongs to. Pure data, no screen.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kalmo::toolkit {

// How a cell is drawn: normal text, one of the three alternate attributes, or the highlighted
// text of a cross-reference.
enum class HelpStyle : uint8_t { Normal, Alternate1, Alternate2, Alternate3, CrossRef };

struct HelpCell {
  uint8_t ch = ' ';
  HelpStyle style = HelpStyle::Normal;
  int ref = -1;  // index into HelpPage::refs, -1 outside cross-references
};

struct HelpRef {
  uint16_t target = 0;
  int line = 0;    // where its highlighted text starts (0-based line and column of the page)
  int column = 0;
};

struct HelpPage {
  // Trailing empty lines removed, but never the line a cross-reference starts on; at least one
  // line.
  std::vector<std::vector<HelpCell>> lines;
  std::vector<HelpRef> refs;  // in the order they appear
};

// Always at least one page. A cross-reference whose highlighted text runs over a line end
// goes on on the next line; one that runs over a page break ends there. A cross-reference
// number cut off by the end of the codes is dropped.
std::vector<HelpPage> LayOutHelpTopic(std::span<const uint8_t> codes);

}  // namespace kalmo::toolkit
