// The internal hex viewer.
#include "inspect/hex_viewer.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frame/key_input.h"
#include "inspect/hex_dump.h"
#include "platform/dos_file.h"
#include "platform/text.h"
#include "toolkit/input_field.h"
#include "toolkit/window.h"

namespace kalmo {

namespace {

using toolkit::KeyCode;

constexpr std::string_view kKeyLine =
    "             [Cr]=address  [Esc]=Quit  PgUp/PgDn  Home/End   Up/Dn            ";
constexpr uint8_t kPromptAttr = 0x70;

// Run repeats one cycle: Draw reads and shows the file at offset_, a key moves offset_ without any
// check, and SettleHexOffset brings it back inside the file before the next Draw. The file and the
// help function are held by reference and must outlive the viewer.
class HexViewer {
 public:
  HexViewer(Ui& ui, platform::DosFile& file, const std::function<void()>& showHelp)
      : ui_(ui),
        file_(file),
        showHelp_(showHelp),
        window_(ui.console, Layout(ui)),
        dataRows_(ui.ScreenRows() - 1) {
    SizeBuffer();
    window_.OnReshape([this] {
      // dataRows_ comes first because both SizeBuffer and Draw work from it. With the old buffer,
      // the rows of a taller screen could start beyond its end.
      dataRows_ = ui_.ScreenRows() - 1;
      SizeBuffer();
      Draw();
    });
  }

  void Run() {
    // Nothing has been changed yet when the window fails to open, so there is no cursor shape to
    // put back.
    if (!window_.Open()) return;
    const toolkit::CursorShape shape = ui_.screen().Shape();
    ui_.screen().SetCursorShape(toolkit::CursorShape::Hidden);
    for (;;) {
      Draw();
      const KeyCode key = ReadEvent(ui_).key;  // a click moves nothing
      if (key == toolkit::kKeyEsc || key == toolkit::kKeyCtrlC) break;
      HandleKey(key);
      // Between HandleKey and this line offset_ may be negative or past the end: PgUp at 16 gives
      // -805, which becomes 0 here. ReadScreen casts it to an unsigned number, so it must be
      // settled before the next Draw.
      offset_ = SettleHexOffset(offset_, FileSize());
      // Keys that piled up in the meantime are dropped, so the view stops soon after a held key is
      // released.
      ui_.console.DrainKeys();
    }
    ui_.screen().SetCursorShape(shape);
    window_.Close();
  }

 private:
  static toolkit::WindowLayout Layout(Ui& ui) {
    toolkit::WindowLayout layout =
        toolkit::WindowLayout::Outer(1, 1, 80, ui.ScreenRows(), toolkit::FrameStyle::None);
    const uint8_t colour = ui.Colour(Colour::EditScreen);
    layout.Colours(colour, colour).BottomFromEnd(0);
    layout.mayExplode = false;
    return layout;
  }

  // One screen needs dataRows_ rows; the 821 bytes of a page are read at the least.
  void SizeBuffer() { buffer_.resize(static_cast<size_t>(std::max(kHexPageBytes, dataRows_ * kHexRowBytes))); }

  // A size that cannot be read counts as 0, and SettleHexOffset then takes the view back to the
  // start.
  int64_t FileSize() const {
    uint32_t size = 0;
    return file_.Size(&size) == platform::kDosOk ? size : 0;
  }

  // Reads what the screen shows: as much as could be read (nothing when the read fails at once).
  size_t ReadScreen() {
    uint32_t got = 0;
    if (file_.Seek(static_cast<uint32_t>(offset_)) != platform::kDosOk) return 0;
    file_.Read(buffer_.data(), static_cast<uint32_t>(buffer_.size()), &got);  // *got: what came
    return got;
  }

  void Draw() {
    const size_t got = ReadScreen();
    for (int row = 0; row < dataRows_; ++row) {
      // The first row is drawn in any case; a waiting key skips the remaining ones, since Run
      // draws again once that key is handled. The key line below is still written.
      if (row > 0 && ui_.console.KeyWaiting()) break;
      const size_t start = static_cast<size_t>(row) * kHexRowBytes;
      // With 40 bytes read, rows 0 and 1 get 16 bytes, row 2 gets 8, and row 3 (start 48) gets
      // none and comes out blank, which wipes what stood there before.
      const size_t count = start < got ? std::min<size_t>(got - start, kHexRowBytes) : 0;
      window_.WriteAt(1, row + 1,
                      HexRow(offset_ + static_cast<int64_t>(start), std::span(buffer_).subspan(start, count)));
    }
    window_.WriteAt(1, ui_.ScreenRows(), platform::PadRight(kKeyLine, 80), ui_.Colour(Colour::StatusLine));
  }

  void HandleKey(KeyCode key) {
    switch (key) {
      case toolkit::kKeyHome: offset_ = 0; break;
      case toolkit::kKeyUp: offset_ -= kHexRowBytes; break;
      case toolkit::kKeyDown: offset_ += kHexRowBytes; break;
      // 821 is no multiple of 16, so paging shifts the rows: PgDn from 0 makes the top row start
      // at 821, hexadecimal 335.
      case toolkit::kKeyPgUp: offset_ -= kHexPageBytes; break;
      case toolkit::kKeyPgDn: offset_ += kHexPageBytes; break;
      case toolkit::kKeyEnd: offset_ = HexEndOffset(FileSize(), dataRows_); break;
      case toolkit::kKeyEnter: AskAddress(); break;
      case toolkit::kKeyF1:
        if (showHelp_) showHelp_();
        break;
      default: break;
    }
  }

  // The prompt takes the place of the key line on the bottom row, and the next Draw brings that
  // line back. An answer that is not accepted or is no hexadecimal number leaves offset_ alone.
  void AskAddress() {
    window_.WriteAt(1, ui_.ScreenRows(), std::string(80, ' '), ui_.Colour(Colour::StatusLine));
    toolkit::InputFieldLayout field;
    field.column = 1;
    field.row = ui_.ScreenRows();
    field.prompt = "Enter new address >";
    field.promptAttr = kPromptAttr;
    field.fieldAttr = kPromptAttr;
    field.width = 8;
    // A leading "$" takes one of the 8 places, leaving seven digits.
    field.maxLength = 8;
    const toolkit::InputResult answer = toolkit::InputField(ui_.console, field).Run();
    if (!answer.accepted()) return;
    if (std::optional<int64_t> address = ParseHexAddress(answer.text)) {
      // An address past the end becomes the file size, which Run then settles: in a file of 100
      // bytes, FFFF gives 100, then 80, the start of the row before.
      offset_ = std::min(*address, FileSize());
    }
  }

  Ui& ui_;
  platform::DosFile& file_;
  const std::function<void()>& showHelp_;
  toolkit::Window window_;
  int dataRows_;
  std::vector<uint8_t> buffer_;
  int64_t offset_ = 0;
};

}  // namespace

// The viewer is a temporary that is gone at the end of its statement, so its reference to file is
// no longer in use when the file is closed.
void ViewBinary(Ui& ui, std::string_view path, const std::function<void()>& showHelp) {
  platform::DosFile file;
  if (file.Open(path, platform::OpenMode::Read) != platform::kDosOk) return;
  HexViewer(ui, file, showHelp).Run();
  file.Close();
}

}  // namespace kalmo
