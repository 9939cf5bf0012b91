// Fuzz targets of the bytes that reach the screen: ANSI/AVATAR screen files through the
// terminal emulator, text files through the text pager, terminal input through the key
// decoder, and GIF and JPEG headers through the picture information readers (all in memory).
#include <algorithm>
#include <iterator>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "inspect/cell_grid.h"
#include "inspect/terminal_emulator.h"
#include "pictures/picture_info.h"
#include "toolkit/headless_backend.h"
#include "toolkit/key_decoder.h"
#include "toolkit/text_pager.h"

namespace kalmo::fuzz {

namespace {

bool SameState(const TerminalState& a, const TerminalState& b) {
  return a.mode == b.mode && a.sequence == b.sequence && a.attr == b.attr &&
         a.ansiForeground == b.ansiForeground && a.bold == b.bold && a.inverse == b.inverse &&
         a.column == b.column &&
         a.row == b.row && a.savedColumn == b.savedColumn && a.savedRow == b.savedRow &&
         a.insertMode == b.insertMode && a.avatarLength == b.avatarLength && a.noSound == b.noSound;
}

void CheckEmulator(const TerminalEmulator& emulator, const CellGrid& grid) {
  const TerminalState& state = emulator.State();
  Require(grid.OutsideRequests() == 0, "the emulator asks nothing of the window outside it");
  Require(state.column >= 1 && state.column <= grid.Columns() && state.row >= 1 && state.row <= grid.Rows(),
          "the cursor stays inside the window");
  // The longest sequence is the AVATAR pattern repeat (Ctrl-V Ctrl-Y n, n bytes, the count);
  // the last one stays in the state until the next begins.
  Require(state.sequence.size() <= 3 + 255 + 1, "a sequence never grows past its bound");
}

// A window of the size the first two bytes choose; the screen once as one text and once in
// pieces, alternately as text and byte by byte, which must leave the same cells and state.
void FuzzEmulator(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const int columns = 1 + input.TakeByte() % 132;
  const int rows = 1 + input.TakeByte() % 160;  // kalmo shows screens on every row the terminal has
  const uint8_t pieceSeed = input.TakeByte();
  const std::string_view screen = input.Rest();
  const long bells = std::count(screen.begin(), screen.end(), '\x07');

  CellGrid whole(columns, rows);
  long rung = 0;
  TerminalEmulator asText(whole, [&rung] { ++rung; });
  asText.EmulateText(screen);
  CheckEmulator(asText, whole);
  Require(rung <= bells, "the bell rings at most once per bell byte");

  CellGrid pieces(columns, rows);
  TerminalEmulator inPieces(pieces, [] {});
  size_t at = 0;
  for (size_t n = 0; at < screen.size(); ++n) {
    const size_t length = 1 + (pieceSeed + n * 7) % 23;
    const std::string_view piece = screen.substr(at, length);
    if (n % 2 == 0) {
      inPieces.EmulateText(piece);
    } else {
      for (char c : piece) inPieces.EmulateByte(static_cast<uint8_t>(c));
    }
    at += piece.size();
  }
  CheckEmulator(inPieces, pieces);
  Require(std::ranges::equal(whole.Cells(), pieces.Cells()), "pieces leave the cells one text leaves");
  Require(SameState(asText.State(), inPieces.State()), "pieces leave the state one text leaves");
}

// A text file in the pager on a screen of the rows the first byte chooses, then the keys the
// next bytes choose (the count first): moves, searches for what is typed, the next place. The
// view stays inside the text whatever it holds.
void FuzzTextPager(const uint8_t* data, size_t size) {
  static const toolkit::KeyCode kKeys[] = {
      toolkit::kKeyUp,   toolkit::kKeyDown, toolkit::kKeyPgUp, toolkit::kKeyPgDn, toolkit::kKeyHome,
      toolkit::kKeyEnd,  toolkit::kKeyLeft, toolkit::kKeyRight, toolkit::kKeyEnter, toolkit::kKeyEsc,
      toolkit::KeyForCharacter('/'), toolkit::KeyForCharacter('n'), 0x4100 /* F7 */, toolkit::kKeyBackspace};
  FuzzInput input(data, size);
  const int rows = 25 + input.TakeByte() % 40;
  const std::string_view keys = input.Take(input.TakeByte() % 64);
  toolkit::HeadlessBackend backend(80, rows);
  toolkit::Console console(backend, rows);
  toolkit::TextPager pager(console, toolkit::TextPagerLayout{}, std::string(input.Rest()));
  Require(pager.Open(), "the pager opens on any text");
  for (char choice : keys) {
    const uint8_t k = static_cast<uint8_t>(choice);
    pager.HandleKey(k < std::size(kKeys) ? kKeys[k] : toolkit::KeyForCharacter(k));
    if (pager.Finished()) break;
    const int textRows = rows - 1;
    Require(pager.TopLine() >= 0 && pager.TopLine() <= std::max(0, pager.LineCount() - textRows),
            "the first line shown is a line of the text, the last screen full");
    Require(pager.LeftColumn() >= 0 && pager.LeftColumn() % 8 == 0, "the view moves sideways by tab stops");
  }
}

// The terminal backend's loop: decode what has arrived; what needs more bytes is decoded again
// once the lone-ESC delay has passed, as no more bytes come. The first byte chooses the erase
// character (bit 0) and the display code page (the rest).
void FuzzKeyDecoder(const uint8_t* data, size_t size) {
  static constexpr const char* kPages[] = {"437", "850", "852", "866", "737", "869"};
  FuzzInput input(data, size);
  const uint8_t choice = input.TakeByte();
  const bool eraseIsDel = (choice & 1) != 0;
  const toolkit::CodePage* page = toolkit::FindCodePage(kPages[(choice >> 1) % std::size(kPages)]);
  std::string_view pending = input.Rest();
  while (!pending.empty()) {
    toolkit::DecodedInput decoded =
        toolkit::DecodeInput(pending, {.escDelayPassed = false, .eraseIsDel = eraseIsDel, .codePage = page});
    if (decoded.kind == toolkit::DecodedInput::Kind::NeedMore) {
      Require(decoded.used == 0, "more bytes are asked for without using any");
      decoded = toolkit::DecodeInput(pending, {.escDelayPassed = true, .eraseIsDel = eraseIsDel, .codePage = page});
      Require(decoded.kind != toolkit::DecodedInput::Kind::NeedMore, "after the delay the bytes decode as they stand");
    }
    Require(decoded.used >= 1 && decoded.used <= pending.size(), "every result uses bytes that are there");
    if (decoded.kind == toolkit::DecodedInput::Kind::Click) {
      Require(decoded.event.IsClick() && decoded.event.column >= 1 && decoded.event.row >= 1, "a click names a cell");
    }
    pending.remove_prefix(decoded.used);
  }
}

// The picture templates come from the settings: a leading piece is the template.
void FuzzGifHeader(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const std::string_view pictureTemplate = input.Take(input.TakeByte() % 64);
  (void)GifHeaderInfo(input.Rest(), pictureTemplate);
  (void)GifHeaderInfo(input.Rest(), "");
}

void FuzzJpegHeader(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const std::string_view pictureTemplate = input.Take(input.TakeByte() % 64);
  (void)JpegHeaderInfo(input.Rest(), pictureTemplate);
  (void)JpegHeaderInfo(input.Rest(), "");
}

constexpr FuzzTarget kTargets[] = {
    {"gif_header", FuzzGifHeader},
    {"jpeg_header", FuzzJpegHeader},
    {"emulator", FuzzEmulator},
    {"text_pager", FuzzTextPager},
    {"key_decoder", FuzzKeyDecoder},
};

}  // namespace

std::span<const FuzzTarget> ScreenAndPictureTargets() { return kTargets; }

}  // namespace kalmo::fuzz
