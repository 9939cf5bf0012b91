// Extracting archive members with the unpackers of the settings.
#include "inspect/member_extraction.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "archives/library_archive.h"
#include "frame/blank_setting.h"
#include "frame/key_input.h"
#include "frame/meta_strings.h"
#include "inspect/unpack_command.h"
#include "platform/dos_file.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// directory + name, with one separator between them.
std::string InDirectory(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // A ":" at the end counts as a separator, so "C:" stays relative to the drive's current
  // directory instead of becoming its root. An empty directory gives the bare name.
  if (!path.empty() && path.back() != '\\' && path.back() != '/' && path.back() != ':') path += '\\';
  return path + std::string(name);
}

// A directory that ViewArchiveMember made, with everything in it. Links inside are
// removed themselves, never followed.
void RemoveMadeDirectory(std::string nativeDirectory) {
  while (nativeDirectory.size() > 1 && nativeDirectory.back() == '/') nativeDirectory.pop_back();
  // With an error code passed in, a failed removal is not thrown; whatever could not be removed
  // simply stays behind.
  std::error_code ignored;
  std::filesystem::remove_all(nativeDirectory, ignored);
}

// A new directory of its own in nativeDirectory (which ends in "/"), only the owner may enter;
// empty when none could be made.
std::string MakePrivateDirectory(const std::string& nativeDirectory) {
  std::string name = nativeDirectory + ".kalmo-XXXXXX";
  // mkdtemp replaces the six X in place, so name holds the real directory name afterwards.
  if (mkdtemp(name.data()) == nullptr) return {};
  return name + "/";
}

// The member into the private directory and on to its viewer.
void ExtractAndView(Ui& ui, const ArchiveMember& member, const ViewContext& context,
                    const std::string& privateDirectory, const std::string& outputDirectory) {
  // The private directory ends in "/" and the viewer passes on plain member names only, so the
  // file lies directly inside it.
  const std::string file = privateDirectory + member.name;
  if (member.kind == ArchiveKind::Libarchive) {
    const LibraryFault fault =
        ExtractLibraryMember(member.archivePath, member.index, member.name, file, kViewedMemberSizeLimit);
    if (fault == LibraryFault::None) {
      ViewFile(ui, file, context);
    } else {
      // The 64 MB in this text repeats kViewedMemberSizeLimit; the two have to change together.
      ShowLibraryFault(ui, member.archivePath, fault,
                       fault == LibraryFault::TooLarge ? "Members over 64 MB are not unpacked for viewing." : "");
    }
    return;
  }
  // The member goes to the private directory, while the unpacker's output goes to outputDirectory,
  // where it cannot clash with a member of the same name.
  const std::optional<UnpackCommand> command = BuildUnpackCommand(
      ui.setup, UnpackForm::Viewer, member.kind, NativePathOf(member.archivePath), privateDirectory, member.name);
  if (!command) {
    // No command has two outcomes: a blank unpacker setting is named to the operator, and any
    // other cause gives only the sound.
    const std::optional<Setting> unpacker = UnpackerSettingOf(member.kind);
    if (unpacker && platform::Trim(ui.setup.Text(*unpacker)).empty()) {
      BlankSettingMessage(ui, *unpacker);
    } else {
      InvalidKeySound(ui);
    }
    return;
  }
  RunAndView(ui, *command, file, context, outputDirectory);
}

}  // namespace

// The target is settled first, then a private directory is made in it, used and removed, and last
// the target itself if it was made here.
void ViewArchiveMember(Ui& ui, const ArchiveMember& member, const ViewContext& context) {
  const std::string temporary = platform::Trim(ui.setup.Text(Setting::TemporaryDir));
  bool made = false;
  std::string target = temporary;
  if (temporary.empty()) {
    target = InDirectory(member.directory, kExtractionDirectoryName);
    // Stays false when the directory already exists, which keeps it from being removed at the end.
    // If it could not be made for another reason, making the private directory fails next and the
    // sound is given.
    made = platform::MakeDirectory(target) == platform::kDosOk;
  }
  const std::string nativeTarget = NativeDirectoryOf(target);
  const std::string privateDirectory = MakePrivateDirectory(nativeTarget);
  if (privateDirectory.empty()) {
    InvalidKeySound(ui);
  } else {
    ExtractAndView(ui, member, context, privateDirectory, nativeTarget);
    RemoveMadeDirectory(privateDirectory);
  }
  // This must wait until the viewing is over, because the unpacker's output file lies in this
  // directory too.
  if (made) RemoveMadeDirectory(nativeTarget);
}

// Unlike ViewArchiveMember, this unpacks straight into target, without a private directory, and
// neither makes nor removes target itself.
std::optional<UnpackerRun> RunUnpacker(Ui& ui, std::string_view archive, std::string_view member,
                                       std::string_view target, ArchiveKind kind) {
  const std::string nativeTarget = NativeDirectoryOf(target);
  const std::optional<UnpackCommand> command =
      BuildUnpackCommand(ui.setup, UnpackForm::Import, kind, NativePathOf(archive), nativeTarget, member);
  if (!command) return std::nullopt;
  return RunUnpackerOutOfSight(ui, *command, nativeTarget);
}

}  // namespace kalmo
