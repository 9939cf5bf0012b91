// The built-in key table, the command and key names, and the table's stored form.
#include "settings/key_table.h"

#include <algorithm>
#include <string_view>

namespace kalmo {

namespace {

// Translates between key codes, editor commands, the names shown for both and the bytes in which a
// key table is stored. A key code is one 16-bit word with the character in the low byte and the
// scan code in the high byte; a zero character marks an extended key, which is named by its scan
// code. Searches walk the caller's table from the front, so the first matching entry wins.
// Decoding lays stored bytes over the table passed in, so that table must already hold usable
// entries, such as a copy of the built-in ones.
constexpr std::string_view kUnknownFunction = "Unknown function";

// Command names by CommandId (index 0 unused).
constexpr std::array<std::string_view, kLastCommand + 1> kCommandNames = {
    "",
    "OnLine Help function",
    "Save current Files.Bbs",
    "Quit editing",
    "Fast exit from program",
    "Shell to DOS",
    "Look at GIF files using external viewer",
    "Look at Archives using external viewer",
    "DOS utility #1",
    "DOS utility #2",
    "DOS utility #3",
    "DOS utility #4",
    "DOS utility #5",
    "Display assigned external help programs",
    "View archive using internal viewer",
    "View TXT file using internal/external viewer",
    "View BIN file using internal/external viewer",
    "Add text \"macro\" #1",
    "Add text \"macro\" #2",
    "Add text \"macro\" #3",
    "Add text \"macro\" #4",
    "Add text \"macro\" #5",
    "Display assigned text \"macros\"",
    "Tag line/file",
    "Untag all lines in editor",
    "Move taged files to cursor position",
    "Copy Files/Descriptions",
    "Hurl Files/Descriptions",
    "Tag missing files",
    "Remove file and description",
    "Delete missing files from files.bbs",
    "Remove file leave description",
    "Copy description from line above",
    "Add character literal",
    "Delete line",
    "Touch taged files",
    "Insert line",
    "Sort block",
    "Search for a match",
    "Search again after first match",
    "Tag dupe entries in Files.Bbs",
    "Adopt missing files",
    "Switch (change) area",
    "Add GIF information to file",
    "Status of how much is taged",
    "Remove taged items",
    "Add Download counter",
    "Copy line",
    "Touch file on current line",
    "Move line",
    "Show Files.Bbs the way the user sees it",
    "Rename file",
    "Memory status",
    "Add Avatar colour code",
    "Toggle filesize info on statusline",
    "Invoke menu in the Editor",
    "Hurl files without changing area",
    "Copy files without changing area",
    "Strip Download counter from description",
    "Tag files older than this date",
    "Show ANSI or AVATAR file",
    "Import FILE_ID.DIZ",
};

// Each row holds a command and up to two keys, with 0 for a free slot. Alt-C (0x2E00) and Ctrl-C
// (0x2E03) share a scan code and differ only in the character byte, so whole words have to be
// compared. Rows are not in CommandId order: find a command by searching, never by index. Stored
// tables are laid over rows by position, so moving a row changes which entry a short stored table
// leaves at its default.
constexpr KeyDefinitionTable kDefaultTable = {{
    {kCmdOnLineHelp, 0x3B00, 0},                 // F1
    {kCmdSaveFilesBbs, 0x3C00, 0},               // F2
    {kCmdFastExit, 0x2D00, 0},                   // Alt-X
    {kCmdQuitEditing, 0x011B, 0x3D00},           // Esc, F3
    {kCmdGifViewer, 0x1900, 0},                  // Alt-P
    {kCmdArchiveViewer, 0x2C00, 0},              // Alt-Z
    {kCmdShellToDos, 0x2000, 0},                 // Alt-D
    {kCmdViewArchiveInternal, 0x2100, 0},        // Alt-F
    {kCmdDosUtility1, 0x5E00, 0},                // Ctrl-F1
    {kCmdDosUtility2, 0x5F00, 0},                // Ctrl-F2
    {kCmdDosUtility3, 0x6000, 0},                // Ctrl-F3
    {kCmdDosUtility4, 0x6100, 0},                // Ctrl-F4
    {kCmdDosUtility5, 0x6200, 0},                // Ctrl-F5
    {kCmdShowDosUtilities, 0x6700, 0},           // Ctrl-F10
    {kCmdViewTextFile, 0x2F00, 0},               // Alt-V
    {kCmdViewBinaryFile, 0x3000, 0},             // Alt-B
    {kCmdTextMacro1, 0x6800, 0},                 // Alt-F1
    {kCmdTextMacro2, 0x6900, 0},                 // Alt-F2
    {kCmdTextMacro3, 0x6A00, 0},                 // Alt-F3
    {kCmdTextMacro4, 0x6B00, 0},                 // Alt-F4
    {kCmdTextMacro5, 0x6C00, 0},                 // Alt-F5
    {kCmdShowTextMacros, 0x7100, 0},             // Alt-F10
    {kCmdTagLine, 0x1400, 0},                    // Alt-T
    {kCmdUntagAll, 0x1600, 0},                   // Alt-U
    {kCmdCopyFiles, 0x2E03, 0},                  // Ctrl-C
    {kCmdHurlFiles, 0x2300, 0},                  // Alt-H
    {kCmdDeleteMissingFiles, 0x2004, 0},         // Ctrl-D
    {kCmdCopyDescriptionFromAbove, 0x260C, 0},   // Ctrl-L
    {kCmdAddCharacterLiteral, 0x1910, 0},        // Ctrl-P
    {kCmdDeleteLine, 0x1519, 0},                 // Ctrl-Y
    {kCmdTouchFile, 0x3100, 0},                  // Alt-N
    {kCmdTouchTaggedFiles, 0x310E, 0},           // Ctrl-N
    {kCmdInsertLine, 0x1615, 0},                 // Ctrl-U
    {kCmdTagMissingFiles, 0x1000, 0},            // Alt-Q
    {kCmdSortBlock, 0x1100, 0},                  // Alt-W
    {kCmdSearch, 0x1200, 0},                     // Alt-E
    {kCmdSearchAgain, 0x1700, 0},                // Alt-I
    {kCmdRemoveFileAndDescription, 0x1300, 0},   // Alt-R
    {kCmdRemoveFileKeepDescription, 0x4200, 0},  // F8
    {kCmdTagDupeEntries, 0x1800, 0},             // Alt-O
    {kCmdAdoptMissingFiles, 0x1E00, 0},          // Alt-A
    {kCmdSwitchArea, 0x1F00, 0},                 // Alt-S
    {kCmdAddGifInformation, 0x2200, 0},          // Alt-G
    {kCmdTagStatus, 0x2400, 0},                  // Alt-J
    {kCmdRemoveTaggedItems, 0x2500, 0},          // Alt-K
    {kCmdAddDownloadCounter, 0x2600, 0},         // Alt-L
    {kCmdCopyLine, 0x2E00, 0},                   // Alt-C
    {kCmdMoveLine, 0x3200, 0},                   // Alt-M
    {kCmdMoveTaggedToCursor, 0x3E00, 0},         // F4
    {kCmdShowAsUserSees, 0x3F00, 0},             // F5
    {kCmdRenameFile, 0x4000, 0},                 // F6
    {kCmdMemoryStatus, 0x4300, 0},               // F9
    {kCmdAddAvatarColour, 0x7000, 0},            // Alt-F9
    {kCmdToggleFileInfo, 0x7800, 0},             // Alt-1
    {kCmdEditorMenu, 0x4400, 0},                 // F10
    {kCmdHurlWithoutChangingArea, 0x1500, 0},    // Alt-Y
    {kCmdCopyWithoutChangingArea, 0x1117, 0},    // Ctrl-W
    {kCmdStripDownloadCounter, 0x4100, 0},       // F7
    {kCmdTagOlderFiles, 0x6D00, 0},              // Alt-F6
    {kCmdShowAnsiFile, 0x5D00, 0},               // Shift-F10
    {kCmdImportFileIdDiz, 0x6E00, 0},            // Alt-F7
}};

// Names of the extended keys (character byte 0) by scan code; scan codes not listed are
// nameless.
struct ScanName {
  uint8_t scan;
  std::string_view name;
};
// Each scan code here must be below kExtendedNameCount, because it is used as an index when the
// full table is built. If a code were listed twice, the later name would win.
constexpr ScanName kNamedScanCodes[] = {
    {0, "^Break"},     {1, "AltEsc"},     {3, "^@"},          {14, "AltBksp"},
    {15, "ShTab"},     {16, "AltQ"},      {17, "AltW"},       {18, "AltE"},
    {19, "AltR"},      {20, "AltT"},      {21, "AltY"},       {22, "AltU"},
    {23, "AltI"},      {24, "AltO"},      {25, "AltP"},       {26, "Alt["},
    {27, "Alt]"},      {28, "AltEnter"},  {30, "AltA"},       {31, "AltS"},
    {32, "AltD"},      {33, "AltF"},      {34, "AltG"},       {35, "AltH"},
    {36, "AltJ"},      {37, "AltK"},      {38, "AltL"},       {39, "Alt;"},
    {40, "Alt'"},      {41, "Alt`"},      {43, "Alt\\"},      {44, "AltZ"},
    {45, "AltX"},      {46, "AltC"},      {47, "AltV"},       {48, "AltB"},
    {49, "AltN"},      {50, "AltM"},      {51, "Alt,"},       {52, "Alt."},
    {53, "Alt/"},      {59, "F1"},        {60, "F2"},         {61, "F3"},
    {62, "F4"},        {63, "F5"},        {64, "F6"},         {65, "F7"},
    {66, "F8"},        {67, "F9"},        {68, "F10"},        {71, "Home"},
    {72, "Up"},        {73, "PgUp"},      {75, "Left"},       {76, "Center"},
    {77, "Right"},     {79, "End"},       {80, "Down"},       {81, "PgDn"},
    {82, "Ins"},       {83, "Del"},       {84, "ShF1"},       {85, "ShF2"},
    {86, "ShF3"},      {87, "ShF4"},      {88, "ShF5"},       {89, "ShF6"},
    {90, "ShF7"},      {91, "ShF8"},      {92, "ShF9"},       {93, "ShF10"},
    {94, "^F1"},       {95, "^F2"},       {96, "^F3"},        {97, "^F4"},
    {98, "^F5"},       {99, "^F6"},       {100, "^F7"},       {101, "^F8"},
    {102, "^F9"},      {103, "^F10"},     {104, "AltF1"},     {105, "AltF2"},
    {106, "AltF3"},    {107, "AltF4"},    {108, "AltF5"},     {109, "AltF6"},
    {110, "AltF7"},    {111, "AltF8"},    {112, "AltF9"},     {113, "AltF10"},
    {114, "^PrtSc"},   {115, "^Left"},    {116, "^Right"},    {117, "^End"},
    {118, "^PgDn"},    {119, "^Home"},    {120, "Alt1"},      {121, "Alt2"},
    {122, "Alt3"},     {123, "Alt4"},     {124, "Alt5"},      {125, "Alt6"},
    {126, "Alt7"},     {127, "Alt8"},     {128, "Alt9"},      {129, "Alt0"},
    {130, "Alt-"},     {131, "Alt="},     {132, "^PgUp"},     {133, "F11"},
    {134, "F12"},      {135, "ShF11"},    {136, "ShF12"},     {137, "^F11"},
    {138, "^F12"},     {139, "AltF11"},   {140, "AltF12"},    {141, "^Up"},
    {142, "^Minus"},   {143, "^Center"},  {144, "^Plus"},     {145, "^Down"},
    {146, "^Ins"},     {147, "^Del"},     {148, "^Tab"},      {151, "AltHome"},
    {152, "AltUp"},    {153, "AltPgUp"},  {155, "AltLeft"},   {156, "AltCenter"},
    {157, "AltRight"}, {159, "AltEnd"},   {160, "AltDown"},   {161, "AltPgDn"},
    {162, "AltIns"},   {163, "AltDel"},   {165, "AltTab"},
};

// The 166 names for scan codes 0..165 in a row, the gaps empty.
constexpr size_t kExtendedNameCount = 166;
// Spreads the sparse list into an array indexed by scan code, so that naming a key needs no
// search.
constexpr std::array<std::string_view, kExtendedNameCount> MakeExtendedNames() {
  // Starts with empty names, and these remain in the gaps, for example at scan code 2.
  std::array<std::string_view, kExtendedNameCount> names{};
  for (const ScanName& named : kNamedScanCodes) names[named.scan] = named.name;
  return names;
}
// Being constexpr, this is built by the compiler, and a scan code beyond the array stops the build
// instead of writing out of bounds. The views point at string literals, so they stay valid for the
// whole run.
constexpr std::array<std::string_view, kExtendedNameCount> kExtendedNames = MakeExtendedNames();

// The mouse pseudo keys, scan codes 233..239.
constexpr uint8_t kFirstMouseScan = 233;
// The order is the scan code: "ClkThree" is 233 and "ClkLeft" is 239.
constexpr std::array<std::string_view, 7> kMouseNames = {
    "ClkThree", "ClkRtCtr", "ClkLtCtr", "ClkCenter", "ClkBoth", "ClkRight", "ClkLeft",
};

// Characters with a name of their own; other control characters are shown as ^ + letter.
struct CharacterName {
  uint8_t character;
  std::string_view name;
};
// These would otherwise be unreadable or misleading: Enter would show as ^M, Tab as ^I, and a
// blank as nothing visible.
constexpr CharacterName kNamedCharacters[] = {
    {8, "BkSp"}, {9, "Tab"}, {10, "^Enter"}, {13, "Enter"}, {27, "Esc"},
    {32, "Space"}, {127, "^BkSp"}, {255, "#255"},
};

// The named characters are tried first because several of them are below 32 and would otherwise
// get the ^ form.
std::string NameOfCharacter(uint8_t character) {
  for (const CharacterName& named : kNamedCharacters)
    if (named.character == character) return std::string(named.name);
  // Adding 64 turns a control code into its letter: 3 becomes 67, "C", shown as ^C. Zero does not
  // arrive from KeyName, which sends it to the scan code names.
  if (character < 32) return std::string{'^', static_cast<char>(character + 64)};
  // All other characters, those above 127 included, are passed on as the single byte they are.
  return std::string(1, static_cast<char>(character));
}

// Codes 166 to 232 and 240 to 255 lie outside both tables and give an empty name.
std::string_view NameOfScanCode(uint8_t scan) {
  if (scan < kExtendedNameCount) return kExtendedNames[scan];
  // Both ends are tested so that the index stays within 0 to 6.
  if (scan >= kFirstMouseScan && scan < kFirstMouseScan + kMouseNames.size())
    return kMouseNames[scan - kFirstMouseScan];
  return {};
}

// The low byte goes first whatever the machine's own byte order, so the stored form is the same
// everywhere: 0x3B00 is written as 00 3B.
void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

// The inverse of PutWord; the two have to change together or stored tables can no longer be read.
uint16_t GetWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

}  // namespace

// Refers to the shared constant table; a caller that wants to change keys needs its own copy.
const KeyDefinitionTable& DefaultKeyTable() noexcept { return kDefaultTable; }

std::string CommandName(CommandId id) {
  // Keeps the index within kCommandNames. A number read from a stored table may be outside the
  // range and then gets a harmless text.
  if (id < kFirstCommand || id > kLastCommand) return std::string(kUnknownFunction);
  return std::string(kCommandNames[id]);
}

std::string KeyName(uint16_t code) {
  // Zero means no key. Without this test it would be taken as scan code 0 and shown as <^Break>.
  if (code == 0) return {};
  const uint8_t character = static_cast<uint8_t>(code & 0xFF);
  const uint8_t scan = static_cast<uint8_t>(code >> 8);
  // A nonzero character decides alone and the scan code is ignored: 0x011B has character 27 and
  // gives <Esc>. 0x3D00 has character 0 and scan code 61 and gives <F3>.
  std::string name = character != 0 ? NameOfCharacter(character)
                                    : std::string(NameOfScanCode(scan));
  return "<" + name + ">";
}

// Reports the first key only: with the built-in table "Quit editing" gives <Esc>, and F3 is not
// mentioned. The result is empty when the command has no entry or its first slot is free.
std::string CommandKeyName(const KeyDefinitionTable& table, CommandId id) {
  for (const KeyDefinition& entry : table)
    if (entry.command == id) return KeyName(entry.firstKey);
  return {};
}

// Meant for real key codes. Zero is also the mark of a free slot, so asking for 0 gives true as
// soon as one entry has a free slot.
bool KeyInUse(const KeyDefinitionTable& table, uint16_t code) noexcept {
  return std::any_of(table.begin(), table.end(), [code](const KeyDefinition& entry) {
    return entry.firstKey == code || entry.secondKey == code;
  });
}

CommandId LookupCommand(const KeyDefinitionTable& table, uint16_t code) noexcept {
  // Free slots hold 0, so without this test a code of 0 would match the first entry with a free
  // slot; in the built-in table that is the help command.
  if (code == 0) return 0;
  // If two entries share a key, the earlier one gets it. The 0 returned when nothing matches is no
  // command, as index 0 of the names is unused.
  for (const KeyDefinition& entry : table)
    if (entry.firstKey == code || entry.secondKey == code) return entry.command;
  return 0;
}

// Writes six bytes for each entry: command, first key, second key. The layout must match the
// offsets in DecodeKeyTable.
KeyTableBytes EncodeKeyTable(const KeyDefinitionTable& table) noexcept {
  KeyTableBytes bytes{};
  for (size_t i = 0; i < table.size(); ++i) {
    // Entry 3 of the built-in table, "Quit editing", starts at byte 18. After its two command
    // bytes come 1B 01 for Esc and 00 3D for F3.
    uint8_t* at = bytes.data() + i * 6;
    PutWord(at, table[i].command);
    PutWord(at + 2, table[i].firstKey);
    PutWord(at + 4, table[i].secondKey);
  }
  return bytes;
}

void DecodeKeyTable(std::span<const uint8_t> bytes, KeyDefinitionTable* table) noexcept {
  // Starts from the encoded current table, so whatever the input does not reach decodes back to
  // its present value. Empty input therefore leaves the table unchanged.
  KeyTableBytes stored = EncodeKeyTable(*table);
  // Input longer than the table is cut off. Shorter input may end inside an entry: 14 bytes
  // replace entries 0 and 1 and the command of entry 2, whose keys stay as they were.
  std::copy_n(bytes.begin(), std::min(bytes.size(), stored.size()), stored.begin());
  // Reads from the separate byte copy, so overwriting the table on the way does not disturb later
  // entries. Values are taken as stored, including command numbers that CommandName does not know.
  for (size_t i = 0; i < table->size(); ++i) {
    const uint8_t* at = stored.data() + i * 6;
    (*table)[i] = {GetWord(at), GetWord(at + 2), GetWord(at + 4)};
  }
}

}  // namespace kalmo
