// Looking for a file by (part of) its name: from the cursor down through the area being edited,
// then on request through the files.bbs of every area, with a pick list of the hits.
#pragma once

#include "editor/editor_session.h"

namespace kalmo {

void SearchForMatch(EditorSession& session);  // "Search for a match"
void SearchAgain(EditorSession& session);     // "Search again after first match"

}  // namespace kalmo
