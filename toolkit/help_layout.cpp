// Cutting a topic's codes into pages, lines and styled cells.
#include "toolkit/help_layout.h"

#include "helpfile/help_content.h"

namespace kalmo::toolkit {

namespace {

// Turns the code bytes of one topic into pages of styled cells in a single forward pass.
// LayOutHelpTopic calls Code until the position reaches the end; Code either changes the state
// (attribute, pending target, open reference) or appends to the last line of the last page. Take
// then trims the pages and hands them over. One page with one line exists from the start, so there
// is always a line to append to.
class Layout {
 public:
  Layout() { pages_.emplace_back(); pages_.back().lines.emplace_back(); }

  std::vector<HelpPage> Take() {
    for (HelpPage& page : pages_) TrimPage(page);
    return std::move(pages_);
  }

  void Code(std::span<const uint8_t> codes, size_t* at) {
    const uint8_t code = codes[*at];
    if (code >= kHelpAttribute1 && code <= kHelpAttribute3) {
      // A repeated attribute code switches back to normal and a different one replaces it; Style
      // casts the stored value straight to HelpStyle.
      attribute_ = attribute_ == code ? 0 : code;
    } else if (code == kHelpCrossRef) {
      if (*at + 2 >= codes.size()) {
        *at = codes.size();
        return;
      }
      // The number is stored low byte first: 0x34 0x12 gives 0x1234.
      pendingTarget_ = static_cast<uint16_t>(codes[*at + 1] | codes[*at + 2] << 8);
      havePending_ = true;
      *at += 2;
    } else if (code == kHelpHighlight) {
      Highlight();
    } else if (code == kHelpPageBreak) {
      pages_.emplace_back();
      pages_.back().lines.emplace_back();
      // ref_ indexes the refs of one page, so it cannot stay open on the next.
      ref_ = -1;
    } else if (code == kHelpLineEnd) {
      Page().lines.emplace_back();
    } else {
      Page().lines.back().push_back(HelpCell{code, Style(), ref_});
    }
    ++*at;
  }

 private:
  HelpPage& Page() { return pages_.back(); }

  // The first 5 after a cross-reference number opens its text, the next one closes it.
  void Highlight() {
    if (ref_ >= 0) {
      ref_ = -1;
      return;
    }
    if (!havePending_) return;
    havePending_ = false;
    HelpPage& page = Page();
    page.refs.push_back(HelpRef{pendingTarget_, static_cast<int>(page.lines.size()) - 1,
                                static_cast<int>(page.lines.back().size())});
    ref_ = static_cast<int>(page.refs.size()) - 1;
  }

  HelpStyle Style() const {
    if (ref_ >= 0) return HelpStyle::CrossRef;
    return static_cast<HelpStyle>(attribute_);
  }

  // Empty lines at the end go, except the line a cross-reference (one without text) starts on.
  static void TrimPage(HelpPage& page) {
    const size_t keep = page.refs.empty() ? 1 : static_cast<size_t>(page.refs.back().line) + 1;
    while (page.lines.size() > keep && page.lines.back().empty()) page.lines.pop_back();
  }

  std::vector<HelpPage> pages_;
  uint8_t attribute_ = 0;
  int ref_ = -1;
  uint16_t pendingTarget_ = 0;
  bool havePending_ = false;
};

}  // namespace

std::vector<HelpPage> LayOutHelpTopic(std::span<const uint8_t> codes) {
  Layout layout;
  size_t at = 0;
  while (at < codes.size()) layout.Code(codes, &at);
  return layout.Take();
}

}  // namespace kalmo::toolkit
