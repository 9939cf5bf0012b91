// The file information on the editor's status line.
#include "editor/file_info_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/clock.h"
#include "platform/dir_search.h"
#include "platform/dos_path.h"
#include "platform/text.h"
#include "settings/date_format.h"

namespace kalmo {

namespace {

// The name as the download directory holds it (letter case and all), found through the kept
// listing; the name as written when it has wildcards (the search takes them), "" when the
// directory holds no such name.
std::string NameOnDisk(std::string_view areaPath, std::string_view fileName, platform::WatchedListing& listing) {
  if (fileName.find_first_of("*?") != std::string_view::npos) return std::string(fileName);
  const std::string path = std::string(areaPath) + std::string(fileName);
  std::string directory;
  if (platform::ResolvePath(platform::DirectoryPart(path), platform::ResolveFor::Existing, &directory) !=
      platform::kDosOk)
    return std::string();
  std::string actual;
  return listing.LookUp(directory, platform::FileNamePart(path), &actual) == platform::LookupResult::Found
             ? actual
             : std::string();
}

}  // namespace

std::string FileInfoText(const Ui& ui, std::string_view areaPath, std::string_view fileName,
                         platform::WatchedListing& listing) {
  platform::DirSearch search;
  platform::DirEntry entry;
  const std::string onDisk = NameOnDisk(areaPath, fileName, listing);
  if (onDisk.empty() ||
      search.FindFirst(std::string(areaPath) + onDisk, platform::kAttrAny, &entry) != platform::kDosOk) {
    return ui.setup.Text(Setting::MissingFiles).substr(0, kFileInfoWidth);
  }
  const platform::DateTime stamp = platform::FromDosStamp(entry.stamp);
  const int32_t size = static_cast<int32_t>(
      std::min<uint32_t>(entry.size, static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));
  const std::string date =
      DateText(stamp.year, stamp.month, stamp.day, ui.setup.Number(Setting::DateStyle), ui.settings.dateFormat);
  std::string text = "Date : " + date + ", Size : " + GroupedNumber(size, 11) + " \xB3";
  return text.substr(0, std::min(text.size(), kFileInfoWidth));
}

void UpdateFileInfo(EditorSession& session) {
  EditorState& state = session.State();
  Ui& ui = session.ui();
  const std::string name = session.Document().CurrentFileName();
  if (name.empty()) {
    state.LastInfoName.clear();
    state.LastInfoText.clear();
  } else if (name != state.LastInfoName) {
    state.LastInfoText = FileInfoText(ui, session.AreaPath(), name, state.InfoListing);
    state.LastInfoName = name;
  }
  // The date and size with their rule are the program's own; the "Missing files" text is the
  // sysop's, in the display code page.
  const std::string& missing = ui.setup.Text(Setting::MissingFiles);
  const bool own = state.LastInfoText != std::string_view(missing).substr(0, kFileInfoWidth);
  ui.screen().PutTextKeepAttr(2, ui.ScreenRows(), platform::Fit(state.LastInfoText, kFileInfoWidth),
                              own ? toolkit::GlyphSet::Drawing : toolkit::GlyphSet::Text);
}

}  // namespace kalmo
