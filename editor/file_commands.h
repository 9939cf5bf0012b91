// The editor commands that delete or rename the file of a line, and the two information
// windows (memory and disk space, the assigned external programs); with the two tests of
// whether a line's file exists.
#pragma once

#include <string_view>

#include "editor/editor_session.h"

namespace kalmo {

// Opened for reading and closed again without error, or refused with access denied (5): true.
// Not found (2) or path not found (3): false. Any other error does not count as missing: true.
bool FileExistsByOpen(std::string_view path);
// A directory search for the path with any attribute finds an entry; an empty path: false.
bool FileExistsBySearch(std::string_view path);

void RemoveFileAndDescription(EditorSession& session);    // "Remove file and description"
void RemoveFileLeaveDescription(EditorSession& session);  // "Remove file leave description"
void RemoveTaggedItems(EditorSession& session);           // "Remove taged items"
void RenameFile(EditorSession& session);                  // "Rename file"
void ShowMemoryStatus(EditorSession& session);            // "Memory status"
void ShowExternalPrograms(EditorSession& session);        // "Display assigned external help programs"

}  // namespace kalmo
