// The field tables of the settings record and the accessors that read and write fields
// through them.
#include "settings/setup_record.h"

#include <algorithm>

namespace kalmo {

namespace {

using S = Setting;

// Holds the layout of the settings record as constant tables and does the byte work for the
// record's accessors. The small builder functions turn one line of arguments into a full
// descriptor, and compile-time checks make sure that each row stands at the index of its enum
// value. The accessors rely on that: they index the table with the enum value, take offset, kind
// and capacity from the row, and then read or write the record's byte array in place. The tables
// never change at run time, so the only state that changes is the array inside each record.
constexpr SettingDescriptor TextField(Setting id, std::string_view label, uint16_t offset,
                                      uint8_t capacity) {
  // The size is one more than the capacity because the length byte comes first. A text of capacity
  // 40 at offset 0 therefore takes 41 bytes, and the next field starts at 41.
  return {id, label, offset, static_cast<uint16_t>(capacity + 1), FieldKind::Text, capacity,
          false, {}, 0, 0, 0};
}

// Passing a default text is what sets hasDefault; the shorter overload leaves it false and the
// default text empty.
constexpr SettingDescriptor TextField(Setting id, std::string_view label, uint16_t offset,
                                      uint8_t capacity, std::string_view defaultText) {
  return {id, label, offset, static_cast<uint16_t>(capacity + 1), FieldKind::Text, capacity,
          true, defaultText, 0, 0, 0};
}

constexpr SettingDescriptor FlagField(Setting id, std::string_view label, uint16_t offset,
                                      int32_t defaultValue) {
  // The limits 0 and 1 only describe the flag to users of the table; SetNumber stores whatever low
  // byte it is given.
  return {id, label, offset, 1, FieldKind::Flag, 0, true, {}, defaultValue, 0, 1};
}

constexpr SettingDescriptor NumberField(Setting id, std::string_view label, uint16_t offset,
                                        FieldKind kind, int32_t defaultValue, int32_t minimum,
                                        int32_t maximum) {
  // Every kind other than Byte gets two bytes here, so this builder is only for Byte, Word and
  // Int16. The Word at offset 232, for example, ends where the text at 234 begins.
  const uint16_t size = kind == FieldKind::Byte ? 1 : 2;
  return {id, label, offset, size, kind, 0, true, {}, defaultValue, minimum, maximum};
}

constexpr FieldKind kByte = FieldKind::Byte;
constexpr FieldKind kWord = FieldKind::Word;
constexpr FieldKind kInt16 = FieldKind::Int16;

// One row per setting, in enum order.
constexpr SettingDescriptor kSettings[] = {
    TextField(S::PathToBbsFiles, "Path to BBS files", 0, 40, "D:\\RA\\"),
    TextField(S::AdoptedFiles, "Adopted Files", 41, 40, "[00] Description Missing"),
    TextField(S::AdoptedGifFiles, "Adopted GIF Files", 82, 40, "[00]"),
    TextField(S::DlCounterStyle, "DL Counter style", 123, 10, "[00]"),
    NumberField(S::BbsSystem, "BBS System", 134, kByte, 0, 0, 9),
    FlagField(S::KeepBakFiles, "Keep *.bak files", 135, 1),
    TextField(S::TotalListName, "Total list name", 150, 40),
    TextField(S::NewsListName, "News list name", 191, 40),
    NumberField(S::DaysForNewsList, "Days for News list", 232, kWord, 30, 1, 360),
    TextField(S::TemporaryDir, "Temporary DIR", 234, 40),
    NumberField(S::EmptyLinesLast, "eMpty lines last", 275, kByte, 0, 0, 5),
    TextField(S::CrapFile1, "Crap file #1", 276, 12),
    TextField(S::CrapFile2, "Crap file #2", 289, 12),
    TextField(S::CrapFile3, "Crap file #3", 302, 12),
    TextField(S::CrapFile4, "Crap file #4", 315, 12),
    TextField(S::CrapFile5, "Crap file #5", 328, 12),
    TextField(S::CrapFile6, "Crap file #6", 341, 12),
    TextField(S::CrapFile7, "Crap file #7", 354, 12),
    TextField(S::CrapFile8, "Crap file #8", 367, 12),
    TextField(S::CrapFile9, "Crap file #9", 380, 12),
    TextField(S::CrapFile10, "Crap file #10", 393, 12),
    FlagField(S::FastMoveBetweenDrives, "Fast move between drives", 406, 0),
    FlagField(S::FullMaximusAreaNumbers, "fUll Maximus areanumbers", 407, 0),
    FlagField(S::StripChar255, "sTrip char #255", 408, 0),
    TextField(S::AreaOverviewAscii, "Area overview ASCII", 434, 40),
    TextField(S::ArchiveViewer, "Archive viewer", 475, 40),
    TextField(S::TextFileViewer, "Text file viewer", 516, 40),
    TextField(S::BinaryFileViewer, "Binary file viewer", 557, 40),
    TextField(S::AreasDirList, "Areas dir list", 598, 40),
    TextField(S::GifImageViewer, "GIF image viewer", 639, 40),
    TextField(S::Background, "Background", 721, 30),
    TextField(S::AreaOverviewAnsi, "Area overview ANSI", 958, 40),
    FlagField(S::DisplayFileInfo, "Display fileInfo", 999, 1),
    TextField(S::AreaHeaderCtlFile, "Area header ctl file", 1000, 40),
    TextField(S::MissingFiles, "Missing files", 1155, 16, "(Lost in Space)"),
    TextField(S::ZipUnpacker, "ZIP unpacker", 1172, 40),
    TextField(S::LzhUnpacker, "LZH/LZS/AR unpacker", 1213, 40),
    TextField(S::ArjUnpacker, "ARJ unpacker", 1254, 40),
    TextField(S::ArcUnpacker, "ARC/PAK unpacker", 1295, 40),
    NumberField(S::DateStyle, "Date Style", 1336, kByte, 1, 0, 3),
    TextField(S::NameOfSwapfile, "Name of Swapfile", 1338, 40, "KALMO.SWP"),
    TextField(S::CondensedListName, "Condensed list name", 1379, 40),
    FlagField(S::ExplodingWindows, "Exploding windows", 1421, 1),
    FlagField(S::NoiseWhenExplode, "Noise when explode", 1422, 0),
    FlagField(S::SwapWhenShelling, "Swap when shelling", 1423, 1),
    NumberField(S::ColumnsInAreaList, "Columns in area list", 1424, kByte, 2, 1, 3),
    NumberField(S::DelayWhenExplode, "delay When explode", 1425, kByte, 15, 1, 20),
    TextField(S::BestDownloadAscii, "Best download ASCII", 1426, 40),
    TextField(S::BestDownloadAnsi, "Best download ANSI", 1467, 40),
    FlagField(S::InAreaListWhenStart, "In arealist when start", 1508, 0),
    TextField(S::FreqPossibleMsg, "Freq possible msg", 1510, 46, "( Filerequest Possible )"),
    TextField(S::PasswordFreqMsg, "Password freq msg", 1557, 46,
              "(You need a password to freq these)"),
    NumberField(S::VideoMode, "Video mode", 1604, kByte, 3, 1, 3),
    TextField(S::HypUnpacker, "HYP unpacker", 1605, 40),
    NumberField(S::IndentToColumn, "Indent to Column", 1646, kByte, 32, 2, 77),
    NumberField(S::ItemsInTheAbove, "# items in the above", 1647, kByte, 50, 5, 50),
    TextField(S::External1, "External1", 1648, 61),
    TextField(S::External2, "External2", 1710, 61),
    TextField(S::External3, "External3", 1772, 61),
    TextField(S::External4, "External4", 1834, 61),
    TextField(S::External5, "External5", 1896, 61),
    FlagField(S::PauseAfterDosShell, "Pause after DOS shell", 1958, 1),
    TextField(S::NameOfLogfile, "Name of Logfile", 1959, 40, "KALMO.LOG"),
    TextField(S::AreaOverviewAvatar, "Area overview AVATAR", 2000, 40),
    TextField(S::BestDownloadAvatar, "Best download AVATAR", 2041, 40),
    TextField(S::GifInfoStyle, "GIF info style", 2082, 20, "(~Wx~H,~P)"),
    TextField(S::HeaderOfTotalList, "Header of total list", 2103, 40),
    TextField(S::HeaderOfNewsList, "Header of news list", 2144, 40),
    TextField(S::FooterOfTotalList, "Footer of total list", 2185, 40),
    TextField(S::FooterOfNewsList, "Footer of news list", 2226, 40),
    TextField(S::Text1, "Text 1", 2267, 65),
    TextField(S::Text2, "Text 2", 2333, 65),
    TextField(S::Text3, "Text 3", 2399, 65),
    TextField(S::Text4, "Text 4", 2465, 65),
    TextField(S::Text5, "Text 5", 2531, 65),
    NumberField(S::StyleOfAboveList, "Style of above list", 2597, kByte, 1, 0, 1),
    TextField(S::ZooUnpacker, "ZOO unpacker", 2598, 40),
    TextField(S::MissingFilesReport, "Missing files report", 2640, 40),
    NumberField(S::ErrorDateHandling, "Error date handling", 2681, kInt16, 0, -99, 99),
    TextField(S::JpegInfoStyle, "JPEG info style", 2796, 30, "(~Wx~H)"),
    TextField(S::SqzUnpacker, "SQZ unpacker", 2827, 40),
};
// Stops the build when a setting is inserted in the enum without a row, or a row is added without
// a setting. The count is derived from the last enumerator by name, so a setting appended after
// SqzUnpacker also needs that definition changed.
static_assert(std::size(kSettings) == kSettingCount);

using C = Colour;

// One row per colour, in the order of the colour list: item, offset, default, monochrome.
constexpr ColourDescriptor kColours[] = {
    {C::Background, " Background", 146, 0x01, 0x07},
    {C::MenuNormal, " Menu Normal", 136, 0x03, 0x07},
    {C::MenuBorder, " Menu Border", 137, 0x05, 0x0F},
    {C::MenuHiCharacter, " Menu HiCharacter", 139, 0x0E, 0x0F},
    {C::MenuSelectBar, " Menu Select bar", 138, 0x4F, 0x70},
    {C::EditScreen, " Edit Screen", 140, 0x1E, 0x07},
    {C::EditBorder, " Edit Border", 141, 0x1F, 0x0F},
    {C::TaggedLine, " Tagged Line", 147, 0x4E, 0x70},
    {C::CursorLine, " Cursor Line", 1337, 0x1F, 0x07},
    {C::YesNoWindow, " Yes/No Window", 142, 0x1F, 0x0F},
    {C::YesNoHiChar, " Yes/No HiChar", 143, 0x1F, 0x70},
    {C::MessageWindow, " Message Window", 144, 0x4E, 0x70},
    {C::MessageFrame, " Message Frame", 145, 0x4F, 0x7F},
    {C::AreaSelectWindow, " Area Select Window", 148, 0x0F, 0x07},
    {C::AreaSelectFrame, " Area Select Frame", 149, 0x0E, 0x0F},
    {C::HelpScreen, " HelpScreen", 956, 0x1F, 0x07},
    {C::HelpScreenHiLight, " HelpScreen HiLight", 1420, 0x1F, 0x70},
    {C::StatusLine, " Status Line", 957, 0x1E, 0x70},
};
// The colour count is a literal in the header, so a new colour needs the enum, this table and that
// literal changed together.
static_assert(std::size(kColours) == kColourCount);

// Together with the settings and the colours these ranges cover the record without gaps or
// overlaps: 409 + 25 = 434 is where the next text starts, and the last text ends at 2827 + 41 =
// 2868. The compile-time checks look at row count and order, not at offsets, so a changed offset
// or capacity has to be checked against its neighbours by hand.
constexpr ReservedRange kReserved[] = {
    {409, 25, false},  {680, 41, true},    {752, 13, true},  {765, 191, false},
    {1041, 114, false}, {1509, 1, true},   {2639, 1, false}, {2683, 113, false},
};

// Evaluated by the compiler alone. It guards the direct indexing in DescriptorOf: with two rows
// swapped, an accessor would silently use the bytes of another field.
constexpr bool TablesInEnumOrder() {
  for (size_t i = 0; i < std::size(kSettings); ++i)
    if (static_cast<size_t>(kSettings[i].id) != i) return false;
  for (size_t i = 0; i < std::size(kColours); ++i)
    if (static_cast<size_t>(kColours[i].id) != i) return false;
  return true;
}
static_assert(TablesInEnumOrder());

// Builds the value byte by byte, low byte first, so the result does not depend on the byte order
// of the machine, and odd offsets such as 2681 need no aligned access. The bytes 0x68 0x01 give
// 0x0168, which is 360.
uint16_t GetWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// The exact inverse of GetWord; both must keep the same byte order, or stored numbers would come
// back swapped.
void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

// The spans refer to constant tables with static lifetime, so callers may keep them, and
// references to their rows, for as long as the program runs.
std::span<const SettingDescriptor> SettingDescriptors() noexcept { return kSettings; }
std::span<const ColourDescriptor> ColourDescriptors() noexcept { return kColours; }
std::span<const ReservedRange> ReservedRanges() noexcept { return kReserved; }

// A plain index without a range check: the argument must be a real enumerator, not a number cast
// from outside the enum.
const SettingDescriptor& DescriptorOf(Setting setting) noexcept {
  return kSettings[static_cast<size_t>(setting)];
}

const ColourDescriptor& DescriptorOf(Colour colour) noexcept {
  return kColours[static_cast<size_t>(colour)];
}

std::string SetupRecord::Text(Setting setting) const {
  const SettingDescriptor& field = DescriptorOf(setting);
  // The first byte of a numeric field is data, not a length, so other kinds are turned away before
  // it is read.
  if (field.kind != FieldKind::Text) return {};
  const uint8_t* at = bytes.data() + field.offset;
  // With capacity 12, a length byte of 200 yields 12 characters, and one of 5 yields 5.
  const size_t length = std::min<size_t>(at[0], field.capacity);
  // Returns a copy, which stays valid when the record changes later. The characters start after
  // the length byte, and zero bytes within the length are kept.
  return std::string(reinterpret_cast<const char*>(at + 1), length);
}

void SetupRecord::SetText(Setting setting, std::string_view text) {
  const SettingDescriptor& field = DescriptorOf(setting);
  if (field.kind != FieldKind::Text) return;
  // The cut has to come before the comparison below; otherwise an overlong text would never equal
  // its own stored, shortened form and the field would be rewritten each time.
  text = text.substr(0, field.capacity);
  // Bytes behind the current text may be non-zero in a record that was loaded. Leaving them alone
  // keeps the record byte for byte the same, which matters because operator== compares the whole
  // array.
  if (Text(setting) == text) return;
  uint8_t* at = bytes.data() + field.offset;
  // Clears the length byte and the full capacity, so nothing of a longer earlier text remains. The
  // text passed in must not be a view into this same field, as it would be wiped before the copy.
  std::fill_n(at, field.size, 0);
  // The cast loses nothing: the text was cut to a capacity that is itself an 8-bit number.
  at[0] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), at + 1);
}

