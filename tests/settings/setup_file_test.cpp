// KALMO.CTL: kalmo's loader, kalset's reader, the defaults, the writer and the checksum.
#include "settings/setup_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// --- Fixture files, built byte by byte without the writer. ---

std::string Word(uint16_t value) {
  // The low byte goes first: 405 is 0x0195 and becomes 0x95, 0x01. The braces make a string of
  // exactly two characters, zero bytes included; with parentheses the first value would be taken
  // as a repeat count.
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string Int32(int32_t value) {
  // The cast keeps the bit pattern, so the negative offset -20 used below becomes 0xFFFFFFEC and
  // is stored as EC FF FF FF, low word first.
  const auto bits = static_cast<uint32_t>(value);
  return Word(static_cast<uint16_t>(bits & 0xFFFF)) + Word(static_cast<uint16_t>(bits >> 16));
}

// A length-prefixed text in a field of capacity characters.
std::string LengthPrefixed(std::string_view text, size_t capacity) {
  // The field takes capacity + 1 bytes: the length, the text and zeros up to the end. The text
  // must fit the capacity, because replace would otherwise lengthen the field and shift whatever
  // follows it in the file.
  std::string field(capacity + 1, '\0');
  field[0] = static_cast<char>(text.size());
  field.replace(1, text.size(), text);
  return field;
}

// The parts add up to 47 bytes: 21 for the magic, 2 + 2 for version and record size, 4 + 4 for the
// offsets and 14 zeros. The default offsets follow from that: the key block starts at 47 + 2868 =
// 2915 and ends at 2915 + 394 = 3309. A caller who changes the record size must move both offsets
// too if the key block is to be found.
std::string Header(std::string_view magic = kSetupFileMagic, uint16_t version = 405,
                   uint16_t recordSize = 2868, int32_t keyBlock = 2915, int32_t keyEnd = 3309) {
  return LengthPrefixed(magic, 20) + Word(version) + Word(recordSize) + Int32(keyBlock) +
         Int32(keyEnd) + std::string(14, '\0');
}

std::string RecordBytes(const SetupRecord& record) {
  return std::string(record.bytes.begin(), record.bytes.end());
}

std::string TableBytes(const KeyDefinitionTable& table) {
  const KeyTableBytes stored = EncodeKeyTable(table);
  return std::string(stored.begin(), stored.end());
}

// The block has 394 bytes: 2 for the version, 26 for the title field and 366 for the table. The
// table thus begins 28 bytes into the block, at 2943 in a file with the default header.
std::string KeyBlock(const KeyDefinitionTable& table, uint16_t version = 2) {
  return Word(version) + LengthPrefixed(kKeyBlockTitle, 25) + TableBytes(table);
}

// SetDefaultSetup does not give every setting a value, as the read error test below shows, so it
// is run on a new record to keep old contents out.
SetupRecord Defaults() {
  SetupRecord record;
  SetDefaultSetup(&record);
  return record;
}

// A key table that differs from the built-in one in its first and last entries.
KeyDefinitionTable CustomTable() {
  // Changes at both ends tell where a loaded table came from: entry 0 shows that reading began,
  // entry 60 that it reached the end. A file cut between them yields a mix of this table and the
  // built-in one.
  KeyDefinitionTable table = DefaultKeyTable();
  table[0].secondKey = 0x5400;   // Shift-F1
  table[60].firstKey = 0x8500;   // F11
  return table;
}

std::string GoodFile(const SetupRecord& record, const KeyDefinitionTable& table) {
  return Header() + RecordBytes(record) + KeyBlock(table);
}

class SetupFileTest : public ::testing::Test {
 protected:
  // TearDown also runs when an ASSERT ends the test early, so a fault that was injected and not
  // yet cleared cannot reach the next test.
  void TearDown() override { platform::ClearFaults(); }
  std::string Path() const { return dir_ / "KALMO.CTL"; }
  void Put(const std::string& bytes) const { WriteFile(Path(), bytes); }
  // The names come in no fixed order. The callers expect exactly one, which also shows that a save
  // left no work file.
  std::vector<std::string> FilesInDirectory() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  TempDir dir_;
};

// The written file is compared with bytes put together by the helpers above, not only read back,
// because a mistake shared by writer and loader would survive a round trip. The loader and the
// forgiving reader must then both return the same record and table.
TEST_F(SetupFileTest, DefaultsWrittenAndReadBackByteForByte) {
  const SetupRecord record = Defaults();
  EXPECT_EQ(record.Text(Setting::PathToBbsFiles), "D:\\RA\\");
  EXPECT_EQ(record.Number(Setting::VideoMode), 3);
  EXPECT_EQ(record.GetColour(Colour::MenuSelectBar), 0x4F);
  EXPECT_EQ(record.Text(Setting::TotalListName), "");

  ASSERT_EQ(WriteSetupFile(Path(), record, DefaultKeyTable()), 0);
  const std::string file = ReadFile(Path());
  ASSERT_EQ(file.size(), 3309u);
  EXPECT_EQ(file, GoodFile(record, DefaultKeyTable()));
  EXPECT_EQ(FilesInDirectory(), std::vector<std::string>{"KALMO.CTL"});

  SetupRecord loaded;
  KeyDefinitionTable loadedTable{};
  ASSERT_TRUE(LoadSetupFile(Path(), false, &loaded, &loadedTable));
  EXPECT_EQ(loaded, record);
  EXPECT_EQ(loadedTable, DefaultKeyTable());

  SetupRecord read;
  KeyDefinitionTable readTable{};
  ReadSetupFile(Path(), &read, &readTable);
  EXPECT_EQ(read, record);
  EXPECT_EQ(readTable, DefaultKeyTable());

  EXPECT_EQ(SetupChecksum(record, DefaultKeyTable()), "EC2E26A1");
}

TEST(SetupChecksum, IsTheUninvertedCrcOverRecordThenTable) {
  SetupRecord zero;
  KeyDefinitionTable empty{};
  EXPECT_EQ(SetupChecksum(zero, empty), "18570F09");
  SetupRecord changed;
  changed.bytes[2867] = 1;  // the record's last byte counts
  EXPECT_NE(SetupChecksum(changed, empty), SetupChecksum(zero, empty));
  empty[60].secondKey = 1;  // and so does the table's
  EXPECT_NE(SetupChecksum(zero, empty), "18570F09");
}

// kalmo's loader on good, odd and broken files.
TEST_F(SetupFileTest, LoaderAcceptsWhatItCanUseAndRefusesTheRest) {
  const SetupRecord defaults = Defaults();
  const std::string record = RecordBytes(defaults);
  const std::string keys = KeyBlock(CustomTable());
  SetupRecord blankMissing = defaults;
  blankMissing.SetText(Setting::MissingFiles, "   ");
  blankMissing.SetText(Setting::NameOfSwapfile, "  ");
  SetupRecord oddColours = defaults;
  oddColours.SetColour(Colour::MenuSelectBar, 0x2A);
  oddColours.SetColour(Colour::MessageFrame, 0x3B);

  using Check = std::function<void(const SetupRecord&, const KeyDefinitionTable&)>;
  const Check customTable = [](const SetupRecord&, const KeyDefinitionTable& t) {
    EXPECT_EQ(t, CustomTable());
  };
  const Check builtInTable = [](const SetupRecord&, const KeyDefinitionTable& t) {
    EXPECT_EQ(t, DefaultKeyTable());
  };
  // Fields that a short record leaves zero get their stand-ins.
  const Check shortRecord = [&](const SetupRecord& r, const KeyDefinitionTable& t) {
    EXPECT_EQ(r.Text(Setting::MissingFiles), " (Non Existant)");
    EXPECT_EQ(r.Text(Setting::NameOfSwapfile), "KALMO.SWP");
    EXPECT_EQ(t, CustomTable());
  };
  const struct {
    const char* name;
    // Needed beside the bytes, because a missing file and an empty one both have none.
    bool exists;
    std::string bytes;
    bool monochrome;
    bool usable;
    Check check;
  } cases[] = {
      {"as written", true, Header() + record + keys, false, true,
       [&](const SetupRecord& r, const KeyDefinitionTable& t) {
         EXPECT_EQ(r, defaults);
         EXPECT_EQ(t, CustomTable());
       }},
      {"record size 100", true, Header(kSetupFileMagic, 405, 100, 147, 541) +
                                    record.substr(0, 100) + keys, false, true,
       [&](const SetupRecord& r, const KeyDefinitionTable& t) {
         // A record shorter than 2868 bytes is accepted. The file supplies the first 100 bytes,
         // and the key block follows at 47 + 100 = 147, where the header's offset has to lead the
         // loader.
         EXPECT_TRUE(std::equal(r.bytes.begin(), r.bytes.begin() + 100, defaults.bytes.begin()));
         SetupRecord expected;
         std::copy_n(defaults.bytes.begin(), 100, expected.bytes.begin());
         expected.SetText(Setting::MissingFiles, " (Non Existant)");
         expected.SetText(Setting::NameOfSwapfile, "KALMO.SWP");
         EXPECT_EQ(r, expected);  // everything else zero
         shortRecord(r, t);
       }},
      {"record size 3000", true, Header(kSetupFileMagic, 405, 3000, 3047, 3441) + record +
                                     std::string(132, '\xEE') + keys, false, true,
       [&](const SetupRecord& r, const KeyDefinitionTable& t) {
         // The 132 bytes beyond the known 2868 are stepped over, not taken, and the key table is
         // found through the offset in the header, 47 + 3000 = 3047.
         EXPECT_EQ(r, defaults);
         EXPECT_EQ(t, CustomTable());
       }},
      {"record size 0", true, Header(kSetupFileMagic, 405, 0, 47, 441) + keys, false, true,
       shortRecord},
      {"record size 65535", true, Header(kSetupFileMagic, 405, 65535) + record + keys, false,
       true, [&](const SetupRecord& r, const KeyDefinitionTable&) { EXPECT_EQ(r, defaults); }},
      {"blank texts", true, GoodFile(blankMissing, DefaultKeyTable()), false, true,
       [](const SetupRecord& r, const KeyDefinitionTable&) {
         EXPECT_EQ(r.Text(Setting::MissingFiles), " (Non Existant)");
         EXPECT_EQ(r.Text(Setting::NameOfSwapfile), "  ");  // only an empty one is replaced
       }},
      {"own colours", true, GoodFile(oddColours, DefaultKeyTable()), false, true,
       [](const SetupRecord& r, const KeyDefinitionTable&) {
         EXPECT_EQ(r.GetColour(Colour::MenuSelectBar), 0x2A);
         EXPECT_EQ(r.GetColour(Colour::MessageFrame), 0x3B);
       }},
      {"monochrome", true, GoodFile(oddColours, DefaultKeyTable()), true, true,
       [](const SetupRecord& r, const KeyDefinitionTable&) {
         EXPECT_EQ(r.GetColour(Colour::MenuSelectBar), 0x70);
         EXPECT_EQ(r.GetColour(Colour::MessageFrame), 0x7F);
         for (const ColourDescriptor& c : ColourDescriptors())
           EXPECT_EQ(r.GetColour(c.id), c.monochromeAttribute) << c.item;
       }},
      {"no key block", true, Header(kSetupFileMagic, 405, 2868, 0, 0) + record + keys, false,
       true, builtInTable},
      {"key table cut short", true, (Header() + record + keys).substr(0, 2943 + 100), false,
       true, [](const SetupRecord&, const KeyDefinitionTable& t) {
         // The cut leaves 100 bytes of the table: sixteen entries of six bytes and four bytes of
         // the seventeenth. The custom and built-in tables differ only in entries 0 and 60, so
         // just entry 0 shows the file's value.
         KeyDefinitionTable expected = DefaultKeyTable();
         expected[0] = CustomTable()[0];
         EXPECT_EQ(t, expected);  // the entries behind the cut stay built in
       }},
      {"missing", false, "", false, false, nullptr},
      {"empty", true, "", false, false, nullptr},
      {"short header", true, Header().substr(0, 30), false, false, nullptr},
      {"cut in the record", true, (Header() + record).substr(0, 1000), false, false, nullptr},
      {"wrong magic", true, Header("kalmo setup file") + record + keys, false, false, nullptr},
      {"magic too long", true, Header("Kalmo setup file!") + record + keys, false, false,
       nullptr},
      {"version 404", true, Header(kSetupFileMagic, 404) + record + keys, false, false, nullptr},
      {"headerless", true, record, false, false, nullptr},
      {"key block beyond the end", true, Header(kSetupFileMagic, 405, 2868, 5000, 5394) + record +
                                             keys, false, false, nullptr},
      {"key block offset negative", true, Header(kSetupFileMagic, 405, 2868, -20, 374) + record +
                                              keys, false, false, nullptr},
      {"key block header cut", true, (Header() + record + keys).substr(0, 2915 + 10), false,
       false, nullptr},
      {"key block version 1", true, Header() + record + KeyBlock(CustomTable(), 1), false, false,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file of the previous case must be gone, or the missing case would find it.
    std::filesystem::remove(Path());
    if (c.exists) Put(c.bytes);
    SetupRecord loaded;
    // The record starts full of a pattern, so that bytes the file does not supply come out zero
    // only if the loader clears them itself.
    loaded.bytes.fill(0x55);
    KeyDefinitionTable table{};
    EXPECT_EQ(LoadSetupFile(Path(), c.monochrome, &loaded, &table), c.usable);
    if (c.check) c.check(loaded, table);
  }
}

// Why a refused file was refused, in the words kalmo writes on standard error.
TEST_F(SetupFileTest, ARefusalIsNamedWithItsReason) {
  // A blank record will do: the last case shows that it loads, so its contents are never the
  // reason for a refusal here.
  const std::string record = RecordBytes(SetupRecord{});
  const std::string keys = KeyBlock(DefaultKeyTable());
  const std::string path = Path();
  struct Case {
    std::string name;
    std::string bytes;  // "" for no file
    std::optional<platform::FaultRule> fault;
    // This text also decides the expected result: when it is empty the file must load, and the
    // problem left by that load must give an empty text too.
    std::string text;
  };
  const Case cases[] = {
      {"missing", "", std::nullopt,
       path + " does not exist: run kalset to make it, or set KALMO_HOME to the directory that holds it"},
      {"locked", Header() + record + keys, platform::FaultRule{.op = platform::FileOp::Open, .pathContains = "KALMO", .error = 5},
       path + " cannot be opened: 5 (access denied)"},
      {"unreadable", Header() + record + keys, platform::FaultRule{.op = platform::FileOp::Read, .pathContains = "KALMO", .error = 30},
       path + " cannot be read: 30 (read fault)"},
      {"short header", Header().substr(0, 30), std::nullopt, path + " is cut short: run kalset and save the settings again"},
      {"cut in the record", (Header() + record).substr(0, 1000), std::nullopt,
       path + " is cut short: run kalset and save the settings again"},
      {"no magic", "x", std::nullopt, path + " is not a kalmo settings file: run kalset to make a new one"},
      {"another version", Header(kSetupFileMagic, 404) + record + keys, std::nullopt,
       path + " is a settings file of version 404, not 405: run kalset to make a new one"},
      {"key block version 1", Header() + record + KeyBlock(DefaultKeyTable(), 1), std::nullopt,
       path + " has a damaged key table: run kalset and save the settings again"},
      {"usable", Header() + record + keys, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    if (!c.bytes.empty()) Put(c.bytes);
    platform::ClearFaults();
    if (c.fault) platform::InjectFault(*c.fault);
    SetupRecord loaded;
    KeyDefinitionTable table{};
    SetupFileProblem problem;
    EXPECT_EQ(LoadSetupFile(path, false, &loaded, &table, &problem), c.text.empty());
    EXPECT_EQ(SetupFileProblemText(path, problem), c.text);
  }
  platform::ClearFaults();
  // The problem is built by hand, as no file is needed. Its kind is CannotOpen, but the invalid
  // drive error turns the message to the drive letter, taken from the path, and to the variable
  // that maps it.
  SetupFileProblem unmapped{SetupFileProblem::Kind::CannotOpen, platform::kDosInvalidDrive};
  EXPECT_EQ(SetupFileProblemText("Q:\\KALMO\\KALMO.CTL", unmapped),
            "Q:\\KALMO\\KALMO.CTL: drive Q: is not mapped: set KALMO_DRIVE_Q to its directory");
}

// Any bytes at all: neither the loader nor the reader reads beyond what the file holds (the
// sanitizers watch), and the loader keeps its promises. Random bytes lack the magic text and
// are refused; a file cut short is taken exactly when its key block header is whole, with the
// table entries the file still holds and the built-in ones behind them; changed bytes of the
// record or the key table never make it refuse the file.
TEST_F(SetupFileTest, AnyBytesAreLoadedOrRefusedSafely) {
  // The seed goes into the trace of a failure, so that the same files can be made again.
  const uint32_t seed = kalmo::testing::TestSeed(405);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  const std::string good = GoodFile(Defaults(), CustomTable());
  const KeyTableBytes custom = EncodeKeyTable(CustomTable());
  const KeyTableBytes builtIn = EncodeKeyTable(DefaultKeyTable());
  // This is 2915 + 28 = 2943, the first byte of the table and the shortest length at which a cut
  // file still loads.
  constexpr size_t kTableAt = kKeyBlockOffset + kKeyBlockHeaderSize;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    std::string bytes;
    size_t cut = good.size();
    switch (round % 4) {
      case 0:
        bytes.resize(random() % 4000);
        for (char& c : bytes) c = static_cast<char>(random());
        break;
      case 1:
        cut = random() % good.size();
        bytes = good.substr(0, cut);
        break;
      case 2:  // bytes of the record or of the key table changed
        bytes = good;
        for (int n = 0; n < 20; ++n) {
          // Even n changes the record and odd n the table, ten writes each. The file header and
          // the 28 bytes in front of the table stay as they are, because damage there can make the
          // loader refuse the file.
          size_t at = kSetupFileHeaderSize + random() % kSetupRecordSize;
          if (n % 2 == 1) at = kTableAt + random() % kKeyDefinitionTableSize;
          bytes[at] = static_cast<char>(random());
        }
        break;
      case 3:  // key block offsets anywhere, before, inside and past the file
        // The loader's answer is not checked for these rounds, since a random offset may land
        // anywhere; they are there to show that the reads keep to the file.
        bytes = Header(kSetupFileMagic, 405, 2868, static_cast<int32_t>(random()),
                       static_cast<int32_t>(random())) +
                good.substr(kSetupFileHeaderSize);
        break;
    }
    Put(bytes);
    SetupRecord record;
    KeyDefinitionTable table{};
    const bool loaded = LoadSetupFile(Path(), false, &record, &table);
    if (round % 4 == 0) {
      EXPECT_FALSE(loaded);
    } else if (round % 4 == 2) {
      EXPECT_TRUE(loaded);
    } else if (round % 4 == 1) {
      EXPECT_EQ(loaded, cut >= kTableAt) << cut;
      if (loaded) {
        // A cut at 3000 leaves 57 table bytes: nine whole entries and three bytes of the tenth,
        // whose other three stay built in. That is why the tables are compared as bytes and not as
        // entries. A cut at exactly 2943 leaves none, and the whole table is the built-in one.
        const size_t fromFile = cut - kTableAt;
        const KeyTableBytes stored = EncodeKeyTable(table);
        EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + fromFile, custom.begin()));
        EXPECT_TRUE(std::equal(stored.begin() + fromFile, stored.end(), builtIn.begin() + fromFile));
      }
    }
    SetupRecord forgiven;
    KeyDefinitionTable forgivenTable = DefaultKeyTable();
    ReadSetupFile(Path(), &forgiven, &forgivenTable);  // never fails; must not crash either
  }
}

