// The help viewer: topics page by page, cross-references with a way back, the index, zoom.
#include "toolkit/help_viewer.h"

#include <algorithm>
#include <string>

#include "toolkit/help_layout.h"
#include "toolkit/pick_list.h"

namespace kalmo::toolkit {

namespace {

// Shows one topic at a time in a window and handles the keys and clicks that move through it.
// RunHelpViewer builds a Viewer, Start loads the first topic and opens the window, and Run reads
// events until Esc or a right click. Load replaces the laid-out pages, while page_, top_ and
// selected_ say which part of them is seen; the handlers change these and then redraw the whole
// window with Draw. Follow saves the place it leaves in history_, and Back returns to it.
constexpr KeyCode kKeyAltF1 = 0x6800;
constexpr KeyCode kKeyAltZ = 0x2C00;
constexpr size_t kHistoryDepth = 64;   // the oldest places are forgotten beyond this
constexpr int kMargin = 1;             // blank columns before the text inside the frame
constexpr int kMinWindowWidth = 8;
constexpr Tone kNoTopicTone{880, 40};

// Where the viewer stood in a topic, to come back to it.
struct Place {
  uint16_t topic = 0;
  int page = 0;
  int top = 0;
  int selected = -1;
};

class Viewer {
 public:
  Viewer(Console& console, HelpContent& content, const HelpViewerLook& look)
      : console_(console), content_(content), look_(look), window_(console, Layout(look)) {}

  bool Start(uint16_t topic) {
    // Loading comes before opening the window, so an unknown topic fails with nothing shown.
    if (!Load(topic)) return false;
    if (!window_.Open()) return false;
    // Another height after the screen changed its rows: the text is drawn in it again.
    window_.OnReshape([this] { ShowResized(); });
    SelectFirstVisible();
    Draw();
    return true;
  }

  void Run() {
    for (;;) {
      const InputEvent event = console_.ReadEvent();
      if (event.IsEscape()) return;
      if (event.IsLeftClick()) {
        Click(event.column, event.row);
      } else {
        // Events other than keys carry kKeyNone, which ends in the default case and does nothing.
        HandleKey(event.key);
      }
    }
  }

 private:
  static WindowLayout Layout(const HelpViewerLook& look) {
    WindowLayout layout = WindowLayout::Outer(look.outer.left, look.outer.top, look.outer.right,
                                          look.outer.bottom, look.frame);
    layout.Colours(look.text, look.frameAttr).BottomFromEnd(look.bottomFromEnd);
    layout.texts = look.frameTexts;
    return layout;
  }

  bool Load(uint16_t topic) {
    std::vector<uint8_t> codes;
    // A failure returns before any member changes, so the topic on show stays intact; Follow
    // relies on this.
    if (!content_.TopicCodes(topic, &codes)) return false;
    topic_ = topic;
    pages_ = LayOutHelpTopic(codes);
    page_ = 0;
    top_ = 0;
    selected_ = -1;
    return true;
  }

  const HelpPage& Page() const { return pages_[static_cast<size_t>(page_)]; }
  int Lines() const { return static_cast<int>(Page().lines.size()); }
  int Height() const { return window_.Height(); }
  // With 30 lines in a window of 20 the last top is 10. The floor of 0 for short pages keeps the
  // range of every clamp valid.
  int LastTop() const { return std::max(0, Lines() - Height()); }

  void HandleKey(KeyCode key) {
    switch (key) {
      case kKeyUp: ScrollTo(top_ - 1); break;
      case kKeyDown: ScrollTo(top_ + 1); break;
      case kKeyPgDn: NextWindow(); break;
      case kKeyPgUp: PreviousWindow(); break;
      case kKeyHome: ShowPage(0); break;
      case kKeyEnd: ShowPage(static_cast<int>(pages_.size()) - 1); break;
      case kKeyTab:
      case kKeyRight: Select(+1); break;
      case kKeyShiftTab:
      case kKeyLeft: Select(-1); break;
      case kKeyEnter:
        if (selected_ >= 0) Follow(Page().refs[static_cast<size_t>(selected_)].target);
        break;
      case kKeyBackspace:
      case kKeyAltF1: Back(); break;
      case kKeyF1: ShowIndex(); break;
      case kKeyAltZ: Zoom(); break;
      default: break;
    }
  }

  void ScrollTo(int top) {
    const int clamped = std::clamp(top, 0, LastTop());
    if (clamped == top_) return;
    top_ = clamped;
    // The selection stays while its line is still in the window; otherwise it moves to the first
    // visible reference, or to none.
    if (!RefVisible(selected_)) SelectFirstVisible();
    Draw();
  }

