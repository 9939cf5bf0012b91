// The rescue file of a files.bbs: where the editor keeps the unsaved document when kalmo is
// told to end (the ssh connection dropped, SIGTERM) before it was saved. It lies beside the
// files.bbs under an 8.3 name made of the files.bbs's own base name and the extension SAV,
// in the letter case of the files.bbs on disk (FILES.BBS -> FILES.SAV, files.bbs ->
// files.sav); when that name is taken, SA1 to SA9 follow, so an older rescue file is never
// written over. The files.bbs itself is never written. Nothing is ever loaded from a rescue
// file: opening the area only says that one is there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filesbbs/filesbbs_document.h"
#include "platform/dos_error.h"

namespace kalmo {

// The rescue names beside a files.bbs (DOS or native path), in the order they are used.
std::vector<std::string> RescueFileCandidates(std::string_view filesBbsPath);

// The rescue files that exist beside a files.bbs, as paths.
std::vector<std::string> ExistingRescueFiles(std::string_view filesBbsPath);

// Writes the document to the first rescue name not taken yet: every line without its
// trailing blanks, ended by CR LF, trailing empty lines left out (as a save writes them).
//   0 written (*writtenPath names the file); 80 (file exists) when every name is taken; the
//   DOS error of creating or writing otherwise (no file is left: it appears whole or not at
//   all).
platform::DosError WriteRescueFile(const FilesBbsDocument& document, std::string_view filesBbsPath,
                                   std::string* writtenPath);

}  // namespace kalmo
