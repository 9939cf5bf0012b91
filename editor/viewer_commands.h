// The editor's viewer commands: the screen file, the program file and the text file on the
// current line, and the files.bbs the way a caller sees it. The external text and binary
// viewers of the settings belong to the external-program slots; with those settings blank the
// built-in viewers run (the text viewer, the hex viewer).
#pragma once

#include "editor/editor_session.h"

namespace kalmo {

// "Show ANSI or AVATAR file": the current line's file in the ANSI/AVATAR viewer (only for the
// screen-file extensions).
void ShowAnsiFileCommand(EditorSession& session);

// "Show Files.Bbs the way the user sees it": from the line in the window's top row.
void ShowAsUserSeesCommand(EditorSession& session);

// "View BIN file using internal/external viewer": with "Binary file viewer" blank, the hex
// viewer on the current line's file (F1 in it is kalmo's help, over the viewer).
void ViewBinaryFileCommand(EditorSession& session);

// "View TXT file using internal/external viewer": with "Text file viewer" blank, the current
// line's file goes where its extension says -- a screen file to the ANSI/AVATAR viewer, a
// program to the binary command above, any other file to kalmo's own text viewer
// (inspect/text_viewer.h; F1 in it is kalmo's help).
void ViewTextFileCommand(EditorSession& session);

}  // namespace kalmo
