// The key decoder: terminal bytes to BIOS key codes and clicks, as one table per family,
// then sequences split over reads, the lone ESC, and input that must never break it.
#include "toolkit/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_seed.h"
#include "toolkit/console.h"
#include "toolkit/headless_backend.h"

namespace kalmo::toolkit {
namespace {

using namespace std::string_view_literals;

// Both the expected codes and the decoded ones go through here, so the tests compare plain strings
// and a mismatch prints the code itself. A BIOS key code has the scan code in its high byte and
// the character in its low byte: a typed "a" is "key 1E61", and a key without a character, such as
// Up, is "key 4800".
std::string KeyText(KeyCode key) {
  char text[16];
  std::snprintf(text, sizeof text, "key %04X", key);
  return text;
}

// Every click that is not a left one is labelled "right", so the decoder must turn presses of
// other buttons into no click at all. The column comes before the row, as in the mouse sequences:
// "click left 10,5" is column 10, row 5.
std::string ClickText(const InputEvent& click) {
  char text[40];
  std::snprintf(text, sizeof text, "click %s %d,%d", click.IsLeftClick() ? "left" : "right", click.column, click.row);
  return text;
}

// Everything the bytes decode to, read by read as a terminal would deliver them when no
// further byte follows (so the lone-ESC delay passes at the end).
std::vector<std::string> Events(std::string_view bytes, bool eraseIsDel = true) {
  // Bytes the decoder drops leave no entry here. The tables therefore prove that something was
  // dropped by listing only the events around it.
  std::vector<std::string> events;
  // The decoder takes this flag in through the context and hands it back in its result, so the
  // caller has to carry it from one call to the next.
  bool discarding = false;
  while (!bytes.empty()) {
    // The first try says that the delay has not passed, as for bytes that have just arrived. Only
    // if the decoder then wants more is it asked again with the delay passed. A single ESC thus
    // needs two calls, the second of which gives "key 011B", while a whole sequence needs one.
    DecodedInput input = DecodeInput(bytes, DecoderContext{false, eraseIsDel, discarding});
    if (input.kind == DecodedInput::Kind::NeedMore)
      input = DecodeInput(bytes, DecoderContext{true, eraseIsDel, discarding});
    discarding = input.discarding;
    // With used at 0 the loop would never end, and a count beyond the remaining bytes would make
    // remove_prefix undefined. Either one fails the calling test and ends the loop, with the
    // events so far still returned.
    if (input.used == 0 || input.used > bytes.size()) {
      ADD_FAILURE() << "decoder made no progress or overran";
      break;
    }
    if (input.kind == DecodedInput::Kind::Key) events.push_back(KeyText(input.event.key));
    if (input.kind == DecodedInput::Kind::Refused) events.push_back("refused");
    if (input.kind == DecodedInput::Kind::Click) events.push_back(ClickText(input.event));
    bytes.remove_prefix(input.used);
  }
  return events;
}

// Makes a byte string readable in a failure message: ESC becomes \e, other control bytes and
// everything from 0x7F up become \xNN. UTF-8 is shown byte by byte, so é reads \xC3\xA9. A
// backslash is not escaped, as the text is meant for reading and not for parsing back.
std::string Printable(std::string_view bytes) {
  std::string text;
  // Unsigned, because a byte such as 0xC3 held in a signed char would be negative: it would pass
  // for a control byte and print with its sign extended.
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      text += "\\e";
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      text += hex;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

// One key with the bytes the terminal sends for it and the one code it must give.
struct MeasuredKey {
  const char* name;
  // A view with an explicit length, made from sv literals, so that a NUL byte counts: "\x00"sv has
  // length 1, where a plain C string would be empty.
  std::string_view bytes;
  KeyCode code;
};

// What tmux sends for every key that has a BIOS code (extended keys on where the key needs
// them), with the mapping chosen for bytes that several keys share.
const MeasuredKey kMeasuredKeys[] = {
    {"Esc", "\x1b"sv, 0x011B},
    {"Enter", "\x0d"sv, 0x1C0D},
    {"Tab", "\x09"sv, 0x0F09},
    {"Shift-Tab", "\x1b[Z"sv, 0x0F00},
    {"Backspace", "\x7f"sv, 0x0E08},
    {"Ctrl-Backspace", "\x1b[127;5u"sv, 0x0E7F},
    {"Alt-Backspace", "\x1b\x7f"sv, 0x0E00},
    {"Space", " "sv, 0x3920},
    {"Ctrl-Space", "\x00"sv, 0x0300},  // same bytes as another key
    {"Del", "\x1b[3~"sv, 0x5300},
    {"Ins", "\x1b[2~"sv, 0x5200},
    {"Home", "\x1b[1~"sv, 0x4700},
    {"End", "\x1b[4~"sv, 0x4F00},
    {"PgUp", "\x1b[5~"sv, 0x4900},
    {"PgDn", "\x1b[6~"sv, 0x5100},
    {"Up", "\x1b[A"sv, 0x4800},
    {"Down", "\x1b[B"sv, 0x5000},
    {"Left", "\x1b[D"sv, 0x4B00},
    {"Right", "\x1b[C"sv, 0x4D00},
    {"Ctrl-Left", "\x1b[1;5D"sv, 0x7300},
    {"Ctrl-Right", "\x1b[1;5C"sv, 0x7400},
    {"Ctrl-Up", "\x1b[1;5A"sv, 0x8D00},
    {"Ctrl-Down", "\x1b[1;5B"sv, 0x9100},
    {"Ctrl-Home", "\x1b[1;5H"sv, 0x7700},
    {"Ctrl-End", "\x1b[1;5F"sv, 0x7500},
    {"Ctrl-PgUp", "\x1b[5;5~"sv, 0x8400},
    {"Ctrl-PgDn", "\x1b[6;5~"sv, 0x7600},
    {"Ctrl-Ins", "\x1b[2;5~"sv, 0x9200},
    {"Ctrl-Del", "\x1b[3;5~"sv, 0x9300},
    {"Shift-Up", "\x1b[1;2A"sv, 0x4800},
    {"Alt-Up", "\x1b[1;3A"sv, 0x9800},
    {"Alt-Home", "\x1b[1;3H"sv, 0x9700},
    {"Alt-PgDn", "\x1b[6;3~"sv, 0xA100},
    {"Ctrl-Tab", "\x1b[9;5u"sv, 0x9400},
    {"Alt-Tab", "\x1b\x09"sv, 0xA500},
    {"Alt-Esc", "\x1b\x1b"sv, 0x0100},
    {"Alt-Enter", "\x1b\x0d"sv, 0x1C00},
    {"Keypad-5", "5"sv, 0x0635},  // same bytes as another key
    {"Keypad-Enter", "\x0a"sv, 0x1C0A},  // same bytes as another key
    {"F1", "\x1bOP"sv, 0x3B00},
    {"F2", "\x1bOQ"sv, 0x3C00},
    {"F3", "\x1bOR"sv, 0x3D00},
    {"F4", "\x1bOS"sv, 0x3E00},
    {"F5", "\x1b[15~"sv, 0x3F00},
    {"F6", "\x1b[17~"sv, 0x4000},
    {"F7", "\x1b[18~"sv, 0x4100},
    {"F8", "\x1b[19~"sv, 0x4200},
    {"F9", "\x1b[20~"sv, 0x4300},
    {"F10", "\x1b[21~"sv, 0x4400},
    {"F11", "\x1b[23~"sv, 0x8500},
    {"F12", "\x1b[24~"sv, 0x8600},
    {"Shift-F1", "\x1b[1;2P"sv, 0x5400},
    {"Shift-F2", "\x1b[1;2Q"sv, 0x5500},
    {"Shift-F3", "\x1b[1;2R"sv, 0x5600},
    {"Shift-F4", "\x1b[1;2S"sv, 0x5700},
    {"Shift-F5", "\x1b[15;2~"sv, 0x5800},
    {"Shift-F6", "\x1b[17;2~"sv, 0x5900},
    {"Shift-F7", "\x1b[18;2~"sv, 0x5A00},
    {"Shift-F8", "\x1b[19;2~"sv, 0x5B00},
    {"Shift-F9", "\x1b[20;2~"sv, 0x5C00},
    {"Shift-F10", "\x1b[21;2~"sv, 0x5D00},
    {"Shift-F11", "\x1b[23;2~"sv, 0x8700},
    {"Shift-F12", "\x1b[24;2~"sv, 0x8800},
    {"Ctrl-F1", "\x1b[1;5P"sv, 0x5E00},
    {"Ctrl-F2", "\x1b[1;5Q"sv, 0x5F00},
    {"Ctrl-F3", "\x1b[1;5R"sv, 0x6000},
    {"Ctrl-F4", "\x1b[1;5S"sv, 0x6100},
    {"Ctrl-F5", "\x1b[15;5~"sv, 0x6200},
    {"Ctrl-F6", "\x1b[17;5~"sv, 0x6300},
    {"Ctrl-F7", "\x1b[18;5~"sv, 0x6400},
    {"Ctrl-F8", "\x1b[19;5~"sv, 0x6500},
    {"Ctrl-F9", "\x1b[20;5~"sv, 0x6600},
    {"Ctrl-F10", "\x1b[21;5~"sv, 0x6700},
    {"Ctrl-F11", "\x1b[23;5~"sv, 0x8900},
    {"Ctrl-F12", "\x1b[24;5~"sv, 0x8A00},
    {"Alt-F1", "\x1b[1;3P"sv, 0x6800},
    {"Alt-F2", "\x1b[1;3Q"sv, 0x6900},
    {"Alt-F3", "\x1b[1;3R"sv, 0x6A00},
    {"Alt-F4", "\x1b[1;3S"sv, 0x6B00},
    {"Alt-F5", "\x1b[15;3~"sv, 0x6C00},
    {"Alt-F6", "\x1b[17;3~"sv, 0x6D00},
    {"Alt-F7", "\x1b[18;3~"sv, 0x6E00},
    {"Alt-F8", "\x1b[19;3~"sv, 0x6F00},
    {"Alt-F9", "\x1b[20;3~"sv, 0x7000},
    {"Alt-F10", "\x1b[21;3~"sv, 0x7100},
    {"Alt-F11", "\x1b[23;3~"sv, 0x8B00},
    {"Alt-F12", "\x1b[24;3~"sv, 0x8C00},
    {"Alt-A", "\x1b""a"sv, 0x1E00},
    {"Alt-B", "\x1b""b"sv, 0x3000},
    {"Alt-C", "\x1b""c"sv, 0x2E00},
    {"Alt-D", "\x1b""d"sv, 0x2000},
    {"Alt-E", "\x1b""e"sv, 0x1200},
    {"Alt-F", "\x1b""f"sv, 0x2100},
    {"Alt-G", "\x1bg"sv, 0x2200},
    {"Alt-H", "\x1bh"sv, 0x2300},
    {"Alt-I", "\x1bi"sv, 0x1700},
    {"Alt-J", "\x1bj"sv, 0x2400},
    {"Alt-K", "\x1bk"sv, 0x2500},
    {"Alt-L", "\x1bl"sv, 0x2600},
    {"Alt-M", "\x1bm"sv, 0x3200},
    {"Alt-N", "\x1bn"sv, 0x3100},
    {"Alt-O", "\x1bo"sv, 0x1800},
    {"Alt-P", "\x1bp"sv, 0x1900},
    {"Alt-Q", "\x1bq"sv, 0x1000},
    {"Alt-R", "\x1br"sv, 0x1300},
    {"Alt-S", "\x1bs"sv, 0x1F00},
    {"Alt-T", "\x1bt"sv, 0x1400},
    {"Alt-U", "\x1bu"sv, 0x1600},
    {"Alt-V", "\x1bv"sv, 0x2F00},
    {"Alt-W", "\x1bw"sv, 0x1100},
    {"Alt-X", "\x1bx"sv, 0x2D00},
    {"Alt-Y", "\x1by"sv, 0x1500},
    {"Alt-Z", "\x1bz"sv, 0x2C00},
    {"Alt-1", "\x1b""1"sv, 0x7800},
    {"Alt-2", "\x1b""2"sv, 0x7900},
    {"Alt-3", "\x1b""3"sv, 0x7A00},
    {"Alt-4", "\x1b""4"sv, 0x7B00},
    {"Alt-5", "\x1b""5"sv, 0x7C00},
    {"Alt-6", "\x1b""6"sv, 0x7D00},
    {"Alt-7", "\x1b""7"sv, 0x7E00},
    {"Alt-8", "\x1b""8"sv, 0x7F00},
    {"Alt-9", "\x1b""9"sv, 0x8000},
    {"Alt-0", "\x1b""0"sv, 0x8100},
    {"Alt-Minus", "\x1b-"sv, 0x8200},
    {"Alt-Equals", "\x1b="sv, 0x8300},
    {"Ctrl-A", "\x01"sv, 0x1E01},
    {"Ctrl-B", "\x02"sv, 0x3002},
    {"Ctrl-C", "\x03"sv, 0x2E03},
    {"Ctrl-D", "\x04"sv, 0x2004},
    {"Ctrl-E", "\x05"sv, 0x1205},
    {"Ctrl-F", "\x06"sv, 0x2106},
    {"Ctrl-G", "\x07"sv, 0x2207},
    {"Ctrl-H", "\x08"sv, 0x0E7F},  // same bytes as another key
    {"Ctrl-I", "\x09"sv, 0x0F09},  // same bytes as another key
    {"Ctrl-J", "\x0a"sv, 0x1C0A},  // same bytes as another key
    {"Ctrl-K", "\x0b"sv, 0x250B},
    {"Ctrl-L", "\x0c"sv, 0x260C},
    {"Ctrl-M", "\x0d"sv, 0x1C0D},  // same bytes as another key
    {"Ctrl-N", "\x0e"sv, 0x310E},
    {"Ctrl-O", "\x0f"sv, 0x180F},
    {"Ctrl-P", "\x10"sv, 0x1910},
    {"Ctrl-Q", "\x11"sv, 0x1011},
    {"Ctrl-R", "\x12"sv, 0x1312},
    {"Ctrl-S", "\x13"sv, 0x1F13},
    {"Ctrl-T", "\x14"sv, 0x1414},
    {"Ctrl-U", "\x15"sv, 0x1615},
    {"Ctrl-V", "\x16"sv, 0x2F16},
    {"Ctrl-W", "\x17"sv, 0x1117},
    {"Ctrl-X", "\x18"sv, 0x2D18},
    {"Ctrl-Y", "\x19"sv, 0x1519},
    {"Ctrl-Z", "\x1a"sv, 0x2C1A},
    {"Ctrl-Enter", "\x1b[13;5u"sv, 0x1C0A},
    {"Ctrl-[", "\x1b"sv, 0x011B},  // same bytes as another key
    {"Ctrl-@", "\x00"sv, 0x0300},
    {"Ctrl-\\", "\x1c"sv, 0x2B1C},
    {"Ctrl-]", "\x1d"sv, 0x1B1D},
    {"Ctrl-^", "\x1e"sv, 0x071E},
    {"Ctrl-_", "\x1f"sv, 0x0C1F},
    {"Shift-Enter", "\x1b[13;2u"sv, 0x1C0D},
    {"Ctrl-Shift-A", "\x1b[65;6u"sv, 0x1E01},
};

// Each row is decoded by itself and must give exactly one event. Rows with the same bytes need the
// same code, since the decoder sees no difference between them: Tab and Ctrl-I both send 0x09 and
// both expect 0x0F09. The rows for 0x08 and 0x7F also rely on the default eraseIsDel of Events.
TEST(KeyDecoder, EveryMeasuredKeyGivesItsBiosCode) {
  for (const MeasuredKey& key : kMeasuredKeys)
    EXPECT_EQ(Events(key.bytes), std::vector<std::string>{KeyText(key.code)})
        << key.name << " " << Printable(key.bytes);
}

// One row may hold several sequences back to back. It then also checks that each takes exactly its
// own bytes, because a wrong count would spoil the events after it.
struct Case {
  const char* family;
  std::string_view bytes;
  // In the order of the bytes; a sequence that is consumed without effect has no entry.
  std::vector<std::string> events;
};

// The modifier number in a sequence is 1 plus the sum of Shift 1, Alt 2 and Ctrl 4. The rows fix
// which one wins when several are held: Alt before Ctrl, and Ctrl before Shift. So 1;6D (Shift and
// Ctrl) is Ctrl-Left, 0x7300; 1;7A (Alt and Ctrl) is Alt-Up, 0x9800; and 1;4P (Shift and Alt) is
// Alt-F1, 0x6800.
TEST(KeyDecoder, Families) {
  // Where a hex digit follows a \x escape, the literal must be split, as in "\x1b" "a": the
  // compiler would otherwise take the digit into the escape. For the X10 mouse rows, take 32 from
  // each byte: 0x20 0x2A 0x25 is button 0, column 42 - 32 = 10, row 37 - 32 = 5.
  const Case cases[] = {
      // SS3 forms (cursor-application mode, keypad application mode, old modifier form).
      {"ss3", "\x1bOA\x1bOD\x1bOH\x1bOF"sv, {"key 4800", "key 4B00", "key 4700", "key 4F00"}},
      {"ss3", "\x1bO5P\x1bO3S\x1bOM"sv, {"key 5E00", "key 6B00", "key 1C0D"}},
      {"ss3 keypad", "\x1bOp\x1bOu\x1bOk"sv, {"key 0B30", "key 0635", "key 0D2B"}},
      // xterm's own cursor forms and more modifiers.
      {"csi", "\x1b[H\x1b[F\x1b[1;6D\x1b[1;7A\x1b[1;4P"sv,
       {"key 4700", "key 4F00", "key 7300", "key 9800", "key 6800"}},
      {"csi", "\x1b[3;3~\x1b[2;3~\x1b[5;3~\x1b[1;3D\x1b[1;3C\x1b[1;3F"sv,
       {"key A300", "key A200", "key 9900", "key 9B00", "key 9D00", "key 9F00"}},
      {"csi keypad centre", "\x1b[E\x1b[1;5E"sv, {"key 4C00", "key 8F00"}},
      // linux console.
      {"linux", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"sv,
       {"key 3B00", "key 3C00", "key 3D00", "key 3E00", "key 3F00"}},
      {"linux shifted F", "\x1b[25~\x1b[34~\x1b[G"sv, {"key 5400", "key 5B00", "key 4C00"}},
      // rxvt.
      {"rxvt", "\x1b[7~\x1b[8~\x1b[11~\x1b[14~"sv, {"key 4700", "key 4F00", "key 3B00", "key 3E00"}},
      {"rxvt suffixes", "\x1b[7^\x1b[5^\x1b[2$\x1b[3@\x1b[23$\x1b[11^"sv,
       {"key 7700", "key 8400", "key 5200", "key 9300", "key 8700", "key 5E00"}},
      {"rxvt arrows", "\x1bOd\x1bOa\x1b[b\x1b[c"sv, {"key 7300", "key 8D00", "key 5000", "key 4D00"}},
      // CSI-u and xterm's modifyOtherKeys.
      {"csi-u", "\x1b[13;5u\x1b[127;5u\x1b[9;5u\x1b[9;2u"sv,
       {"key 1C0A", "key 0E7F", "key 9400", "key 0F00"}},
      {"csi-u letters", "\x1b[97;5u\x1b[65;6u\x1b[97;3u\x1b[97u\x1b[50;5u"sv,
       {"key 1E01", "key 1E01", "key 1E00", "key 1E61", "key 0300"}},
      {"csi-u no pc code", "\x1b[49;5u\x1b[97;9u"sv, {"key 1E00"}},
      {"csi-u character", "\x1b[233u\x1b[8364u"sv, {"key 0082", "refused"}},
      {"modifyOtherKeys", "\x1b[27;5;13~\x1b[27;5;9~\x1b[27;3;120~"sv,
       {"key 1C0A", "key 9400", "key 2D00"}},
      // ESC + key is Alt; ESC + a sequence is that key with Alt.
      {"alt", "\x1b" "A\x1b" "a\x1b-\x1b=\x1b" "7\x1b["sv,
       {"key 1E00", "key 1E00", "key 8200", "key 8300", "key 7E00", "key 1A00"}},
      {"alt sequence", "\x1b\x1b[A\x1b\x1bOP\x1b\x1b[6~"sv, {"key 9800", "key 6800", "key A100"}},
      {"alt without pc code", "\x1b!\x1b\x01" "a"sv, {"key 1E61"}},
      {"alt esc then key", "\x1b\x1bx"sv, {"key 0100", "key 2D78"}},
      // Control bytes.
      {"control", "\x00\x03\x0a\x0d\x1c\x7f"sv,
       {"key 0300", "key 2E03", "key 1C0A", "key 1C0D", "key 2B1C", "key 0E08"}},
      // Typed characters: ASCII, code page 437 letters and graphics; others refused (the
      // invalid-key sound), malformed UTF-8 dropped.
      {"ascii", "aZ5 ~"sv, {"key 1E61", "key 2C5A", "key 0635", "key 3920", "key 297E"}},
      {"utf-8", "\xC3\xA9\xE2\x96\x91\xE2\x94\x80\xCF\x80"sv,
       {"key 0082", "key 00B0", "key 00C4", "key 00E3"}},
      {"utf-8 without cp437", "\xE2\x82\xAC" "a\xF0\x9F\x98\x80" "b"sv,
       {"refused", "key 1E61", "refused", "key 3062"}},
      {"utf-8 control glyph", "\xE2\x98\xBA" "a"sv, {"refused", "key 1E61"}},
      {"utf-8 malformed", "\xC3" "a\x80\xC0\xAF\xED\xA0\x80" "b\xFF"sv, {"key 1E61", "key 3062"}},
      // SGR mouse: presses of left and right are clicks; the rest is consumed.
      {"sgr press", "\x1b[<0;10;5M\x1b[<0;10;5m\x1b[<2;20;7M\x1b[<2;20;7m"sv,
       {"click left 10,5", "click right 20,7"}},
      {"sgr with modifier", "\x1b[<16;1;1M"sv, {"click left 1,1"}},
      {"sgr ignored", "\x1b[<1;3;3M\x1b[<32;4;4M\x1b[<34;4;4M\x1b[<64;5;5M\x1b[<65;5;5M\x1b[<0;0;5M" "x"sv,
       {"key 2D78"}},
      {"sgr incomplete", "\x1b[<0;10M" "x"sv, {"key 2D78"}},
      // X10 mouse: button, column and row as bytes offset by 32.
      {"x10", "\x1b[M\x20\x2A\x25\x1b[M\x23\x2A\x25\x1b[M\x22\x21\x21"sv,
       {"click left 10,5", "click right 1,1"}},
      {"x10 ignored", "\x1b[M\x40\x2A\x25\x1b[M\x60\x2A\x25\x1b[M\x21\x2A\x25" "q"sv, {"key 1071"}},
      // Unknown sequences are consumed whole: no ESC and none of their bytes become text.
      {"unknown", "\x1b[200~" "a\x1b[201~\x1b[?1;2c\x1b[12;40X\x1b[1;5Y\x1bOz\x1b[>0;95;0c" "b"sv,
       {"key 1E61", "key 3062"}},
      {"unknown linux", "\x1b[[Z" "c"sv, {"key 2E63"}},
      {"control byte inside a sequence", "\x1b[1;\x03"sv, {"key 2E03"}},
      // The keypad in application mode: Enter is Enter, the digits and signs type themselves.
      {"keypad", "\x1bOM\x1bO5M\x1bOp\x1bOy\x1bOk\x1bOn"sv,
       {"key 1C0D", "key 1C0A", "key 0B30", "key 0A39", "key 0D2B", "key 342E"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Events(c.bytes), c.events) << c.family << ": " << Printable(c.bytes);
}

// The erase setting decides what 0x08 means. When the terminal erases with DEL, 0x08 is left free
// and stands for Ctrl-Backspace, 0x0E7F; otherwise it is Backspace itself, 0x0E08. 0x7F is
// Backspace under both settings, and ESC before 0x08 gives Alt-Backspace, 0x0E00.
TEST(KeyDecoder, BackspaceByteFollowsTheEraseCharacter) {
  EXPECT_EQ(Events("\x08"sv, true), std::vector<std::string>{"key 0E7F"});
  EXPECT_EQ(Events("\x08"sv, false), std::vector<std::string>{"key 0E08"});
  EXPECT_EQ(Events("\x7f"sv, false), std::vector<std::string>{"key 0E08"});
  EXPECT_EQ(Events("\x1b\x08"sv, true), std::vector<std::string>{"key 0E00"});
}

TEST(KeyDecoder, SequencesSplitOverReadsWaitForTheRest) {
  // The first flag is false: the lone-ESC delay has not passed, so more bytes may still come.
  const DecoderContext waiting{false, true};
  // One unfinished start per family: CSI, SS3, linux console, both mouse forms, Alt before a
  // sequence, and a UTF-8 character cut after its lead or middle byte, also with Alt.
  for (std::string_view start : {"\x1b"sv, "\x1b["sv, "\x1b[1;5"sv, "\x1bO"sv, "\x1b[["sv,
                                 "\x1b[<0;10;"sv, "\x1b[M\x20"sv, "\x1b\x1b"sv, "\x1b\x1b["sv,
                                 "\xE2\x96"sv, "\x1b\xC3"sv}) {
    DecodedInput input = DecodeInput(start, waiting);
    EXPECT_EQ(input.kind, DecodedInput::Kind::NeedMore) << Printable(start);
    // A decoder that asks for more must not take anything, because the caller decodes the same
    // start again once the next bytes are added.
    EXPECT_EQ(input.used, 0u) << Printable(start);
  }
  DecodedInput whole = DecodeInput("\x1b[1;5A" "b"sv, waiting);
  EXPECT_EQ(whole.kind, DecodedInput::Kind::Key);
  EXPECT_EQ(whole.event.key, 0x8D00);
  // ESC [ 1 ; 5 A is six bytes; the b behind it has to stay for the next call.
  EXPECT_EQ(whole.used, 6u);
}

TEST(KeyDecoder, LoneEscIsEscOnlyOnceTheDelayPassed) {
  // The same single byte is decoded twice, and only the delay flag differs.
  EXPECT_EQ(DecodeInput("\x1b"sv, DecoderContext{false, true}).kind, DecodedInput::Kind::NeedMore);
  DecodedInput esc = DecodeInput("\x1b"sv, DecoderContext{true, true});
  EXPECT_EQ(esc.kind, DecodedInput::Kind::Key);
  EXPECT_EQ(esc.event.key, kKeyEsc);
  EXPECT_EQ(esc.used, 1u);
  // After the delay, the start of a sequence that never finished is dropped, not typed.
  DecodedInput cut = DecodeInput("\x1b[1;5"sv, DecoderContext{true, true});
  EXPECT_EQ(cut.kind, DecodedInput::Kind::Invalid);
  // All five bytes of the cut start go at once; if only the ESC were taken, "[1;5" would be typed
  // as text.
  EXPECT_EQ(cut.used, 5u);
}

// A sequence longer than the decoder looks at is dropped whole, up to and with its final byte,
// however long, also when it arrives over many reads; the key after it is still a key.
TEST(KeyDecoder, OverlongSequencesAreDroppedWhole) {
  // Starts at 2 bytes and grows by 2 up to 40000; the closing "1m" makes 40002. Digits and
  // semicolons are parameters, so the m is the first byte that can end the sequence.
  std::string noise = "\x1b[";
  while (noise.size() < 40000) noise += "1;";
  noise += "1m";
  EXPECT_EQ(Events(noise + "x"), std::vector<std::string>{"key 2D78"});
  // The same rule for SS3: the hundred digits and the P are dropped, and y is a key again.
  EXPECT_EQ(Events("\x1bO" + std::string(100, '5') + "P" + "y"), std::vector<std::string>{"key 1579"});

  std::vector<std::string> events;
  bool discarding = false;
  // 40002 bytes make 78 full reads of 512 and a last one of 66, which holds the final m.
  for (size_t at = 0; at < noise.size(); at += 512) {
    std::string_view read = std::string_view(noise).substr(at, 512);
    while (!read.empty()) {
      // The delay never passes in this loop, so what is dropped here is dropped for its length and
      // not for being late.
      DecodedInput input = DecodeInput(read, DecoderContext{false, true, discarding});
      if (input.kind == DecodedInput::Kind::NeedMore) break;  // waits for the next read
      discarding = input.discarding;
      if (input.kind == DecodedInput::Kind::Key) events.push_back(KeyText(input.event.key));
    if (input.kind == DecodedInput::Kind::Refused) events.push_back("refused");
      read.remove_prefix(input.used);
    }
  }
  EXPECT_TRUE(events.empty()) << events.size() << " keys typed from the noise";
  // The m in the last read has to end the discarding, or the next key typed would be lost.
  EXPECT_FALSE(discarding);
}

// The rest of a sequence that came too late (after the lone-ESC delay) is not typed either.
TEST(KeyDecoder, TheLateRestOfASequenceIsDropped) {
  DecodedInput cut = DecodeInput("\x1b[1;5"sv, DecoderContext{true, true});
  ASSERT_EQ(cut.kind, DecodedInput::Kind::Invalid);
  // The flag tells the caller that the sequence is still open, although its start has been
  // dropped.
  EXPECT_TRUE(cut.discarding);
  DecodedInput rest = DecodeInput("A" "b"sv, DecoderContext{false, true, true});
  EXPECT_EQ(rest.kind, DecodedInput::Kind::Invalid);
  // Only the A, the final byte of the late rest, is swallowed; the b after it is left to be typed.
  EXPECT_EQ(rest.used, 1u);
  EXPECT_FALSE(rest.discarding);
  // An ESC met while discarding begins a new sequence instead of being dropped, so a rest that
  // never arrives does not cost the user the next key.
  DecodedInput key = DecodeInput("\x1b[A"sv, DecoderContext{false, true, true});
  EXPECT_EQ(key.event.key, kKeyUp);
}

TEST(KeyDecoder, AnyBytesDecodeWithProgressAndNoEscapeLeaksAsText) {
  // Made of bytes that matter to the sequence families, with ESC, [ and ; repeated so that they
  // come up more often: 3 of the 39 characters are ESC. A NUL cannot be added to this literal, as
  // the string would end there.
  const std::string alphabet = "\x1b\x1b\x1b[[O<;;;0123456789~$^@uMmAPZa\x7f\x08\x0d\x80\xC3\xE2\xF0\xA9";
  const uint32_t seed = kalmo::testing::TestSeed(1996);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  // The standard fixes the output of mt19937 for a seed, and the plain remainders below keep that,
  // whereas the library's distributions may differ from one implementation to another. A seed thus
  // gives the same bytes everywhere.
  std::mt19937 random(seed);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    // From 0 to 23 bytes; an empty string must simply give no events.
    int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) bytes.push_back(alphabet[random() % alphabet.size()]);
    // Events itself checks that the decoder makes progress and does not overrun. The check here is
    // for 0x1A1B, an ESC character on the scan code of the [ key, which would mean that a sequence
    // had leaked as typed input; the real Esc key is 0x011B.
    for (const std::string& event : Events(bytes))
      ASSERT_NE(event, KeyText(0x1A1B)) << Printable(bytes);
  }
}

// The same decoding seen from the far end, through a Console that reads from the backend.
TEST(HeadlessBackend, QueuedBytesArriveAsDecodedKeysAndClicks) {
  HeadlessBackend backend;
  // Holds two things that must give no event: the release of the right button, which ends in m,
  // and the cut sequence at the end.
  backend.QueueBytes("\x1b[A" "x\x1b[<2;3;4M\x1b[<2;3;4m\x1b[1;5"sv);
  backend.QueueBytes("\x1b"sv);
  Console console(backend, 25);
  EXPECT_EQ(console.ReadEvent().key, kKeyUp);
  EXPECT_EQ(console.ReadEvent().key, 0x2D78);
  const InputEvent click = console.ReadEvent();
  EXPECT_TRUE(click.IsRightClick());
  EXPECT_EQ(click.column, 3);
  EXPECT_EQ(click.row, 4);
  // The cut "\x1b[1;5" has vanished without an event, and the ESC queued after it arrives as a key
  // of its own.
  EXPECT_EQ(console.ReadEvent().key, kKeyEsc);
  // Dropped bytes must leave the queue too, not only those that became events.
  EXPECT_EQ(backend.PendingInput(), 0u);
}

}  // namespace
}  // namespace kalmo::toolkit
