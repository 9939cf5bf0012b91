// FILE_ID.DIZ as an archive spells it: uploads made on Linux or by today's tools store it as
// file_id.diz or in any other case, and the unpackers match names letter for letter, so the
// import asks for the member's own spelling. For the archives read through libarchive the
// description is taken out in process, at most 64 KB of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "archives/library_archive.h"

namespace kalmo {

inline constexpr std::string_view kDescriptionName = "FILE_ID.DIZ";
// Largest FILE_ID.DIZ the import takes out of an archive read through libarchive.
inline constexpr uint64_t kDescriptionSizeLimit = 64 * 1024;

// True for FILE_ID.DIZ in any case.
bool IsDescriptionName(std::string_view name);

// The name under which an archive of kalmo's own readers holds FILE_ID.DIZ: the first file entry
// of that name in any case in the archive's root, else the first in any directory; FILE_ID.DIZ
// itself when the listing has none (or the archive cannot be read).
std::string DescriptionMemberName(std::string_view dosPath);

// Takes FILE_ID.DIZ (in any case, as above) out of an archive read through libarchive into
// nativeFile, which must not exist yet. NoSuchMember when the archive has none, TooLarge for one
// over 64 KB, otherwise the fault of the walk or the extraction.
LibraryFault ExtractLibraryDescription(std::string_view dosPath, const std::string& nativeFile,
                                       const LibraryLimits& limits = {});

}  // namespace kalmo