TEST_F(SetupFileTest, ReaderTakesOldHeaderlessFilesAndSavesThemInTheCurrentForm) {
  SetupRecord old = Defaults();
  old.SetText(Setting::TotalListName, "ALLFILES.TXT");
  for (const ReservedRange& range : ReservedRanges())
    std::fill_n(old.bytes.begin() + range.offset, range.size, 0xAA);
  // This is the bare record, without header or key block. LoadSetupFile refuses such a file, so
  // the load after the save below proves that WriteSetupFile has put it into the current form.
  Put(RecordBytes(old));

  SetupRecord read;
  KeyDefinitionTable table{};
  ReadSetupFile(Path(), &read, &table);
  EXPECT_EQ(read.Text(Setting::TotalListName), "ALLFILES.TXT");
  EXPECT_EQ(table, DefaultKeyTable());
  SetupRecord expected = old;  // the three ranges old files used otherwise are cleared
  for (size_t offset : {409, 765, 1041})
    for (const ReservedRange& range : ReservedRanges())
      if (range.offset == offset) std::fill_n(expected.bytes.begin() + offset, range.size, 0);
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read.bytes[680], 0xAA);  // carried through

  ASSERT_EQ(WriteSetupFile(Path(), read, table), 0);
  SetupRecord loaded;
  KeyDefinitionTable loadedTable{};
  ASSERT_TRUE(LoadSetupFile(Path(), false, &loaded, &loadedTable));
  EXPECT_EQ(loaded, read);
}

