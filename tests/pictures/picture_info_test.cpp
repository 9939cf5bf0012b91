// Picture sizes from real GIF and JPEG files made by an image tool, and from crafted headers
// for the edges of both readers.
#include "pictures/picture_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "platform/fault_injection.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// When KALMO_SOURCE_DIR is not set the path starts at ".", so the tests then find their images
// only when run from the top of the source tree.
std::string FixturePath(std::string_view name) {
  const char* source = std::getenv("KALMO_SOURCE_DIR");
  return std::string(source ? source : ".") + "/tests/inspect/data/" + std::string(name);
}

// A GIF screen descriptor: signature, width, height, flags.
std::string GifHeader(std::string_view signature, unsigned width, unsigned height, int flags) {
  // The signature goes in as given, whatever its length, so a case can pass a wrong or short one.
  // With six letters the header comes to 11 bytes, the flags being the last.
  std::string bytes(signature);
  // Both sizes are stored low byte first: 640 is 0x0280 and becomes 80 02. Only 16 bits of each
  // are kept, so 65535 is the largest size that can be written here.
  bytes += {static_cast<char>(width & 0xFF), static_cast<char>(width >> 8),
            static_cast<char>(height & 0xFF), static_cast<char>(height >> 8),
            static_cast<char>(flags)};
  return bytes;
}

// filler bytes, then FF C0, segment length 17, precision, height and width big-endian.
std::string JpegWithFrameAt(size_t markerOffset, unsigned width, unsigned height,
                            int precision = 8) {
  // The filler 0x11 holds no FF, so the marker written below is the only one a reader can find.
  std::string bytes(markerOffset, '\x11');
  // Ten bytes follow the filler: the marker, then length, precision, height and width (seven
  // bytes), then the component count. With the marker at 10 the seven bytes fill 12 to 18, which
  // is why 19 bytes are enough for a size.
  bytes += {'\xFF', '\xC0', 0, 17, static_cast<char>(precision),
            static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
            static_cast<char>(width >> 8), static_cast<char>(width & 0xFF), 3};
  return bytes;
}

// Empty templates select the built-in layouts, with a colour count for GIF only. The extension
// picks the template, so both are passed for every file.
TEST(PictureInfo, RealImagesWithDefaultTemplates) {
  struct Case {
    const char* file;
    const char* expected;
  } cases[] = {
      {"two87.gif", "(40x30,2)"},           // GIF87a, 2 colours
      {"sixteen89.gif", "(64x48,16)"},      // GIF89a, 16 colours
      {"full87.gif", "(97x61,256)"},        // GIF87a, 256 colours
      {"baseline.jpg", "(120x80)"},         // JFIF, baseline frame
      {"progressive.jpg", "No JPEG/JFIFF"}, // progressive frame marker only
  };
  for (const Case& c : cases)
    EXPECT_EQ(PictureInfo(FixturePath(c.file), "", ""), c.expected) << c.file;
}

// Placeholders are replaced wherever they stand and as often as they occur, and other text is
// kept, so a template without any comes back unchanged.
TEST(PictureInfo, RealImagesWithOwnTemplates) {
  EXPECT_EQ(GifInfo(FixturePath("sixteen89.gif"), "~W*~H ~P colours"), "64*48 16 colours");
  EXPECT_EQ(JpegInfo(FixturePath("baseline.jpg"), "[~H high, ~W wide]"), "[80 high, 120 wide]");
  EXPECT_EQ(GifInfo(FixturePath("full87.gif"), "picture"), "picture");
  EXPECT_EQ(JpegInfo(FixturePath("baseline.jpg"), "~W~W ~P"), "120120 ~P");  // JPEG: no ~P
}

