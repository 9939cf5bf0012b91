// The work files that kalmo and the programs it runs hand each other in the directory of the
// setting "Temporary DIR": the list of tagged files for a program (TAGTMP.KLM), the lines a
// program leaves for the editor (IMPORT.KLM), and the descriptions of a hurl that wait to be
// placed (HURLTMP.KLM).
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_path.h"
#include "platform/text.h"
#include "settings/setup_record.h"

namespace kalmo {

inline constexpr std::string_view kTagFileName = "TAGTMP.KLM";
inline constexpr std::string_view kImportFileName = "IMPORT.KLM";
inline constexpr std::string_view kHurlFileName = "HURLTMP.KLM";

// "Temporary DIR" (a backslash appended unless it ends in one or in ":") + name; an empty
// setting leaves the bare name, which stands in kalmo's current directory.
inline std::string TemporaryFilePath(const SetupRecord& setup, std::string_view name) {
  return platform::WithTrailingBackslash(platform::Trim(setup.Text(Setting::TemporaryDir))) +
         std::string(name);
}

}  // namespace kalmo