TEST_F(SetupFileTest, ReaderConvertsVersionOneKeyBlocks) {
  // An old block of 55 entries whose command numbers are 254 higher.
  KeyDefinitionTable oldTable = DefaultKeyTable();
  // Only the 55 entries that an old block holds are shifted. Entry 0 goes from command 1 to 255,
  // and the reader has to take the 254 off again.
  for (int i = 0; i < 55; ++i)
    oldTable[i].command = static_cast<uint16_t>(oldTable[i].command + 254);
  oldTable[0].secondKey = 0x5400;
  // KeyBlock writes all 61 entries, so its text is cut to 28 + 330 = 358 bytes, and the end offset
  // in the header becomes 2915 + 358 = 3273. Entries 55 to 60 are then expected from the built-in
  // table.
  const std::string block = KeyBlock(oldTable, 1).substr(0, 28 + 55 * 6);
  Put(Header(kSetupFileMagic, 405, 2868, 2915, 2915 + 28 + 55 * 6) +
      RecordBytes(Defaults()) + block);

  SetupRecord read;
  KeyDefinitionTable table{};
  ReadSetupFile(Path(), &read, &table);
  EXPECT_EQ(oldTable[0].command, 255);
  EXPECT_EQ(table[0], (KeyDefinition{kCmdOnLineHelp, 0x3B00, 0x5400}));
  KeyDefinitionTable expected = DefaultKeyTable();
  expected[0].secondKey = 0x5400;
  EXPECT_EQ(table, expected);

  ASSERT_EQ(WriteSetupFile(Path(), read, table), 0);
  const std::string saved = ReadFile(Path());
  ASSERT_EQ(saved.size(), 3309u);
  EXPECT_EQ(saved.substr(2915, 2), Word(2));
  KeyDefinitionTable loadedTable{};
  ASSERT_TRUE(LoadSetupFile(Path(), false, &read, &loadedTable));
  EXPECT_EQ(loadedTable, expected);
}