// The colour count is 2 to the power of the low three flag bits plus one: 0xF7 ends in 7 and gives
// 256, 0x7B ends in 3 and gives 16, 0x00 gives 2. Fewer than 11 bytes give an empty text, while a
// full header with another signature gives the message. "GIF7" is padded with "zz" to reach 11
// bytes, so that it is judged by its signature and not by its length.
TEST(PictureInfo, GifHeaders) {
  struct Case {
    std::string header;
    std::string expected;
  } cases[] = {
      {GifHeader("GIF87a", 640, 480, 0xF7), "(640x480,256)"},
      {GifHeader("GIF89a", 65535, 65535, 0x00), "(65535x65535,2)"},
      {GifHeader("GIF8xx", 1, 1, 0x7B), "(1x1,16)"},  // only the low three flag bits count
      {GifHeader("GIF87a", 640, 480, 0xF7).substr(0, 10), ""},  // truncated
      {"", ""},
      {GifHeader("GIF7", 640, 480, 0xF7) + "zz", " No GIF picture"},
      {std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11), " No GIF picture"},
  };
  for (const Case& c : cases) EXPECT_EQ(GifHeaderInfo(c.header, ""), c.expected);
}

// Unlike the GIF reader, this one has no empty result: empty and cut-off headers give the same
// message as bytes without a frame. The cases come in pairs on either side of a limit: the frame
// bytes may start at 1980 at the latest, the precision may be 50 at most, and all seven bytes
// after the marker must be present.
TEST(PictureInfo, JpegHeaders) {
  const std::string none(kNoJpegPicture);
  struct Case {
    std::string header;
    std::string expected;
  } cases[] = {
      {JpegWithFrameAt(0, 640, 480), "(640x480)"},
      {JpegWithFrameAt(20, 65535, 65535), "(65535x65535)"},
      {JpegWithFrameAt(1978, 7, 9), "(7x9)"},  // frame bytes start at 1980: still read
      {JpegWithFrameAt(1979, 7, 9), none},     // they would start at 1981
      {JpegWithFrameAt(10, 7, 9, 50), "(7x9)"},
      {JpegWithFrameAt(10, 7, 9, 51), none},
      {JpegWithFrameAt(10, 7, 9).substr(0, 19), "(7x9)"},  // the seven frame bytes just fit
      {JpegWithFrameAt(10, 7, 9).substr(0, 18), none},     // the frame is cut off
      {std::string(30, '\x11') + "\xFF\xC0", none},  // marker at the very end of the bytes
      {std::string(30, '\x11') + "\xFF", none},      // only its first byte was read
      {std::string("\xFF\xD8\xFF\xC2\x00\x11\x08\x00\x50\x00\x78", 11), none},
      {"", none},
  };
  // The size tells the cases apart in a failure message, since the headers themselves are mostly
  // unprintable.
  for (const Case& c : cases)
    EXPECT_EQ(JpegHeaderInfo(c.header, ""), c.expected) << "size " << c.header.size();
}

TEST(PictureInfo, JpegMarkerBeyondTheBytesLookedAt) {
  // 2000 bytes are read: a frame found only later (say after a large thumbnail) is not seen.
  std::string far = JpegWithFrameAt(2500, 640, 480);
  // The header is passed whole here, so the limit must be kept by the header reader itself and not
  // just by the amount read from the file.
  EXPECT_EQ(JpegHeaderInfo(far, ""), kNoJpegPicture);
  TempDir dir;
  WriteFile(dir / "FAR.JPG", far);
  EXPECT_EQ(PictureInfo(dir / "FAR.JPG", "", ""), "No JPEG/JFIFF");
}

TEST(PictureInfo, ChoosesTheReaderByExtension) {
  TempDir dir;
  // The same JPEG bytes are stored under each extension, so a different result can come only from
  // the name.
  std::string jpeg = ReadFile(FixturePath("baseline.jpg"));
  WriteFile(dir / "PIC.GIF", jpeg);
  WriteFile(dir / "PIC.JPG", jpeg);
  WriteFile(dir / "pic2.jpg", jpeg);
  WriteFile(dir / "PIC.TXT", jpeg);
  WriteFile(dir / "SHORT.GIF", "GIF8");
  // PictureInfo strips the blanks at both ends of a result, whether message or filled-in template;
  // GifInfo and JpegInfo below keep them.
  EXPECT_EQ(PictureInfo(dir / "PIC.GIF", "", ""), "No GIF picture");
  EXPECT_EQ(PictureInfo(dir / "PIC.JPG", "", ""), "(120x80)");
  EXPECT_EQ(PictureInfo(dir / "pic2.jpg", "", ""), "(120x80)");
  EXPECT_EQ(PictureInfo(dir / "PIC.TXT", "", ""), "");
  EXPECT_EQ(PictureInfo(dir / "SHORT.GIF", "", ""), "");
  EXPECT_EQ(PictureInfo(dir / "GONE.GIF", "", ""), "");
  EXPECT_EQ(GifInfo(dir / "PIC.GIF", ""), " No GIF picture");  // leading blank kept here
  EXPECT_EQ(JpegInfo(dir / "GONE.JPG", ""), " No JPEG/JFIFF");
  EXPECT_EQ(PictureInfo(dir / "PIC.JPG", "", "  ~W by ~H  "), "120 by 80");
}