  void NextWindow() {
    if (top_ < LastTop()) {
      // ScrollTo clamps, so the last step may be shorter: with 30 lines and a height of 20 the top
      // goes from 0 to 10, and the next PgDn turns the page.
      ScrollTo(top_ + Height());
    } else if (page_ + 1 < static_cast<int>(pages_.size())) {
      ShowPage(page_ + 1);
    }
  }

  void PreviousWindow() {
    if (top_ > 0) {
      ScrollTo(top_ - Height());
    } else if (page_ > 0) {
      // The previous page is entered at its top, not at its last window.
      ShowPage(page_ - 1);
    }
  }

  void ShowPage(int page) {
    page_ = page;
    top_ = 0;
    SelectFirstVisible();
    Draw();
  }

  // Only the line where the reference starts counts. Indexes out of range, -1 included, are simply
  // not visible, so callers need not check them first.
  bool RefVisible(int ref) const {
    if (ref < 0 || ref >= static_cast<int>(Page().refs.size())) return false;
    const int line = Page().refs[static_cast<size_t>(ref)].line;
    return line >= top_ && line < top_ + Height();
  }

  void SelectFirstVisible() {
    selected_ = -1;
    for (int i = 0; i < static_cast<int>(Page().refs.size()); ++i) {
      if (RefVisible(i)) {
        selected_ = i;
        return;
      }
    }
  }

  // The next or previous cross-reference of the page, round the end; scrolled into view.
  void Select(int step) {
    const int count = static_cast<int>(Page().refs.size());
    if (count == 0) return;
    // With nothing selected, a forward step takes the first reference and a backward step the
    // last. Adding count keeps the remainder from going negative: with 3 references, back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    selected_ = selected_ < 0 ? (step > 0 ? 0 : count - 1) : (selected_ + step + count) % count;
    const int line = Page().refs[static_cast<size_t>(selected_)].line;
    // Scrolls only when the line is outside the window; it then becomes the top line, or as near
    // to it as LastTop allows.
    if (line < top_ || line >= top_ + Height()) top_ = std::clamp(line, 0, LastTop());
    Draw();
  }

  // A click on a cross-reference follows it.
  void Click(int column, int row) {
    const Rect inside = window_.Inside();
    if (!inside.Contains(column, row)) return;
    const int line = top_ + row - inside.top;
    // A click in the blank margin gives a negative cell and is ignored below.
    const int cell = column - inside.left - kMargin;
    if (line >= Lines() || cell < 0) return;
    const std::vector<HelpCell>& cells = Page().lines[static_cast<size_t>(line)];
    if (cell >= static_cast<int>(cells.size()) || cells[static_cast<size_t>(cell)].ref < 0) return;
    selected_ = cells[static_cast<size_t>(cell)].ref;
    Follow(Page().refs[static_cast<size_t>(selected_)].target);
  }

  void Follow(uint16_t target) {
    // Taken before Load, which resets page, top and selection, but stored only after it succeeds,
    // so a missing target adds nothing to the history.
    const Place here{topic_, page_, top_, selected_};
    if (!Load(target)) {
      console_.Play({kNoTopicTone});
      return;
    }
    if (history_.size() == kHistoryDepth) history_.erase(history_.begin());
    history_.push_back(here);
    SelectFirstVisible();
    Draw();
  }

  void Back() {
    // A place whose topic no longer loads is dropped and the one before it is tried; with an empty
    // history nothing happens.
    while (!history_.empty()) {
      const Place place = history_.back();
      history_.pop_back();
      if (!Load(place.topic)) continue;
      // The page must be set before the top, because LastTop measures the current page. The saved
      // top is clamped since the window may have been zoomed in the meantime.
      page_ = std::clamp(place.page, 0, static_cast<int>(pages_.size()) - 1);
      top_ = std::clamp(place.top, 0, LastTop());
      selected_ = place.selected;
      if (!RefVisible(selected_)) SelectFirstVisible();
      Draw();
      return;
    }
  }