TEST_F(SetupFileTest, ReaderFallsBackToDefaultsAndForgivesTheRest) {
  SetupRecord mine = Defaults();
  mine.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
  mine.SetText(Setting::TotalListName, "ALLFILES.TXT");
  mine.SetNumber(Setting::VideoMode, 0);
  const std::string file = GoodFile(mine, CustomTable());

  SetupRecord read;
  KeyDefinitionTable table{};
  ReadSetupFile(dir_ / "NONE.CTL", &read, &table);  // missing: the factory settings
  EXPECT_EQ(read, Defaults());
  EXPECT_EQ(table, DefaultKeyTable());

  // Cutting at 47 exchanges the header alone and keeps the record and the key block. The loader
  // refuses this same version.
  Put(Header(kSetupFileMagic, 404) + file.substr(47));  // another version is accepted
  ReadSetupFile(Path(), &read, &table);
  EXPECT_EQ(read.Text(Setting::PathToBbsFiles), "C:\\BBS\\");
  EXPECT_EQ(read.Number(Setting::VideoMode), 3);  // 0 is not a mode
  EXPECT_EQ(table, CustomTable());

  Put(Header(kSetupFileMagic, 405, 2868, 9000, 9394) + file.substr(47, 2868));
  // The table still holds CustomTable from the read before, so the reader has to put the built-in
  // one there itself when it finds no key block.
  ReadSetupFile(Path(), &read, &table);  // key block beyond the end: nothing to read
  EXPECT_EQ(read.Text(Setting::PathToBbsFiles), "C:\\BBS\\");
  EXPECT_EQ(table, DefaultKeyTable());

  // A read error in the key block: the defaults go over the record as read, so settings
  // without a default survive.
  Put(file);
  // The fault must strike after the record has been taken in, so the 2 depends on how many reads
  // the reader makes before it comes to the key block.
  platform::InjectFault({platform::FileOp::Read, "KALMO.CTL", 2, 1, platform::kDosReadFault});
  ReadSetupFile(Path(), &read, &table);
  EXPECT_EQ(read.Text(Setting::PathToBbsFiles), "D:\\RA\\");
  EXPECT_EQ(read.Text(Setting::TotalListName), "ALLFILES.TXT");
  EXPECT_EQ(read.Number(Setting::VideoMode), 3);
}

