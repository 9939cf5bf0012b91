// The editor commands that delete or rename the file of a line, and the two information
// windows (memory and disk space, the assigned external programs); with the two tests of
// whether a line's file exists.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/editor_session.h"
#include "platform/dos_error.h"

namespace kalmo {

// Opened for reading and closed again without error, or refused with access denied (5): true.
// Not found (2) or path not found (3): false. Any other error does not count as missing: true.
bool FileExistsByOpen(std::string_view path);
// A directory search for the path with any attribute finds an entry; an empty path: false.
bool FileExistsBySearch(std::string_view path);

// What opening a file for reading says about it, for the commands that delete lines of files
// that are gone: only "not found" makes a file missing; a directory that is not there (3) or a
// drive that is not mapped (15) leaves it unknown, so that no line is dropped because the
// disk went away.
enum class FilePresence : uint8_t {
  Present,      // opened, or refused for another reason (access denied, too many files, ...)
  Missing,      // not found (2)
  Unreachable,  // path not found (3) or invalid drive (15); *error says which
};
FilePresence ProbeFileByOpen(std::string_view path, platform::DosError* error = nullptr);

// "DOS Reports Error : " and the number with its meaning on the status line with an edge blip; the message
// stays until a key is pressed (the key is then handled by the editor), then the key hints.
void ReportDosError(EditorSession& session, platform::DosError error);

void RemoveFileAndDescription(EditorSession& session);    // "Remove file and description"
void RemoveFileLeaveDescription(EditorSession& session);  // "Remove file leave description"
void RemoveTaggedItems(EditorSession& session);           // "Remove taged items"
void RenameFile(EditorSession& session);                  // "Rename file"
void ShowMemoryStatus(EditorSession& session);            // "Memory status"
void ShowExternalPrograms(EditorSession& session);        // "Display assigned external help programs"

}  // namespace kalmo
