// The text-line reader (bytes in, lines out) and the CR LF text writer with its sticky error.
#include "platform/line_reader.h"
#include "platform/text_writer.h"

#include <random>
#include <vector>

#include "tests/platform/platform_fixture.h"
#include "tests/support/test_seed.h"

namespace kalmo::platform {
namespace {

using Lines = std::vector<std::string>;

class LineReaderTest : public PlatformTest {
 protected:
  // Every line the reader yields for bytes, up to and including the read that hits the end.
  // The lines read as copies, as views and as views through a buffer of another size must be
  // the same.
  Lines ReadAll(std::string_view bytes) {
    Write("text.txt", bytes);
    Lines lines = ReadWith(LineReader(), false);
    EXPECT_EQ(ReadWith(LineReader(), true), lines) << "read as views";
    EXPECT_EQ(ReadWith(LineReader(61), true), lines) << "read as views through 61 bytes";
    // The splitter keeps whole lines: its lines cut as the reader cuts them must be the same.
    Lines split;
    LineSplitter splitter(bytes);
    std::string_view line;
    while (splitter.Next(&line)) {
      EXPECT_EQ(bytes.substr(splitter.Offset(), line.size()), line);
      split.emplace_back(line.substr(0, kMaxTextLine));
    }
    EXPECT_EQ(split, lines) << "split in memory";
    return lines;
  }