int32_t SetupRecord::Number(Setting setting) const {
  const SettingDescriptor& field = DescriptorOf(setting);
  const uint8_t* at = bytes.data() + field.offset;
  switch (field.kind) {
    case FieldKind::Flag:
    // A flag comes back as its raw byte, so a stored 5 reads as 5 here, while Flag() reports it as
    // true.
    case FieldKind::Byte: return at[0];
    case FieldKind::Word: return GetWord(at);
    // The cast makes the upper half of the range negative: the bytes 0x9D 0xFF are 65437 as a Word
    // but -99 as an Int16.
    case FieldKind::Int16: return static_cast<int16_t>(GetWord(at));
    case FieldKind::Text: break;
  }
  return 0;
}

// Does not apply the minimum and maximum of the table; a caller that needs them kept must check
// the value first.
void SetupRecord::SetNumber(Setting setting, int32_t value) {
  const SettingDescriptor& field = DescriptorOf(setting);
  uint8_t* at = bytes.data() + field.offset;
  switch (field.kind) {
    case FieldKind::Flag:
    // Only the low byte survives, so 300 is stored as 44.
    case FieldKind::Byte: at[0] = static_cast<uint8_t>(value & 0xFF); break;
    case FieldKind::Word:
    // One path serves both 16-bit kinds, because the mask keeps the two's complement bits: -99
    // becomes 0xFF9D, and Number restores the sign according to the kind.
    case FieldKind::Int16: PutWord(at, static_cast<uint16_t>(value & 0xFFFF)); break;
    case FieldKind::Text: break;
  }
}

uint8_t SetupRecord::GetColour(Colour colour) const {
  // The index comes from the colour table and not from the caller, so it stays inside the record
  // as long as the table's offsets do.
  return bytes[DescriptorOf(colour).offset];
}

void SetupRecord::SetColour(Colour colour, uint8_t attribute) {
  bytes[DescriptorOf(colour).offset] = attribute;
}

}  // namespace kalmo
