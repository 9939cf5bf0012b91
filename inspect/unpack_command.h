// The command lines that make the unpacker of the settings extract one member of an archive:
// the archive viewer's form (Return on a member) and the FILE_ID.DIZ import's form, by the
// archive's kind. The unpacker text is the operator's own command start and goes in as it is;
// archive, target directory and member go in as native paths, each one shell-quoted word
// (frame/shell_quote.h), so that no name can add a command or a switch.
//
//   kind    setting                 viewer form         import form
//   Lzh     "LZH/LZS/AR unpacker"   U e A T N           U e   A T N
//   Arj     "ARJ unpacker"          U e A T N           U e   A T N
//   Zip     "ZIP unpacker"          U A T N             U     A T N
//   ArcPak  "ARC/PAK unpacker"      U e A TN            U     A T N
//   Hyp     "HYP unpacker"          U -x A T N          U -x  A T N
//   Zoo     "ZOO unpacker"          U x A N             U x A N
//   Sqz     "SQZ unpacker"          U e A T N           U e   A T N
//
// TN is target and name as one word (the viewer's ARC/PAK form glues them). The ZOO unpacker
// runs with the target directory as its current directory; the others where kalmo is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "archives/archive_entry.h"
#include "settings/setup_record.h"

namespace kalmo {

enum class UnpackForm : uint8_t {
  Viewer,  // the archive viewer extracting the member chosen with Return
  Import,  // the FILE_ID.DIZ import
};

struct UnpackCommand {
  std::string commandLine;
  std::string directory;  // where it runs (native); empty: kalmo's current directory
};

// The unpacker setting of a kind ("ZIP unpacker" ...); nothing for the kind None and for kinds
// kalmo unpacks itself.
std::optional<Setting> UnpackerSettingOf(ArchiveKind kind);

// The command that extracts member from archive into target. archive is a native path, target
// a native directory ending in "/". Nothing (nothing is to run) for the kind None, for an
// unpacker setting that is blank, and for a member name that is not plain (IsPlainMemberName).
std::optional<UnpackCommand> BuildUnpackCommand(const SetupRecord& setup, UnpackForm form, ArchiveKind kind,
                                                std::string_view archive, std::string_view target,
                                                std::string_view member);

// The native directory a DOS (or native) directory path stands for, ending in "/"; an empty
// path is kalmo's current directory.
std::string NativeDirectoryOf(std::string_view dosDirectory);

}  // namespace kalmo