  // The index in a pick list over the viewer's window; Enter opens the topic under the bar.
  void ShowIndex() {
    const std::vector<HelpIndexEntry> entries = content_.Index();
    if (entries.empty()) {
      console_.Play({kNoTopicTone});
      return;
    }
    PickListLayout layout;
    layout.window = WindowLayout::Outer(window_.Outer().left, window_.Outer().top,
                                      window_.Outer().right, window_.Outer().bottom, look_.frame);
    layout.window.Colours(look_.text, look_.frameAttr);
    layout.window.texts = look_.frameTexts;
    layout.window.WithTitle(" Index ");
    layout.window.mayExplode = false;
    layout.count = static_cast<int>(entries.size());
    layout.columns = 1;
    layout.colours = PickListColours{look_.text, look_.selected, look_.text, look_.selected};
    // The lambda holds entries by reference; that works because entries outlives the list, which
    // runs within this function.
    layout.itemText = [&entries](int index) {
      return " " + entries[static_cast<size_t>(index)].name;
    };
    // The bar starts on the topic being shown; when several entries lead to it, the last one wins.
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].topic == topic_) layout.start = static_cast<int>(i);
    }
    PickList list(console_, std::move(layout));
    const PickResult result = list.Run();
    // Going through Follow puts the current place in the history, so Backspace also returns from a
    // topic chosen here.
    if (result.end == PickEnd::Chosen) Follow(entries[static_cast<size_t>(result.index)].topic);
  }

  void Zoom() {
    zoomed_ = !zoomed_;
    if (window_.Reshape(zoomed_ ? look_.zoomed : look_.outer)) ShowResized();
  }

  void ShowResized() {
    // A new height changes both LastTop and the set of visible references, so the top is corrected
    // first and the selection checked against it.
    top_ = std::clamp(top_, 0, LastTop());
    if (!RefVisible(selected_)) SelectFirstVisible();
    Draw();
  }

  uint8_t AttrOf(const HelpCell& cell) const {
    switch (cell.style) {
      case HelpStyle::Normal: break;
      case HelpStyle::Alternate1: return look_.alternate[0];
      case HelpStyle::Alternate2: return look_.alternate[1];
      case HelpStyle::Alternate3: return look_.alternate[2];
      // The comparison is by reference index, so every cell of the selected reference changes
      // colour, even where its text runs over several lines.
      case HelpStyle::CrossRef: return cell.ref == selected_ ? look_.selected : look_.crossRef;
    }
    return look_.text;
  }

  void DrawFrameTexts() {
    // Works on a copy, so the title and page number of earlier draws do not pile up in the look.
    std::vector<FrameText> texts = look_.frameTexts;
    const std::string name = content_.TopicName(topic_);
    if (!name.empty()) {
      // The topic's name comes from the help file: it shows in the display code page.
      texts.push_back(FrameText::Title(" " + name + " "));
      texts.back().glyphs = GlyphSet::Text;
    }
    if (pages_.size() > 1) {
      texts.push_back(FrameText::Make(FrameEdge::Top, FrameAlign::Right,
                                      " " + std::to_string(page_ + 1) + "/" +
                                          std::to_string(pages_.size()) + " "));
    }
    window_.SetTexts(std::move(texts));
    window_.DrawFrame();
  }

  void Draw() {
    DrawFrameTexts();
    Screen& screen = console_.screen();
    for (int row = 1; row <= Height(); ++row) {
      window_.ClearRow(row);
      // Window rows count from 1 and page lines from 0, so row 1 shows line top_. Rows past the
      // end of the page stay cleared.
      const int line = top_ + row - 1;
      if (line >= Lines()) continue;
      const std::vector<HelpCell>& cells = Page().lines[static_cast<size_t>(line)];
      // Lines too long for the window are cut, not wrapped: a width of 66 leaves room for 65
      // cells.
      const int room = std::max(0, window_.Width() - kMargin);
      const int shown = std::min(room, static_cast<int>(cells.size()));
      for (int i = 0; i < shown; ++i) {
        const HelpCell& cell = cells[static_cast<size_t>(i)];
        screen.Put(window_.ScreenColumn(kMargin + 1 + i), window_.ScreenRow(row), cell.ch,
                   AttrOf(cell));
      }
    }
  }

  Console& console_;
  HelpContent& content_;
  // Held by reference, so the caller's look must outlive the viewer.
  const HelpViewerLook& look_;
  Window window_;
  bool zoomed_ = false;
  uint16_t topic_ = 0;
  std::vector<HelpPage> pages_;
  int page_ = 0;
  int top_ = 0;
  int selected_ = -1;
  std::vector<Place> history_;
};

}  // namespace

Rect HelpWindowAt(int left, int top, int bottom, int fileWidth) {
  const int width = std::clamp(fileWidth, kMinWindowWidth, 80);
  // Moves the window left when it would pass column 80: left 7 with width 76 starts at column 5
  // and ends at 80.
  const int first = std::clamp(left, 1, 80 - width + 1);
  return Rect{first, top, first + width - 1, bottom};
}

bool RunHelpViewer(Console& console, HelpContent& content, uint16_t topic,
                   const HelpViewerLook& look) {
  Screen& screen = console.screen();
  // Read before the viewer starts, so that the shape set after Run is the caller's.
  const CursorShape shape = screen.Shape();
  Viewer viewer(console, content, look);
  if (!viewer.Start(topic)) return false;
  screen.SetCursorShape(CursorShape::Hidden);
  viewer.Run();
  screen.SetCursorShape(shape);
  return true;
}

}  // namespace kalmo::toolkit
