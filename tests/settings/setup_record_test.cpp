// The settings record: its field tables and the typed accessors.
#include "settings/setup_record.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kalmo {
namespace {

// Every byte of the record belongs to exactly one setting, colour or reserved range; texts
// are one length byte plus their capacity; labels and items are unique.
TEST(SetupRecordLayout, FieldsTileTheRecordExactly) {
  std::vector<std::string> owner(kSetupRecordSize);
  auto claim = [&](size_t offset, size_t size, const std::string& who) {
    ASSERT_LE(offset + size, kSetupRecordSize) << who;
    for (size_t i = offset; i < offset + size; ++i) {
      EXPECT_TRUE(owner[i].empty()) << who << " overlaps " << owner[i] << " at " << i;
      owner[i] = who;
    }
  };
  std::set<std::string_view> labels;
  for (const SettingDescriptor& field : SettingDescriptors()) {
    claim(field.offset, field.size, std::string(field.label));
    EXPECT_TRUE(labels.insert(field.label).second) << field.label;
    if (field.kind == FieldKind::Text) {
      EXPECT_EQ(field.size, field.capacity + 1) << field.label;
      EXPECT_LE(field.defaultText.size(), field.capacity) << field.label;
    } else {
      EXPECT_GE(field.defaultNumber, field.minimum) << field.label;
      EXPECT_LE(field.defaultNumber, field.maximum) << field.label;
    }
  }
  std::set<std::string_view> items;
  for (const ColourDescriptor& colour : ColourDescriptors()) {
    claim(colour.offset, 1, std::string(colour.item));
    EXPECT_TRUE(items.insert(colour.item).second) << colour.item;
    EXPECT_EQ(colour.item[0], ' ');
  }
  for (const ReservedRange& range : ReservedRanges())
    claim(range.offset, range.size, "reserved " + std::to_string(range.offset));
  for (size_t i = 0; i < kSetupRecordSize; ++i) EXPECT_FALSE(owner[i].empty()) << "byte " << i;
  EXPECT_EQ(SettingDescriptors().size(), kSettingCount);
  EXPECT_EQ(ColourDescriptors().size(), kColourCount);
}

TEST(SetupRecordText, ClampsDamagedLengthsAndCutsLongTexts) {
  SetupRecord record;
  // "Crap file #10" (13 bytes at 393) with a length byte of 200 and "Fast move between
  // drives" right behind it.
  record.bytes[393] = 200;
  for (int i = 1; i <= 12; ++i) record.bytes[393 + i] = static_cast<uint8_t>('A' + i - 1);
  record.bytes[406] = 1;
  EXPECT_EQ(record.Text(Setting::CrapFile10), "ABCDEFGHIJKL");

  record.SetText(Setting::DlCounterStyle, "[000000000000]");  // 14 characters, capacity 10
  EXPECT_EQ(record.Text(Setting::DlCounterStyle), "[000000000");
  record.SetText(Setting::DlCounterStyle, "[00]");
  EXPECT_EQ(record.Text(Setting::DlCounterStyle), "[00]");
  EXPECT_EQ(record.bytes[123], 4);
  EXPECT_EQ(record.bytes[128], 0);  // the longer text's rest is gone
  EXPECT_EQ(record.bytes[134], 0);  // the next field is untouched

  // A field that already holds the text keeps the bytes behind it.
  record.bytes[128] = 'x';
  record.SetText(Setting::DlCounterStyle, "[00]");
  EXPECT_EQ(record.bytes[128], 'x');

  // Texts are code page 437 bytes, kept as they are.
  record.SetText(Setting::Background, "\xB0\xB1\xB2 Kalmo \x81");
  EXPECT_EQ(record.Text(Setting::Background), "\xB0\xB1\xB2 Kalmo \x81");
}

TEST(SetupRecordNumbers, ReadAndWriteEachWidth) {
  SetupRecord record;
  record.SetNumber(Setting::ErrorDateHandling, -99);
  EXPECT_EQ(record.bytes[2681], 0x9D);
  EXPECT_EQ(record.bytes[2682], 0xFF);
  EXPECT_EQ(record.Number(Setting::ErrorDateHandling), -99);

  record.SetNumber(Setting::DaysForNewsList, 360);
  EXPECT_EQ(record.bytes[232], 0x68);
  EXPECT_EQ(record.bytes[233], 0x01);
  record.bytes[233] = 0xFF;  // a word is unsigned
  EXPECT_EQ(record.Number(Setting::DaysForNewsList), 0xFF68);

  record.SetNumber(Setting::IndentToColumn, 300);  // only the low byte fits
  EXPECT_EQ(record.Number(Setting::IndentToColumn), 44);

  record.bytes[999] = 7;  // any non-zero flag is Yes
  EXPECT_TRUE(record.Flag(Setting::DisplayFileInfo));
  record.SetFlag(Setting::DisplayFileInfo, false);
  EXPECT_EQ(record.bytes[999], 0);

  const SetupRecord before = record;
  record.SetNumber(Setting::PathToBbsFiles, 5);  // not a number: nothing happens
  record.SetText(Setting::VideoMode, "3");       // not a text: nothing happens
  EXPECT_EQ(record, before);
  EXPECT_EQ(record.Number(Setting::PathToBbsFiles), 0);
  EXPECT_EQ(record.Text(Setting::VideoMode), "");
}

TEST(SetupRecordColours, LiveAtTheirOwnOffsets) {
  SetupRecord record;
  record.SetColour(Colour::CursorLine, 0x2F);
  record.SetColour(Colour::Background, 0x17);
  EXPECT_EQ(record.bytes[1337], 0x2F);
  EXPECT_EQ(record.bytes[146], 0x17);
  EXPECT_EQ(record.GetColour(Colour::CursorLine), 0x2F);
  EXPECT_EQ(DescriptorOf(Colour::MenuSelectBar).item, " Menu Select bar");
  EXPECT_EQ(DescriptorOf(Setting::ItemsInTheAbove).label, "# items in the above");
}

}  // namespace
}  // namespace kalmo