// The rule fails the first three opens and the fourth succeeds; with four failures the reader
// gives up and returns the same message as for a file without a frame.
TEST(PictureInfo, JpegOpenIsTriedFourTimes) {
  TempDir dir;
  WriteFile(dir / "BUSY.JPG", JpegWithFrameAt(4, 32, 16));
  platform::InjectFault({platform::FileOp::Open, "BUSY.JPG", 0, 3, platform::kDosAccessDenied});
  EXPECT_EQ(JpegInfo(dir / "BUSY.JPG", ""), "(32x16)");
  // Rules stay installed until cleared, and this test has no fixture to do it. One left over would
  // add its failures to the next count or reach into later tests.
  platform::ClearFaults();
  platform::InjectFault({platform::FileOp::Open, "BUSY.JPG", 0, 4, platform::kDosAccessDenied});
  EXPECT_EQ(JpegInfo(dir / "BUSY.JPG", ""), " No JPEG/JFIFF");
  platform::ClearFaults();
}

// No result is compared: the test passes when both readers get through all the bytes without a
// crash. The trace prints the seed, so that a failing run can be repeated.
TEST(PictureInfo, AnyBytesAreSafe) {
  const uint32_t seed = kalmo::testing::TestSeed(1995);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 2099, on both sides of the 2000 bytes the JPEG reader looks at.
    std::string bytes(random() % 2100, '\0');
    // About a quarter of the bytes are FF, so that beginnings of markers are frequent, also at the
    // end of the string.
    for (char& c : bytes) c = static_cast<char>(random() % 4 == 0 ? 0xFF : random() % 256);
    // Every second round gets a whole marker. The + 1 allows a place after the last byte, and
    // keeps the remainder defined when the string is empty.
    if (round % 2) bytes.insert(random() % (bytes.size() + 1), "\xFF\xC0");
    GifHeaderInfo(bytes, "~W~H~P");
    JpegHeaderInfo(bytes, "~W~H");
  }
}

TEST(PictureInfo, WindowLines) {
  TempDir dir;
  WriteFile(dir / "PIC.GIF", ReadFile(FixturePath("sixteen89.gif")));
  // The stamp function returns a fixed date, so the expected line does not depend on when the copy
  // was written.
  std::vector<std::string> lines =
      PictureWindowLines(dir.path(), "PIC.GIF", [](platform::DosStamp) { return "19-12-95"; });
  // The columns are 14, 12 and 14 wide with a one-byte divider between them, 42 in all, as long as
  // the last rule. 1153 is the size of the fixture in bytes and changes with that file.
  std::vector<std::string> expected = {
      " Name         \xB3 Date       \xB3 Size",
      std::string(14, '\xC4') + "\xC5" + std::string(12, '\xC4') + "\xC5" + std::string(14, '\xC4'),
      " PIC.GIF      \xB3 19-12-95   \xB3 1153",
      std::string(14, '\xC4') + "\xC1" + std::string(12, '\xC4') + "\xC1" + std::string(14, '\xC4'),
      " Resolution ",
      std::string(42, '\xC4'),
      " X = 64  Y=48  C=16",
  };
  EXPECT_EQ(lines, expected);

  // For a missing file the path and a message replace the whole table, and the "?" of the stamp
  // function appears nowhere.
  std::vector<std::string> missing =
      PictureWindowLines(dir.path(), "GONE.JPG", [](platform::DosStamp) { return "?"; });
  std::vector<std::string> expectedMissing = {"", " " + dir.path() + "GONE.JPG", "",
                                              " File does not exist ..."};
  EXPECT_EQ(missing, expectedMissing);
}

}  // namespace
}  // namespace kalmo
