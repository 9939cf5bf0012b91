// The internal archive viewer: the directory of an archive in a list window, read by kalmo's own
// archive readers or, for the formats they do not know (7z, RAR, tar.*, CAB, ISO ...), through
// libarchive, with a pick list to choose a member. Pictures (".GIF", ".JPG") asked for
// through the same command get the picture information window instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "archives/archive_entry.h"
#include "archives/library_archive.h"
#include "frame/ui.h"

namespace kalmo {

// The member chosen with Return (or a click) in the viewer's pick list.
struct ArchiveMember {
  ArchiveKind kind = ArchiveKind::None;
  std::string archivePath;  // directory + file name of the archive
  std::string directory;    // the archive's directory, as given to the viewer
  std::string name;         // the member's name as listed (a plain name, IsPlainMemberName)
  std::string path;         // its directory inside the archive
  uint64_t index = 0;       // Libarchive: its place among the archive's headers
};

// What Return on a member does: extract it and show it. The viewer shows its pick list again
// at the same line afterwards. Empty: Return does nothing.
using OpenArchiveMember = std::function<void(Ui&, const ArchiveMember&)>;

// Most lines the viewer keeps.
inline constexpr int kArchiveViewerLines = 300;

// One line of the list: a blank, the name padded to 14, the unpacked size right-aligned in 7,
// three blanks, the date in the "Date Style" given (with the host's date format), three blanks
// and the path cut to pathWidth characters.
std::string ArchiveListLine(const ArchiveEntry& entry, int dateStyle, const DateFormat& host, int pathWidth);

// Views the file directory + fileName (directory ends in "\", or "/" for a native one):
//   - trailing blanks of the name are removed; an empty name does nothing;
//   - ".GIF" and ".JPG" show the picture window;
//   - a file that cannot be opened or is no archive (of kalmo's readers nor of libarchive) is
//     said so in a message window;
//   - otherwise the entries that are files are listed (at most 300; the 301st brings the
//     message " More than 300 files in this archive!") and the operator moves through them
//     until Esc. An archive without any file entry shows nothing at all. A walk through
//     libarchive that ends at a fault (a damaged or encrypted archive, one of too many members
//     or that takes too long) says so in a message window before the list.
// The caller redraws its own screen afterwards.
// The message window of a fault of libarchive (columns 8-72, rows 6-10): the fault's line, the
// archive's path in double quotes, and a further line when there is one; until a key.
void ShowLibraryFault(Ui& ui, std::string_view path, LibraryFault fault, std::string_view more = {});

void ViewArchive(Ui& ui, std::string_view directory, std::string_view fileName,
                 const OpenArchiveMember& openMember = {});

}  // namespace kalmo
