// The unpacker command lines, from one table of the kinds.
#include "inspect/unpack_command.h"

#include "frame/meta_strings.h"
#include "frame/shell_quote.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// One row per archive kind. The switch texts carry their own blanks, because BuildUnpackCommand
// joins program, switch and archive without adding any.
struct UnpackerOfKind {
  ArchiveKind kind;
  Setting setting;
  std::string_view viewerSwitch;  // between the unpacker and the archive
  std::string_view importSwitch;
  bool gluedTarget;    // the viewer's form writes target and name as one word
  bool inTarget;       // runs in the target directory and is not given it
};

constexpr UnpackerOfKind kUnpackers[] = {
    {ArchiveKind::Lzh, Setting::LzhUnpacker, " e ", " e   ", false, false},
    {ArchiveKind::Arj, Setting::ArjUnpacker, " e ", " e   ", false, false},
    {ArchiveKind::Zip, Setting::ZipUnpacker, " ", "     ", false, false},
    {ArchiveKind::ArcPak, Setting::ArcUnpacker, " e ", "     ", true, false},
    {ArchiveKind::Hyp, Setting::HypUnpacker, " -x ", " -x  ", false, false},
    {ArchiveKind::Zoo, Setting::ZooUnpacker, " x ", " x ", false, true},
    {ArchiveKind::Sqz, Setting::SqzUnpacker, " e ", " e   ", false, false},
};

// Null means that the kind has no row in the table; both callers turn it into an empty optional.
const UnpackerOfKind* UnpackerFor(ArchiveKind kind) {
  for (const UnpackerOfKind& unpacker : kUnpackers) {
    if (unpacker.kind == kind) return &unpacker;
  }
  return nullptr;
}

}  // namespace

std::optional<Setting> UnpackerSettingOf(ArchiveKind kind) {
  const UnpackerOfKind* unpacker = UnpackerFor(kind);
  if (unpacker == nullptr) return std::nullopt;
  return unpacker->setting;
}

std::optional<UnpackCommand> BuildUnpackCommand(const SetupRecord& setup, UnpackForm form, ArchiveKind kind,
                                                std::string_view archive, std::string_view target,
                                                std::string_view member) {
  const UnpackerOfKind* unpacker = UnpackerFor(kind);
  if (unpacker == nullptr || !IsPlainMemberName(member)) return std::nullopt;
  // A setting of blanks only trims to an empty text and so counts as no unpacker.
  const std::string program = platform::Trim(setup.Text(unpacker->setting));
  if (program.empty()) return std::nullopt;

  UnpackCommand command;
  const bool viewer = form == UnpackForm::Viewer;
  // The blank at the end parts the archive from what the branches below append. In the viewer's
  // Zip form, a setting U, target /t/ and member N give U, the archive, /t/ and N as four words.
  command.commandLine = program + std::string(viewer ? unpacker->viewerSwitch : unpacker->importSwitch) +
                        ShellQuoted(archive) + " ";
  // Tested before gluedTarget, which would have no effect in a row with both set. Here the target
  // is passed on only through command.directory.
  if (unpacker->inTarget) {
    command.commandLine += ShellQuoted(member);
    // The loop below takes closing slashes off, so /t/ becomes /t, but it stops at one character
    // to keep the root as /.
    command.directory = std::string(target);
    while (command.directory.size() > 1 && command.directory.back() == '/') command.directory.pop_back();
  } else if (viewer && unpacker->gluedTarget) {
    // Joined without a separator, so target must already end in a slash: /t/ and N make /t/N.
    command.commandLine += ShellQuoted(std::string(target) + std::string(member));
  } else {
    command.commandLine += ShellQuoted(target) + " " + ShellQuoted(member);
  }
  return command;
}

std::string NativeDirectoryOf(std::string_view dosDirectory) {
  const std::string directory = platform::WithTrailingBackslash(platform::Trim(dosDirectory));
  std::string native = directory.empty() ? std::string() : NativePathOf(directory);
  // A path with no native form falls back on the current directory too, just as an empty one does.
  if (native.empty()) platform::GetCurrentDirectory(&native);
  // If the result is still empty here, it becomes the root.
  if (native.empty() || native.back() != '/') native += '/';
  return native;
}

}  // namespace kalmo