TEST(SetupFileName, LastSlashSArgumentOrTheProgramDirectory) {
  const std::string longName(67, 'A');
  // The prefix counts in either case, but only at the start of an argument and with its colon. The
  // last match wins, and its name is put in upper case. An empty name falls back to the program
  // directory, where Kalmo.ctl keeps its spelling. Seventy letters are cut to the first 67.
  const struct {
    std::vector<std::string> args;
    std::string name;
  } cases[] = {
      {{}, "/opt/kalmo/Kalmo.ctl"},
      {{"/s:c:\\bbs\\my.ctl"}, "C:\\BBS\\MY.CTL"},
      {{"/S:FIRST.CTL", "x", "/S:second.ctl"}, "SECOND.CTL"},
      {{"/S:"}, "/opt/kalmo/Kalmo.ctl"},
      {{"-S:OTHER.CTL", "X/S:OTHER.CTL", "/SOTHER"}, "/opt/kalmo/Kalmo.ctl"},
      {{"/S:" + std::string(70, 'a')}, longName},  // cut to 67
  };
  for (const auto& c : cases) EXPECT_EQ(SetupFileNameFromArgs(c.args, "/opt/kalmo/"), c.name);
}

// A save that fails at any step leaves the old file as it was and no work file behind.
// A FIFO or a device in place of KALMO.CTL is refused at once: kalmo reports the settings as
// unusable, kalset starts from the defaults. (In a child with a deadline: a blocking open would
// hang the test.)
TEST_F(SetupFileTest, FifoOrDeviceInPlaceOfTheFileIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0666), 0);
  // The relative target is resolved from the directory of the link, so it names the FIFO made
  // above. Opening a FIFO to read normally waits for a writer, and /dev/zero has no end, so a
  // plain read of the whole file would never return.
  for (const char* target : {"fifo", "/dev/zero"}) {
    SCOPED_TRACE(target);
    std::remove(Path().c_str());
    ASSERT_EQ(symlink(target, Path().c_str()), 0);
    // The child reports through its exit status: 1 when the loader accepts the file, 2 when the
    // reader gives anything but the defaults, 0 when both do as they should.
    testing::ChildResult child = testing::RunInChild(
        [&] {
          SetupRecord record;
          KeyDefinitionTable table{};
          if (LoadSetupFile(Path(), false, &record, &table)) return 1;
          ReadSetupFile(Path(), &record, &table);
          return record == Defaults() ? 0 : 2;
        },
        std::chrono::seconds(5));
    EXPECT_TRUE(child.finished) << "the settings file was waited for";
    EXPECT_EQ(child.exitStatus, 0);
  }
}

