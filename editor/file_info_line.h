// The file information on the editor's status line ("Display fileInfo"): the date and size of
// the current line's file in the area's download directory, or the "Missing files" text, in
// columns 2-46, looked up again only when the current line names another file. The directory's
// names are kept between lookups (platform/path_lookup.h): a big area's directory of tens of
// thousands of files is read once, not at every line the cursor reaches.
#pragma once

#include <string>
#include <string_view>

#include "editor/editor_session.h"
#include "platform/path_lookup.h"

namespace kalmo {

// Characters the file information may take on the status line.
inline constexpr size_t kFileInfoWidth = 45;

// "Date : " + date + ", Size : " + size right-aligned in 11 with commas + " │", cut to 45; the
// "Missing files" text when a directory search of areaPath + fileName finds nothing. listing
// keeps the directory's names for the next lookup.
std::string FileInfoText(const Ui& ui, std::string_view areaPath, std::string_view fileName,
                         platform::WatchedListing& listing);

// Writes the current line's file information at column 2 of the status line, keeping the
// line's colours; a line without a file name clears the field. Uses the cache in the state.
void UpdateFileInfo(EditorSession& session);

}  // namespace kalmo
