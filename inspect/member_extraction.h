// Members taken out of an archive by the unpackers of the settings: the member chosen in the
// archive viewer, extracted and shown, and the FILE_ID.DIZ import's unpacker run.
#pragma once

#include <string_view>

#include "frame/kalmo_app.h"
#include "inspect/archive_entry.h"
#include "inspect/archive_viewer.h"
#include "inspect/run_and_view.h"

namespace kalmo {

// The directory made beside the archive for the member when "Temporary DIR" is blank.
inline constexpr std::string_view kExtractionDirectoryName = "$KM$.TMP";

// Return on a member in the archive viewer. The target directory is "Temporary DIR" or, when
// that is blank, "$KM$.TMP" in the archive's directory, made now. The member is extracted there
// with the viewer's command (inspect/unpack_command.h) and shown through RunAndView; then the
// extracted file is deleted (a file of its name there is deleted before the run too, so that
// nothing older is shown), and a "$KM$.TMP" made here is removed with what the unpacker left
// in it. A directory that was there before is never removed. Without an unpacker for the kind
// (a blank setting) nothing runs and the invalid-key sound says so.
void ViewArchiveMember(KalmoApp& app, const ArchiveMember& member, const ViewContext& context);

// Runs the unpacker of kind to extract member from archive (a DOS or native path) into target
// ("Temporary DIR": a DOS or native directory; blank is kalmo's current directory), with the
// import's command, in the full-screen window. Returns the unpacker's exit status, or -1 when
// nothing ran (the kind None, a blank unpacker setting, or the interpreter did not start).
int RunUnpacker(KalmoApp& app, std::string_view archive, std::string_view member, std::string_view target,
                ArchiveKind kind);

}  // namespace kalmo
