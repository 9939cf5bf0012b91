// The key table: key and command names, lookups, the built-in bindings and the stored form.
#include "settings/key_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

#include "tests/support/test_seed.h"

namespace kalmo {
namespace {

std::string Hex(uint16_t code) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", code);
  return text;
}

TEST(KeyName, NamesKeysByCharacterThenScanCode) {
  const struct {
    uint16_t code;
    const char* name;
  } cases[] = {
      {0x0000, ""},            // no key
      {0x011B, "<Esc>"},       {0x2E03, "<^C>"},        {0x3920, "<Space>"},
      {0x2D00, "<AltX>"},      {0x1E61, "<a>"},         // the character decides
      {0x1E41, "<A>"},         {0x0E7F, "<^BkSp>"},     {0x00FF, "<#255>"},
      {0x0E08, "<BkSp>"},      {0x0F09, "<Tab>"},       {0x1C0A, "<^Enter>"},
      {0x1C0D, "<Enter>"},     {0x1F13, "<^S>"},        {0x0082, "<\x82>"},
      {0x0300, "<^@>"},        {0x0100, "<AltEsc>"},
      {0x2B00, "<Alt\\>"},     {0x5D00, "<ShF10>"},     {0x7200, "<^PrtSc>"},
      {0xA500, "<AltTab>"},    // last of the 166 names
      {0x4A00, "<>"},          {0xA400, "<>"},          {0xA600, "<>"},   // gaps
      {0xE800, "<>"},          {0xF000, "<>"},          {0xFF00, "<>"},
      {0xE900, "<ClkThree>"},  {0xED00, "<ClkBoth>"},   {0xEE00, "<ClkRight>"},
      {0xEF00, "<ClkLeft>"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << Hex(c.code);
}

TEST(CommandName, NamesTheSixtyOneCommandsOnly) {
  EXPECT_EQ(CommandName(kCmdOnLineHelp), "OnLine Help function");
  EXPECT_EQ(CommandName(kCmdTextMacro3), "Add text \"macro\" #3");
  EXPECT_EQ(CommandName(kCmdMoveTaggedToCursor), "Move taged files to cursor position");
  EXPECT_EQ(CommandName(kCmdImportFileIdDiz), "Import FILE_ID.DIZ");
  for (CommandId id : {0, 62, 255, int{kCmdAboutBox}})
    EXPECT_EQ(CommandName(id), "Unknown function") << id;
}

TEST(DefaultKeyTable, BindsEveryCommandOnceAndNoKeyTwice) {
  const KeyDefinitionTable& table = DefaultKeyTable();
  std::set<uint16_t> commands;
  std::set<uint16_t> keys;
  size_t boundKeys = 0;
  for (const KeyDefinition& entry : table) {
    commands.insert(entry.command);
    for (uint16_t key : {entry.firstKey, entry.secondKey}) {
      if (key == 0) continue;
      ++boundKeys;
      keys.insert(key);
    }
  }
  EXPECT_EQ(commands.size(), kKeyDefinitionCount);
  EXPECT_EQ(*commands.begin(), kFirstCommand);
  EXPECT_EQ(*commands.rbegin(), kLastCommand);
  EXPECT_EQ(keys.size(), boundKeys);
  // Table order is not command order.
  EXPECT_EQ(table[2], (KeyDefinition{kCmdFastExit, 0x2D00, 0}));
  EXPECT_EQ(table[3], (KeyDefinition{kCmdQuitEditing, 0x011B, 0x3D00}));
  EXPECT_EQ(table[60], (KeyDefinition{kCmdImportFileIdDiz, 0x6E00, 0}));
}

TEST(CommandKeyName, GivesTheFirstKeyOfTheFirstEntry) {
  KeyDefinitionTable table = DefaultKeyTable();
  EXPECT_EQ(CommandKeyName(table, kCmdQuitEditing), "<Esc>");  // not its second key <F3>
  EXPECT_EQ(CommandKeyName(table, kCmdCopyFiles), "<^C>");
  EXPECT_EQ(CommandKeyName(table, 0), "");
  EXPECT_EQ(CommandKeyName(table, 62), "");
  table[3].firstKey = 0;  // first key cleared: the second is still not used
  EXPECT_EQ(CommandKeyName(table, kCmdQuitEditing), "");
  table[0].command = kCmdQuitEditing;  // an earlier entry for the same command wins
  EXPECT_EQ(CommandKeyName(table, kCmdQuitEditing), "<F1>");
}

TEST(LookupCommand, FirstEntryInTableOrderWins) {
  KeyDefinitionTable table = DefaultKeyTable();
  EXPECT_EQ(LookupCommand(table, 0x3D00), kCmdQuitEditing);  // second key
  EXPECT_EQ(LookupCommand(table, 0x2D00), kCmdFastExit);
  EXPECT_EQ(LookupCommand(table, 0x4800), 0);                // Up is not bound
  EXPECT_EQ(LookupCommand(table, 0), 0);                     // free slots never match
  table[40].secondKey = 0x3B00;                              // F1 also on a later entry
  EXPECT_EQ(LookupCommand(table, 0x3B00), kCmdOnLineHelp);
  table[1].secondKey = 0x1E00;                               // Alt-A on an earlier entry
  EXPECT_EQ(LookupCommand(table, 0x1E00), kCmdSaveFilesBbs);
}

TEST(KeyInUse, LooksAtBothKeysOfEveryEntry) {
  const KeyDefinitionTable& table = DefaultKeyTable();
  EXPECT_TRUE(KeyInUse(table, 0x011B));
  EXPECT_TRUE(KeyInUse(table, 0x3D00));
  EXPECT_TRUE(KeyInUse(table, 0x6E00));  // last entry
  EXPECT_FALSE(KeyInUse(table, 0x4800));
  EXPECT_FALSE(KeyInUse(table, 0x2E63));  // plain c, not Ctrl-C or Alt-C
}

TEST(KeyTableBytes, StoresLittleEndianWordsAndOverlaysShortBlocks) {
  const KeyTableBytes stored = EncodeKeyTable(DefaultKeyTable());
  // Entry 4: command 3, Esc, F3.
  const uint8_t entry4[6] = {0x03, 0x00, 0x1B, 0x01, 0x00, 0x3D};
  EXPECT_TRUE(std::equal(entry4, entry4 + 6, stored.begin() + 18));

  KeyDefinitionTable decoded{};
  DecodeKeyTable(stored, &decoded);
  EXPECT_EQ(decoded, DefaultKeyTable());

  // Eight bytes: entry 1 whole and the command of entry 2; everything behind stays.
  const uint8_t shortBlock[8] = {0x09, 0x00, 0x34, 0x12, 0x00, 0x00, 0x2A, 0x00};
  KeyDefinitionTable overlaid = DefaultKeyTable();
  DecodeKeyTable(shortBlock, &overlaid);
  EXPECT_EQ(overlaid[0], (KeyDefinition{9, 0x1234, 0}));
  EXPECT_EQ(overlaid[1], (KeyDefinition{42, 0x3C00, 0}));
  EXPECT_TRUE(std::equal(overlaid.begin() + 2, overlaid.end(), DefaultKeyTable().begin() + 2));

  std::vector<uint8_t> tooLong(500, 0xFF);  // only the table's 366 bytes are taken
  DecodeKeyTable(tooLong, &overlaid);
  EXPECT_EQ(overlaid[60], (KeyDefinition{0xFFFF, 0xFFFF, 0xFFFF}));
}

// Any block of bytes, of any length: exactly its first bytes (at most the table's 366) land in
// the stored form, byte for byte, and the rest of the table keeps what it held.
TEST(KeyTableBytes, AnyBlockOverlaysExactlyItsBytes) {
  const uint32_t seed = kalmo::testing::TestSeed(366);
  SCOPED_TRACE(kalmo::testing::SeedNote(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 500; ++round) {
    std::vector<uint8_t> block(random() % 400);
    for (uint8_t& b : block) b = static_cast<uint8_t>(random());
    KeyDefinitionTable table = DefaultKeyTable();
    DecodeKeyTable(block, &table);
    const KeyTableBytes stored = EncodeKeyTable(table);
    const KeyTableBytes before = EncodeKeyTable(DefaultKeyTable());
    const size_t taken = std::min(block.size(), stored.size());
    ASSERT_TRUE(std::equal(block.begin(), block.begin() + taken, stored.begin())) << block.size();
    ASSERT_TRUE(std::equal(stored.begin() + taken, stored.end(), before.begin() + taken)) << block.size();
  }
}

}  // namespace
}  // namespace kalmo
