// The settings record: the 2868 bytes that KALMO.CTL stores and both programs hold in memory
// with exactly that layout, so that a block read or write moves it whole. Every field is
// described once in a table (label, offset, size, kind, capacity, default, limits); the typed
// accessors and kalset's data-entry screens work from those tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kalmo {

inline constexpr size_t kSetupRecordSize = 2868;

// One value per field of the record, named after the label under which kalset shows it.
// The reserved ranges are not settings; the colours are the separate enum Colour.
enum class Setting : uint8_t {
  PathToBbsFiles,
  AdoptedFiles,
  AdoptedGifFiles,
  DlCounterStyle,
  BbsSystem,
  KeepBakFiles,
  TotalListName,
  NewsListName,
  DaysForNewsList,
  TemporaryDir,
  EmptyLinesLast,
  CrapFile1,
  CrapFile2,
  CrapFile3,
  CrapFile4,
  CrapFile5,
  CrapFile6,
  CrapFile7,
  CrapFile8,
  CrapFile9,
  CrapFile10,
  FastMoveBetweenDrives,
  FullMaximusAreaNumbers,
  StripChar255,
  AreaOverviewAscii,
  ArchiveViewer,
  TextFileViewer,
  BinaryFileViewer,
  AreasDirList,
  GifImageViewer,
  Background,  // the text repeated over the welcome screen (the colour is Colour::Background)
  AreaOverviewAnsi,
  DisplayFileInfo,
  AreaHeaderCtlFile,
  MissingFiles,
  ZipUnpacker,
  LzhUnpacker,
  ArjUnpacker,
  ArcUnpacker,
  DateStyle,
  NameOfSwapfile,
  CondensedListName,
  ExplodingWindows,
  NoiseWhenExplode,
  SwapWhenShelling,
  ColumnsInAreaList,
  DelayWhenExplode,
  BestDownloadAscii,
  BestDownloadAnsi,
  InAreaListWhenStart,
  FreqPossibleMsg,
  PasswordFreqMsg,
  VideoMode,
  HypUnpacker,
  IndentToColumn,
  ItemsInTheAbove,
  External1,
  External2,
  External3,
  External4,
  External5,
  PauseAfterDosShell,
  NameOfLogfile,
  AreaOverviewAvatar,
  BestDownloadAvatar,
  GifInfoStyle,
  HeaderOfTotalList,
  HeaderOfNewsList,
  FooterOfTotalList,
  FooterOfNewsList,
  Text1,
  Text2,
  Text3,
  Text4,
  Text5,
  StyleOfAboveList,
  ZooUnpacker,
  MissingFilesReport,
  ErrorDateHandling,
  JpegInfoStyle,
  SqzUnpacker,
};
inline constexpr size_t kSettingCount = static_cast<size_t>(Setting::SqzUnpacker) + 1;

// The 18 colours in the order of kalset's colour list.
enum class Colour : uint8_t {
  Background,
  MenuNormal,
  MenuBorder,
  MenuHiCharacter,
  MenuSelectBar,
  EditScreen,
  EditBorder,
  TaggedLine,
  CursorLine,
  YesNoWindow,
  YesNoHiChar,
  MessageWindow,
  MessageFrame,
  AreaSelectWindow,
  AreaSelectFrame,
  HelpScreen,
  HelpScreenHiLight,
  StatusLine,
};
inline constexpr size_t kColourCount = 18;

// How a field is stored: text is a length byte and capacity character bytes (code page 437,
// only "length" of them count); flag is one byte 0 = No, 1 = Yes; byte is 8-bit unsigned;
// int16 and word are 16-bit little-endian, signed and unsigned.
enum class FieldKind : uint8_t { Text, Flag, Byte, Int16, Word };

struct SettingDescriptor {
  Setting id;
  std::string_view label;    // as kalset shows it, e.g. "Keep *.bak files"
  uint16_t offset;           // from the start of the record
  uint16_t size;             // bytes in the record (capacity + 1 for text)
  FieldKind kind;
  uint8_t capacity;          // most characters of a text; 0 for numbers
  bool hasDefault;           // false: the defaults leave the field as it is (empty texts)
  std::string_view defaultText;
  int32_t defaultNumber;
  int32_t minimum;           // limits of the setup screens (numbers and flags only)
  int32_t maximum;
};

struct ColourDescriptor {
  Colour id;
  std::string_view item;     // as the colour list shows it, with its leading blank
  uint16_t offset;
  uint8_t defaultAttribute;
  uint8_t monochromeAttribute;  // what kalmo puts in place when started with /M
};

// A range of the record that holds no setting.
struct ReservedRange {
  uint16_t offset;
  uint16_t size;
  bool carried;  // true: both programs keep what the file holds; false: written as zero
};

// The tables, in enum order (SettingDescriptors()[i].id == Setting(i), likewise colours).
std::span<const SettingDescriptor> SettingDescriptors() noexcept;
std::span<const ColourDescriptor> ColourDescriptors() noexcept;
std::span<const ReservedRange> ReservedRanges() noexcept;  // in offset order

const SettingDescriptor& DescriptorOf(Setting setting) noexcept;
const ColourDescriptor& DescriptorOf(Colour colour) noexcept;

class SetupRecord {
 public:
  // The record as stored; all zero when made.
  std::array<uint8_t, kSetupRecordSize> bytes{};

  // A text setting; the length byte is clamped to the capacity, so a damaged length never
  // reads past the field. Empty for settings that are not text.
  std::string Text(Setting setting) const;
  // Stores a text cut to the capacity and zeroes the bytes behind it; a field that already
  // holds this text is left untouched. No effect on settings that are not text.
  void SetText(Setting setting, std::string_view text);

  // A flag, byte, int16 or word setting (0 for texts).
  int32_t Number(Setting setting) const;
  // Stores the value in the field's width (the low 8 or 16 bits). No effect on texts.
  void SetNumber(Setting setting, int32_t value);

  bool Flag(Setting setting) const { return Number(setting) != 0; }
  void SetFlag(Setting setting, bool on) { SetNumber(setting, on ? 1 : 0); }

  uint8_t GetColour(Colour colour) const;
  void SetColour(Colour colour, uint8_t attribute);

  friend bool operator==(const SetupRecord&, const SetupRecord&) = default;
};

}  // namespace kalmo
