// Members taken out of an archive by the unpackers of the settings: the member chosen in the
// archive viewer, extracted and shown, and the FILE_ID.DIZ import's unpacker run.
#pragma once

#include <optional>
#include <string_view>

#include "archives/archive_entry.h"
#include "frame/ui.h"
#include "inspect/archive_viewer.h"
#include "inspect/run_and_view.h"
#include "inspect/unpacker_run.h"

namespace kalmo {

// The directory made beside the archive for the member when "Temporary DIR" is blank.
inline constexpr std::string_view kExtractionDirectoryName = "$KM$.TMP";

// Largest member the archive viewer takes out of an archive read through libarchive.
inline constexpr uint64_t kViewedMemberSizeLimit = 64 * 1024 * 1024;

// Return on a member in the archive viewer. The target directory is "Temporary DIR" or, when
// that is blank, "$KM$.TMP" in the archive's directory, made now. The member is extracted into a
// private directory made in it for this one run (mode 0700, a new name each time), so that no
// member can be taken for a file kalmo or a program hands over there (IMPORT.KLM, TAGTMP.KLM,
// HURLTMP.KLM) nor meet an older file of its name; the private directory is removed afterwards
// with everything in it, links removed and never followed, and so is a "$KM$.TMP" made here. A
// directory that was there before is never removed.
//   - the seven formats: the viewer's command of the unpacker (inspect/unpack_command.h), run
//     out of sight through RunAndView, its output in a file in the target directory. Without an
//     unpacker for the kind (a blank setting) nothing runs, and a message window names the
//     setting to fill in with kalset.
//   - Libarchive: the member is taken out in process (at most 64 MB, only a plain file) and
//     shown through ViewFile; a member that cannot be taken out is said so in a message window.
void ViewArchiveMember(Ui& ui, const ArchiveMember& member, const ViewContext& context);

// Runs the unpacker of kind to extract member from archive (a DOS or native path) into target
// ("Temporary DIR": a DOS or native directory; blank is kalmo's current directory), with the
// import's command, out of sight (inspect/unpacker_run.h), its output in a file in target.
// Returns how it ran and what it said; nothing when there was nothing to run (the kind None, a
// blank unpacker setting, a member name that is not plain).
std::optional<UnpackerRun> RunUnpacker(Ui& ui, std::string_view archive, std::string_view member,
                                       std::string_view target, ArchiveKind kind);

}  // namespace kalmo