  Lines ReadWith(LineReader&& reader, bool asViews) {
    EXPECT_EQ(reader.Open("C:\\TEXT.TXT"), kDosOk);
    Lines lines;
    for (int guard = 0; guard < 100000 && !reader.AtEnd(); ++guard) {
      std::string line;
      std::string_view view;
      EXPECT_EQ(asViews ? reader.ReadLine(&view) : reader.ReadLine(&line), kDosOk);
      lines.push_back(asViews ? std::string(view) : line);
    }
    EXPECT_EQ(reader.Close(), kDosOk);
    return lines;
  }
};

TEST_F(LineReaderTest, SplitsLinesAtEveryKindOfLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const std::string x300(300, 'x');
  const Case cases[] = {
      {"CR LF", "A\r\nB\r\n", {"A", "B", ""}},
      {"no final line end", "A\r\nB", {"A", "B", ""}},
      {"empty file", "", {""}},
      {"lone CR", "A\rB\r", {"A", "B", ""}},
      {"lone LF", "A\nB\n", {"A", "B", ""}},
      {"mixed", "A\r\n\r\nB\n\rC", {"A", "", "B", "", "C", ""}},
      {"LF CR is two line ends", "A\n\rB", {"A", "", "B", ""}},
      {"final Ctrl-Z", "A\r\nB\r\n\x1A", {"A", "B", ""}},
      {"final Ctrl-Z after text", "A\r\nB\x1A", {"A", "B", ""}},
      {"only a Ctrl-Z", "\x1A", {""}},
      {"Ctrl-Z inside a line kept", "A\x1A" "B\r\n", {"A\x1A" "B", ""}},
      {"Ctrl-Z on a line of its own kept", "A\r\n\x1A\r\nB", {"A", "\x1A", "B", ""}},
      {"other control bytes kept", std::string("A\0B\tC\r\n", 7), {std::string("A\0B\tC", 5), ""}},
      {"300 characters kept as 255", x300 + "\r\nB", {std::string(255, 'x'), "B", ""}},
      {"Ctrl-Z after 255 characters", x300 + "\x1A", {std::string(255, 'x'), ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.name;
  }
}

TEST_F(LineReaderTest, LinesCrossTheBufferBoundary) {
  // 100-byte lines: line 82 runs from byte 8100 to 8199, across the end of the first fill.
  std::string bytes;
  Lines expected;
  for (int i = 0; i < 200; ++i) {
    std::string line = std::to_string(i) + std::string(98 - std::to_string(i).size(), '.');
    bytes += line + "\r\n";
    expected.push_back(line);
  }
  expected.push_back("");
  EXPECT_EQ(ReadAll(bytes), expected);
}

TEST_F(LineReaderTest, CrLfSplitByTheBufferIsOneLineEnd) {
  // The CR is the last byte of the first fill, its LF the first byte of the next.
  std::string bytes = std::string(kLineReaderBufferSize - 6, 'a') + "\r\nabc\r\nB";
  ASSERT_EQ(bytes[kLineReaderBufferSize - 1], '\r');
  EXPECT_EQ(ReadAll(bytes), (Lines{std::string(255, 'a'), "abc", "B", ""}));
}

TEST_F(LineReaderTest, CtrlZAtTheEndOfAFillInTheMiddleStays) {
  // The Ctrl-Z is byte 8191, the last byte of the first fill, but not the last of the file.
  std::string bytes = std::string(kLineReaderBufferSize - 3, '-') + "\r\n" + "\x1A" + "after\r\n";
  EXPECT_EQ(ReadAll(bytes), (Lines{std::string(255, '-'), "\x1A" "after", ""}));
}

// The lines of a whole file taken at once, one byte after the other: the rules without any
// buffer, to compare the buffered reader with.
Lines SplitWhole(std::string bytes) {
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  Lines lines;
  std::string current;
  auto endLine = [&] {
    lines.push_back(current.substr(0, kMaxTextLine));
    current.clear();
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      endLine();
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (bytes[i] == '\n') {
      endLine();
    } else {
      current += bytes[i];
    }
  }
  if (!current.empty()) endLine();
  lines.push_back("");
  return lines;
}

TEST_F(LineReaderTest, AnyBytesReadLikeTheWholeFile) {
  const uint32_t seed = kalmo::testing::TestSeed(1995);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  const char alphabet[] = {'a', 'b', '\r', '\n', '\x1A', '\0', '\xFF'};
  for (int round = 0; round < 150; ++round) {
    // Some files have long lines, some short ones; sizes cross one or more buffer fills.
    int lineEndOdds = 2 + static_cast<int>(random() % 400);
    size_t size = random() % (3 * kLineReaderBufferSize);
    std::string bytes;
    for (size_t i = 0; i < size; ++i) {
      bytes += random() % lineEndOdds == 0 ? alphabet[2 + random() % 5] : alphabet[random() % 2];
    }
    if (round % 3 == 0) bytes += '\x1A';
    ASSERT_EQ(ReadAll(bytes), SplitWhole(bytes)) << "round " << round << ", " << size << " bytes";
  }
}

TEST_F(LineReaderTest, ReportsOpenAndReadErrors) {
  LineReader reader;
  EXPECT_EQ(reader.Open("C:\\NONE.TXT"), kDosFileNotFound);
  std::string line;
  EXPECT_EQ(reader.ReadLine(&line), kDosInvalidHandle);
  Write("text.txt", "A\r\nB\r\n");
  ASSERT_EQ(reader.Open("C:\\TEXT.TXT"), kDosOk);
  InjectFault({.op = FileOp::Read, .pathContains = "text.txt", .error = kDosReadFault});
  EXPECT_EQ(reader.ReadLine(&line), kDosReadFault);
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(&line), kDosOk);  // the fault was for one read
  EXPECT_EQ(line, "A");
}

using TextWriterTest = PlatformTest;

TEST_F(TextWriterTest, WritesCrLfLines) {
  TextWriter writer;
  ASSERT_EQ(writer.Create("C:\\Out.Txt"), kDosOk);
  EXPECT_EQ(writer.WriteLine("A"), kDosOk);
  EXPECT_EQ(writer.Write("B"), kDosOk);
  EXPECT_EQ(writer.WriteLine("C"), kDosOk);
  EXPECT_EQ(writer.WriteLine(""), kDosOk);
  EXPECT_EQ(writer.Close(), kDosOk);
  EXPECT_EQ(Read("Out.Txt"), "A\r\nBC\r\n\r\n");

  ASSERT_EQ(writer.OpenAppend("C:\\OUT.TXT"), kDosOk);
  EXPECT_EQ(writer.WriteLine("D"), kDosOk);
  EXPECT_EQ(writer.Close(), kDosOk);
  EXPECT_EQ(Read("Out.Txt"), "A\r\nBC\r\n\r\nD\r\n");
  ASSERT_EQ(writer.OpenAppend("C:\\NEW.LOG"), kDosOk);  // a missing file is created
  EXPECT_EQ(writer.WriteLine("E"), kDosOk);
  EXPECT_EQ(writer.Close(), kDosOk);
  EXPECT_EQ(Read("NEW.LOG"), "E\r\n");
}

TEST_F(TextWriterTest, LargeOutputIsWrittenCompletely) {
  std::string expected;
  TextWriter writer;
  ASSERT_EQ(writer.Create("C:\\BIG.TXT"), kDosOk);
  for (int i = 0; i < 3000; ++i) {
    std::string line = "line " + std::to_string(i);
    ASSERT_EQ(writer.WriteLine(line), kDosOk);
    expected += line + "\r\n";
  }
  ASSERT_EQ(writer.Write(std::string(20000, 'w')), kDosOk);
  expected += std::string(20000, 'w');
  EXPECT_EQ(writer.Close(), kDosOk);
  EXPECT_EQ(Read("BIG.TXT"), expected);
}

TEST_F(TextWriterTest, DiskFullInTheMiddleSticks) {
  TextWriter writer;
  ASSERT_EQ(writer.Create("C:\\LIST.TXT"), kDosOk);
  InjectFault({.op = FileOp::Write, .pathContains = "LIST.TXT", .skip = 1, .times = -1,
               .error = kDosDiskFull});
  std::string line(98, '#');
  DosError result = kDosOk;
  int written = 0;
  for (; written < 1000 && result == kDosOk; ++written) result = writer.WriteLine(line);
  EXPECT_EQ(result, kDosDiskFull);
  EXPECT_LT(written, 1000);
  std::string onDisk = Read("LIST.TXT");
  EXPECT_GT(onDisk.size(), 0u);  // the first block went out
  ClearFaults();                 // the disk has room again, but the writer has given up
  EXPECT_EQ(writer.WriteLine("later"), kDosDiskFull);
  EXPECT_EQ(writer.Flush(), kDosDiskFull);
  EXPECT_EQ(writer.Close(), kDosDiskFull);
  EXPECT_EQ(writer.Error(), kDosDiskFull);
  EXPECT_EQ(Read("LIST.TXT"), onDisk);
  EXPECT_EQ(onDisk.find("later"), std::string::npos);
}

TEST_F(TextWriterTest, CreateErrorSticks) {
  TextWriter writer;
  EXPECT_EQ(writer.Create("C:\\NODIR\\LIST.TXT"), kDosPathNotFound);
  EXPECT_EQ(writer.WriteLine("x"), kDosPathNotFound);
  EXPECT_EQ(writer.Close(), kDosPathNotFound);
  EXPECT_FALSE(writer.IsOpen());
}

}  // namespace
}  // namespace kalmo::platform
