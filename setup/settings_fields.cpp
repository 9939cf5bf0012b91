// The field tables of kalset's data-entry screens and their binding to the settings record.
#include "setup/settings_fields.h"

#include <string>

#include "platform/dos_path.h"

namespace kalmo {

namespace {

using S = Setting;
using F = FieldStyle;

// Values follow the member order of SettingField: row, prompt, column, width, style, picture,
// minimum, maximum, help number, setting, help line. The Date Style entry thus means row 6, column
// 22, two places, a number with picture 99, limits 0 to 3 and help 24. Text and directory entries
// leave the picture empty and the limits at 0, since MakeEntryFields doesn't read them for those
// styles. The width isn't the length limit of a text; that comes from the setting's descriptor.
constexpr SettingField kGeneralItems[] = {
    {2, "Path to BBS files : ", 22, 40, F::Directory, "", 0, 0, 20, S::PathToBbsFiles,
     "Path to Your BBS files and the filearea file"},
    {3, "Adopted Files     : ", 22, 40, F::Text, "", 0, 0, 21, S::AdoptedFiles, "Description given to adopted files"},
    {4, "Adopted GIF Files : ", 22, 40, F::Text, "", 0, 0, 22, S::AdoptedGifFiles,
     "Description given to adopted GIF files besides the resolution of the GIF file"},
    {5, "DL Counter style  : ", 22, 10, F::Text, "", 0, 0, 23, S::DlCounterStyle,
     "Enter the style of the DownLoad counter you use."},
    {6, "Date Style        : ", 22, 2, F::Number, "99", 0, 3, 24, S::DateStyle,
     "0 = M D Y, 1 = D M Y, 2 = Y M D, 3 = Use DOS to decide"},
    {7, "Name of Swapfile  : ", 22, 40, F::UpperText, "", 0, 0, 25, S::NameOfSwapfile,
     "This is the File where Kalmo will save itself when You make a Dosshell."},
    {8, "Indent to Column  : ", 22, 2, F::Number, "99", 2, 77, 26, S::IndentToColumn,
     "Column that Tab indents the comment to. Legal values 2-77."},
    {9, "Name of Logfile   : ", 22, 40, F::UpperText, "", 0, 0, 27, S::NameOfLogfile,
     "Name and path to the log file that Kalmo creates in batchmode"},
    {10, "GIF info style    : ", 22, 20, F::Text, "", 0, 0, 28, S::GifInfoStyle,
     "Meta Strings : ~W = Width, ~H = Heigth, ~P = Number of Colours in GIF Image."},
    {11, "JPEG info style   : ", 22, 30, F::Text, "", 0, 0, 29, S::JpegInfoStyle,
     "Meta Strings : ~W = Width, ~H = Heigth"},
    {12, "Temporary DIR     : ", 22, 40, F::Directory, "", 0, 0, 30, S::TemporaryDir,
     "Where Kalmo will store any temporary files it creates and when viewing archives."},
    // The text of kalmo's welcome screen has no screen of its own elsewhere.
    {13, "Background text   : ", 22, 30, F::Text, "", 0, 0, 31, S::Background,
     "Text repeated over Kalmo's welcome screen. Empty: the program name"},
};

// The rows run to 33, which kListSetupRows in settings_screens.cpp must match, so a field added
// below needs that constant raised. The gaps in the row numbers are deliberate: RunListSetup puts
// its headings on rows 2, 12, 21, 25 and 32, and a field moved there would collide with one. Error
// date handling is the one number with a negative minimum; its three places hold a sign and two
// digits, as in -99. F4 is tied to the setting, not to the row, so reordering doesn't affect it.
constexpr SettingField kListSetup[] = {
    {3, "Total list name      : ", 25, 40, F::UpperText, "", 0, 0, 70, S::TotalListName,
     "The list of all your selected areas"},
    {4, "News list name       : ", 25, 40, F::UpperText, "", 0, 0, 71, S::NewsListName,
     "The list of all new files in your selected areas"},
    {5, "Days for News list   : ", 25, 3, F::Number, "999", 1, 360, 72, S::DaysForNewsList,
     "How old files should be included in the news list"},
    {6, "Error date handling  : ", 25, 3, F::Number, "###", -99, 99, 73, S::ErrorDateHandling,
     "Add this value to todays date when bad dates are found"},
    {7, "Condensed list name  : ", 25, 40, F::UpperText, "", 0, 0, 74, S::CondensedListName,
     "The list of all your selected areas except the comments inbetween"},
    {8, "Areas dir list       : ", 25, 40, F::UpperText, "", 0, 0, 75, S::AreasDirList,
     "The list of directories that your areas reside in"},
    {9, "Style of above list  : ", 25, 9, F::Choice, "XXXXXXXXX", 0, 1, 76, S::StyleOfAboveList,
     "Use <Enter>, <+> or <-> to toggle choice"},
    {10, "Missing files        : ", 25, 16, F::Text, "", 0, 0, 77, S::MissingFiles,
     "The string the replaces size/date in the filelist if file is missing"},
    {13, "Area overview ASCII  : ", 25, 40, F::UpperText, "", 0, 0, 78, S::AreaOverviewAscii,
     "ASCII version on the area overview statistics"},
    {14, "Area overview ANSI   : ", 25, 40, F::UpperText, "", 0, 0, 79, S::AreaOverviewAnsi,
     "ANSI version on the area overview statistics"},
    {15, "Area overview AVATAR : ", 25, 40, F::UpperText, "", 0, 0, 80, S::AreaOverviewAvatar,
     "AVATAR version on the area overview statistics"},
    {16, "Best download ASCII  : ", 25, 40, F::UpperText, "", 0, 0, 81, S::BestDownloadAscii,
     "ASCII version of best/most downloaded files on your system"},
    {17, "Best download ANSI   : ", 25, 40, F::UpperText, "", 0, 0, 82, S::BestDownloadAnsi,
     "ANSI version of best/most downloaded files on your system"},
    {18, "Best download AVATAR : ", 25, 40, F::UpperText, "", 0, 0, 83, S::BestDownloadAvatar,
     "AVATAR version of best/most downloaded files on your system"},
    {19, "# items in the above : ", 25, 2, F::Number, "99", 5, 50, 84, S::ItemsInTheAbove,
     "How many entries (files) should be included in the toplists above"},
    {22, "Freq possible msg    : ", 25, 46, F::Text, "", 0, 0, 85, S::FreqPossibleMsg,
     "Text that will be added under the header for areas NOT in the Password list"},
    {23, "Password freq msg    : ", 25, 46, F::Text, "", 0, 0, 86, S::PasswordFreqMsg,
     "Text that will be added under the header for areas in the Password list"},
    {26, "Header of total list : ", 25, 40, F::UpperText, "", 0, 0, 87, S::HeaderOfTotalList,
     "Text file that will be put first in the total and condensed lists"},
    {27, "Header of news list  : ", 25, 40, F::UpperText, "", 0, 0, 88, S::HeaderOfNewsList,
     "Text file that will be put first in the new files list"},
    {28, "Footer of total list : ", 25, 40, F::UpperText, "", 0, 0, 89, S::FooterOfTotalList,
     "Text file that will be put last in the total and condensed lists"},
    {29, "Footer of news list  : ", 25, 40, F::UpperText, "", 0, 0, 90, S::FooterOfNewsList,
     "Text file that will be put last in the new files list"},
    {30, "Area header ctl file : ", 25, 40, F::UpperText, "", 0, 0, 91, S::AreaHeaderCtlFile,
     "Area header control file. Defines the style of the area headers"},
    {33, "Missing files report : ", 25, 40, F::UpperText, "", 0, 0, 92, S::MissingFilesReport,
     "Report of missing files and Zero length files in Files.Bbs"},
};

// Twelve places are just enough for a DOS name without a path: 8 characters, the dot and 3 more.
// All ten fields share help 7, and their help lines are empty, so the screen is run without
// per-field help.
constexpr SettingField kCrapFiles[] = {
    {2, "Crap file #1  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile1, ""},
    {3, "Crap file #2  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile2, ""},
    {4, "Crap file #3  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile3, ""},
    {5, "Crap file #4  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile4, ""},
    {6, "Crap file #5  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile5, ""},
    {7, "Crap file #6  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile6, ""},
    {8, "Crap file #7  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile7, ""},
    {9, "Crap file #8  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile8, ""},
    {10, "Crap file #9  : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile9, ""},
    {11, "Crap file #10 : ", 19, 12, F::UpperText, "", 0, 0, 7, S::CrapFile10, ""},
};

// These are plain Text fields, so what the operator types keeps its case. The rows from External1
// on have a 12-character prompt instead of 23, which lets the input start at column 14 instead of
// 25 and be 61 places wide instead of 40. Help 111 belongs to the unpackers, help 112 to the
// viewers and the External rows.
constexpr SettingField kExternalSupport[] = {
    {2, "Archive viewer       : ", 25, 40, F::Text, "", 0, 0, 112, S::ArchiveViewer, ""},
    {3, "Text file viewer     : ", 25, 40, F::Text, "", 0, 0, 112, S::TextFileViewer, ""},
    {4, "Binary file viewer   : ", 25, 40, F::Text, "", 0, 0, 112, S::BinaryFileViewer, ""},
    {5, "GIF image viewer     : ", 25, 40, F::Text, "", 0, 0, 112, S::GifImageViewer, ""},
    {6, "ZIP unpacker         : ", 25, 40, F::Text, "", 0, 0, 111, S::ZipUnpacker, ""},
    {7, "LZH/LZS/AR unpacker  : ", 25, 40, F::Text, "", 0, 0, 111, S::LzhUnpacker, ""},
    {8, "ARJ unpacker         : ", 25, 40, F::Text, "", 0, 0, 111, S::ArjUnpacker, ""},
    {9, "ARC/PAK unpacker     : ", 25, 40, F::Text, "", 0, 0, 111, S::ArcUnpacker, ""},
    {10, "HYP unpacker         : ", 25, 40, F::Text, "", 0, 0, 111, S::HypUnpacker, ""},
    {11, "ZOO unpacker         : ", 25, 40, F::Text, "", 0, 0, 111, S::ZooUnpacker, ""},
    {12, "SQZ unpacker         : ", 25, 40, F::Text, "", 0, 0, 111, S::SqzUnpacker, ""},
    {13, "External1 : ", 14, 61, F::Text, "", 0, 0, 112, S::External1, ""},
    {14, "External2 : ", 14, 61, F::Text, "", 0, 0, 112, S::External2, ""},
    {15, "External3 : ", 14, 61, F::Text, "", 0, 0, 112, S::External3, ""},
    {16, "External4 : ", 14, 61, F::Text, "", 0, 0, 112, S::External4, ""},
    {17, "External5 : ", 14, 61, F::Text, "", 0, 0, 112, S::External5, ""},
};

// Text style keeps upper and lower case as typed. The five rows share help 9, so F1 gives the same
// page wherever the cursor is.
constexpr SettingField kTextMacros[] = {
    {2, "Text 1: ", 10, 65, F::Text, "", 0, 0, 9, S::Text1, ""},
    {3, "Text 2: ", 10, 65, F::Text, "", 0, 0, 9, S::Text2, ""},
    {4, "Text 3: ", 10, 65, F::Text, "", 0, 0, 9, S::Text3, ""},
    {5, "Text 4: ", 10, 65, F::Text, "", 0, 0, 9, S::Text4, ""},
    {6, "Text 5: ", 10, 65, F::Text, "", 0, 0, 9, S::Text5, ""},
};

// The position in this array is the number held in the settings record: 0 shows the first text, 1
// the second. Changing the order would alter the meaning of settings already stored. The limits 0
// and 1 of the "Style of above list" row must cover exactly these entries.
constexpr std::string_view kStyleChoices[] = {"FrontDoor ", "Binkley  "};

}  // namespace

// The spans and the string views inside their rows refer to constants that live as long as the
// program. Callers may therefore keep a span, as the key hook in settings_screens.cpp does,
// without copying the table.
std::span<const SettingField> GeneralItemsFields() { return kGeneralItems; }
std::span<const SettingField> ListSetupFields() { return kListSetup; }
std::span<const SettingField> CrapFilesFields() { return kCrapFiles; }
std::span<const SettingField> ExternalSupportFields() { return kExternalSupport; }
std::span<const SettingField> TextMacrosFields() { return kTextMacros; }
std::span<const std::string_view> StyleOfListChoices() { return kStyleChoices; }

bool IsNativePath(std::string_view text) { return !text.empty() && text.front() == '/'; }

std::string DirectoryOnLeave(const std::string& text, size_t capacity) {
  std::string result = text;
  if (!IsNativePath(text)) {
    result = platform::WithTrailingBackslash(text);
  } else if (result.back() != '/' && result.back() != '\\') {
    result += '/';
  }
  if (result.size() > capacity) result.resize(capacity);
  return result;
}

std::vector<toolkit::EntryField> MakeEntryFields(std::span<const SettingField> table, SetupRecord* record) {
  std::vector<toolkit::EntryField> fields;
  for (const SettingField& row : table) {
    const Setting setting = row.setting;
    const SettingDescriptor& descriptor = DescriptorOf(setting);
    toolkit::EntryField field;
    field.prompt = std::string(row.prompt);
    field.row = row.row;
    field.column = row.column;
    field.width = row.width;
    field.helpNumber = row.help;
    field.helpLine = std::string(row.helpLine);
    switch (row.style) {
      case FieldStyle::Number:
      case FieldStyle::Choice:
        field.kind = row.style == FieldStyle::Number ? toolkit::EntryFieldKind::Number
                                                     : toolkit::EntryFieldKind::Choice;
        field.picture = std::string(row.picture);
        field.minimum = row.minimum;
        field.maximum = row.maximum;
        if (row.style == FieldStyle::Choice)
          for (std::string_view choice : kStyleChoices) field.choices.emplace_back(choice);
        field.getNumber = [record, setting] { return record->Number(setting); };
        field.setNumber = [record, setting](int32_t value) { record->SetNumber(setting, value); };
        break;
      case FieldStyle::Text:
      case FieldStyle::UpperText:
      case FieldStyle::Directory: {
        field.maxLength = descriptor.capacity;
        if (row.style != FieldStyle::Text) {
          field.picture.assign(descriptor.capacity, '!');
          field.keepsCase = IsNativePath;
        }
        if (row.style == FieldStyle::Directory) {
          const size_t capacity = descriptor.capacity;
          field.onLeave = [capacity](const std::string& text) { return DirectoryOnLeave(text, capacity); };
        }
        field.getText = [record, setting] { return record->Text(setting); };
        field.setText = [record, setting](const std::string& text) { record->SetText(setting, text); };
        break;
      }
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace kalmo
