// The field tables of kalset's data-entry screens (General Items, List Setup, Crap Files,
// eXternal support, Text "macros"): for every field its prompt, place, width, picture, limits,
// help number, help line and the setting it edits, and the making of toolkit entry fields
// bound to a settings record.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "settings/setup_record.h"
#include "toolkit/entry_screen.h"

namespace kalmo {

enum class FieldStyle : uint8_t {
  Text,       // the picture says "!" (upper case) for every place, or nothing
  UpperText,  // upper case, except a native path, which keeps its letter case
  Number,     // limits minimum..maximum
  Choice,     // choices
  Directory,  // upper-case text (a native path as typed) with the backslash rule on leaving
};

struct SettingField {
  int row;
  std::string_view prompt;
  int column;
  int width;
  FieldStyle style;
  std::string_view picture;  // numbers and choices: as given; texts: made from the style
  int32_t minimum;
  int32_t maximum;
  int help;
  Setting setting;
  std::string_view helpLine;
};

std::span<const SettingField> GeneralItemsFields();
std::span<const SettingField> ListSetupFields();
std::span<const SettingField> CrapFilesFields();
std::span<const SettingField> ExternalSupportFields();
std::span<const SettingField> TextMacrosFields();

// The texts a choice field shows, by stored value ("Style of above list").
std::span<const std::string_view> StyleOfListChoices();

// The toolkit fields for a table, reading from and storing into *record (which must outlive
// the fields).
std::vector<toolkit::EntryField> MakeEntryFields(std::span<const SettingField> table, SetupRecord* record);

// A native path: one that starts with "/". Typed into an upper-case field it keeps its letter
// case (a DOS path is upper-cased as it is typed).
bool IsNativePath(std::string_view text);

// The backslash rule of directory fields, the result cut to the capacity; a native path gets
// its own separator, "/", instead.
std::string DirectoryOnLeave(const std::string& text, size_t capacity);

}  // namespace kalmo
