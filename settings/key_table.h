// The editor's key table: 61 commands, each bound to up to two BIOS key codes, the command
// and key names shown on the screens, and the 366-byte form in which KALMO.CTL stores it.
// Both programs carry the same built-in table; kalset edits it, kalmo turns keys into commands
// with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kalmo {

// A command number of the editor (1..61); the menu bar also sends the two numbers below.
using CommandId = uint16_t;

inline constexpr CommandId kCmdOnLineHelp = 1;
inline constexpr CommandId kCmdSaveFilesBbs = 2;
inline constexpr CommandId kCmdQuitEditing = 3;
inline constexpr CommandId kCmdFastExit = 4;
inline constexpr CommandId kCmdShellToDos = 5;
inline constexpr CommandId kCmdGifViewer = 6;               // external GIF viewer
inline constexpr CommandId kCmdArchiveViewer = 7;           // external archive viewer
inline constexpr CommandId kCmdDosUtility1 = 8;
inline constexpr CommandId kCmdDosUtility2 = 9;
inline constexpr CommandId kCmdDosUtility3 = 10;
inline constexpr CommandId kCmdDosUtility4 = 11;
inline constexpr CommandId kCmdDosUtility5 = 12;
inline constexpr CommandId kCmdShowDosUtilities = 13;       // the assigned external programs
inline constexpr CommandId kCmdViewArchiveInternal = 14;
inline constexpr CommandId kCmdViewTextFile = 15;
inline constexpr CommandId kCmdViewBinaryFile = 16;
inline constexpr CommandId kCmdTextMacro1 = 17;
inline constexpr CommandId kCmdTextMacro2 = 18;
inline constexpr CommandId kCmdTextMacro3 = 19;
inline constexpr CommandId kCmdTextMacro4 = 20;
inline constexpr CommandId kCmdTextMacro5 = 21;
inline constexpr CommandId kCmdShowTextMacros = 22;
inline constexpr CommandId kCmdTagLine = 23;
inline constexpr CommandId kCmdUntagAll = 24;
inline constexpr CommandId kCmdMoveTaggedToCursor = 25;
inline constexpr CommandId kCmdCopyFiles = 26;
inline constexpr CommandId kCmdHurlFiles = 27;
inline constexpr CommandId kCmdTagMissingFiles = 28;
inline constexpr CommandId kCmdRemoveFileAndDescription = 29;
inline constexpr CommandId kCmdDeleteMissingFiles = 30;
inline constexpr CommandId kCmdRemoveFileKeepDescription = 31;
inline constexpr CommandId kCmdCopyDescriptionFromAbove = 32;
inline constexpr CommandId kCmdAddCharacterLiteral = 33;
inline constexpr CommandId kCmdDeleteLine = 34;
inline constexpr CommandId kCmdTouchTaggedFiles = 35;
inline constexpr CommandId kCmdInsertLine = 36;
inline constexpr CommandId kCmdSortBlock = 37;
inline constexpr CommandId kCmdSearch = 38;
inline constexpr CommandId kCmdSearchAgain = 39;
inline constexpr CommandId kCmdTagDupeEntries = 40;
inline constexpr CommandId kCmdAdoptMissingFiles = 41;
inline constexpr CommandId kCmdSwitchArea = 42;
inline constexpr CommandId kCmdAddGifInformation = 43;
inline constexpr CommandId kCmdTagStatus = 44;
inline constexpr CommandId kCmdRemoveTaggedItems = 45;
inline constexpr CommandId kCmdAddDownloadCounter = 46;
inline constexpr CommandId kCmdCopyLine = 47;
inline constexpr CommandId kCmdTouchFile = 48;
inline constexpr CommandId kCmdMoveLine = 49;
inline constexpr CommandId kCmdShowAsUserSees = 50;
inline constexpr CommandId kCmdRenameFile = 51;
inline constexpr CommandId kCmdMemoryStatus = 52;
inline constexpr CommandId kCmdAddAvatarColour = 53;
inline constexpr CommandId kCmdToggleFileInfo = 54;
inline constexpr CommandId kCmdEditorMenu = 55;
inline constexpr CommandId kCmdHurlWithoutChangingArea = 56;
inline constexpr CommandId kCmdCopyWithoutChangingArea = 57;
inline constexpr CommandId kCmdStripDownloadCounter = 58;
inline constexpr CommandId kCmdTagOlderFiles = 59;
inline constexpr CommandId kCmdShowAnsiFile = 60;
inline constexpr CommandId kCmdImportFileIdDiz = 61;
// Commands the menu bar offers that no key can be bound to: the stored table holds exactly the
// 61 commands above (KALMO.CTL keeps 366 bytes for it), so these numbers lie outside its range.
inline constexpr CommandId kCmdAboutBox = 0xABBA;
inline constexpr CommandId kCmdSearchDescriptions = 0xABBD;  // "search Descriptions"

inline constexpr CommandId kFirstCommand = 1;
inline constexpr CommandId kLastCommand = 61;

// One entry of the table. Key codes are BIOS words (scan code x 256 + character); 0 = no key.
struct KeyDefinition {
  uint16_t command = 0;
  uint16_t firstKey = 0;
  uint16_t secondKey = 0;
  friend bool operator==(const KeyDefinition&, const KeyDefinition&) = default;
};

inline constexpr size_t kKeyDefinitionCount = 61;
// Entries in table order: the order in which the key editor lists them and kalmo searches them.
using KeyDefinitionTable = std::array<KeyDefinition, kKeyDefinitionCount>;

// Stored size: 61 entries of three little-endian words.
inline constexpr size_t kKeyDefinitionTableSize = 366;
using KeyTableBytes = std::array<uint8_t, kKeyDefinitionTableSize>;

// The built-in table, the same in both programs.
const KeyDefinitionTable& DefaultKeyTable() noexcept;

// The command's name; "Unknown function" for any number outside 1..61.
std::string CommandName(CommandId id);

// The display name of a key code: "<" + name + ">" ("<Esc>", "<AltX>", "<a>", "<>" for an
// extended key without a name), or the empty text for code 0.
std::string KeyName(uint16_t code);

// KeyName of the first key of the first entry that holds the command; empty when none does.
std::string CommandKeyName(const KeyDefinitionTable& table, CommandId id);

// True when the code is the first or second key of any entry. (Code 0 matches an entry with
// a free slot; the key editor never asks for it.)
bool KeyInUse(const KeyDefinitionTable& table, uint16_t code) noexcept;

// The command of the first entry, in table order, whose first or second key is the code;
// 0 when there is none. Code 0 never matches.
CommandId LookupCommand(const KeyDefinitionTable& table, uint16_t code) noexcept;

// The stored form: for each entry, command, first key and second key as little-endian words.
KeyTableBytes EncodeKeyTable(const KeyDefinitionTable& table) noexcept;

// Lays stored bytes over the table as a block read would: the first bytes.size() bytes of the
// stored form are replaced (at most 366 are used), the rest of the table keeps what it held.
void DecodeKeyTable(std::span<const uint8_t> bytes, KeyDefinitionTable* table) noexcept;

}  // namespace kalmo
