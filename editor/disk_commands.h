// The editor commands that bring the document in line with the area's download directory:
// adopting unlisted files, tagging and removing entries whose files are gone, tagging dupes and
// old files, touching files, and picture information in descriptions.
#pragma once

#include "editor/editor_session.h"
#include "filesbbs/adopted_text.h"

namespace kalmo {

// The settings adopting writes with, the picture templates' defaults put in for empty ones.
AdoptedTexts AdoptedTextsOf(const SetupRecord& setup);

void AdoptMissingFiles(EditorSession& session);       // "Adopt missing files"
void TagMissingFiles(EditorSession& session);         // "Tag missing files"
void DeleteMissingFiles(EditorSession& session);      // "Delete missing files from files.bbs"
void TagDupeEntries(EditorSession& session);          // "Tag dupe entries in Files.Bbs"
void TagFilesOlderThanDate(EditorSession& session);   // "Tag files older than this date"
void TouchFileOnCurrentLine(EditorSession& session);  // "Touch file on current line"
void TouchTaggedFiles(EditorSession& session);        // "Touch taged files"
void AddGifInformation(EditorSession& session);       // "Add GIF information to file"

}  // namespace kalmo