// Saved again, the settings file keeps the spelling it has on disk.
TEST_F(SetupFileTest, SaveKeepsTheSpellingOnDisk) {
  // The name on disk is lower case while Path() asks for KALMO.CTL, so the save has to find the
  // file without regard to case. A second file beside it would show in the directory list.
  WriteFile(dir_ / "kalmo.ctl", "old");
  ASSERT_EQ(WriteSetupFile(Path(), Defaults(), DefaultKeyTable()), 0);
  EXPECT_EQ(FilesInDirectory(), std::vector<std::string>{"kalmo.ctl"});
  EXPECT_EQ(ReadFile(dir_ / "kalmo.ctl"), GoodFile(Defaults(), DefaultKeyTable()));
}

TEST_F(SetupFileTest, FailedSaveLeavesTheOldFileUntouched) {
  SetupRecord old = Defaults();
  old.SetText(Setting::TotalListName, "ALLFILES.TXT");
  ASSERT_EQ(WriteSetupFile(Path(), old, DefaultKeyTable()), 0);
  const std::string before = ReadFile(Path());
  SetupRecord changed = old;
  changed.SetText(Setting::TotalListName, "NEWLIST.TXT");

  using platform::FileOp;
  // For the writes, the third field of the rule places the failure: 1 strikes in the record, 3 in
  // the key table. This rests on the order and number of the writer's writes, so a writer that
  // splits them differently needs new numbers here. The last column repeats the rule's error as a
  // number: 39 disk full, 5 access denied, 29 write fault.
  const struct {
    const char* name;
    platform::FaultRule rule;
    platform::DosError error;
  } cases[] = {
      {"disk full in the record", {FileOp::Write, "", 1, 1, platform::kDosDiskFull}, 39},
      {"disk full in the key table", {FileOp::Write, "", 3, 1, platform::kDosDiskFull}, 39},
      {"cannot create", {FileOp::Create, "", 0, 1, platform::kDosAccessDenied}, 5},
      {"flush fails", {FileOp::Sync, "KALMO.CTL", 0, 1, platform::kDosWriteFault}, 29},
      {"close fails", {FileOp::Close, "KALMO.CTL", 0, 1, platform::kDosWriteFault}, 29},
      {"new file cannot take the name", {FileOp::Rename, "KALMO.CTL", 0, 1,
                                         platform::kDosAccessDenied}, 5},
  };
  // The old file is written once, before the loop, so each case relies on the one before it having
  // left that file whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::InjectFault(c.rule);
    EXPECT_EQ(WriteSetupFile(Path(), changed, DefaultKeyTable()), c.error);
    platform::ClearFaults();
    EXPECT_EQ(ReadFile(Path()), before);
    EXPECT_EQ(FilesInDirectory(), std::vector<std::string>{"KALMO.CTL"});
  }

  // Without a fault the same save succeeds, which shows that the failures came from the injected
  // rules and left nothing that blocks a later save.
  ASSERT_EQ(WriteSetupFile(Path(), changed, DefaultKeyTable()), 0);
  EXPECT_EQ(ReadFile(Path()), GoodFile(changed, DefaultKeyTable()));
  EXPECT_EQ(FilesInDirectory(), std::vector<std::string>{"KALMO.CTL"});
}

}  // namespace
}  // namespace kalmo
