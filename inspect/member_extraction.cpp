// Extracting archive members with the unpackers of the settings.
#include "inspect/member_extraction.h"

#include <filesystem>
#include <optional>
#include <string>

#include "frame/key_input.h"
#include "frame/meta_strings.h"
#include "frame/run_program.h"
#include "inspect/unpack_command.h"
#include "platform/dos_file.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// directory + name, with one separator between them.
std::string InDirectory(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // No separator is put after ":", which keeps "C:" plus a name relative to that drive's current
  // directory, nor before the name when directory is empty.
  if (!path.empty() && path.back() != '\\' && path.back() != '/' && path.back() != ':') path += '\\';
  return path + std::string(name);
}

// The directory "$KM$.TMP" that ViewArchiveMember made, with everything in it. Links inside are
// removed themselves, never followed.
void RemoveMadeDirectory(std::string nativeDirectory) {
  while (nativeDirectory.size() > 1 && nativeDirectory.back() == '/') nativeDirectory.pop_back();
  std::error_code ignored;
  // With the error_code a failed removal is passed over instead of thrown, so what could not be
  // deleted stays behind.
  std::filesystem::remove_all(nativeDirectory, ignored);
}

}  // namespace

// Works out the target directory, builds the command for it, and then either runs and shows the
// member or sounds the refusal. Both ways reach the removal at the end, so a directory made for a
// command that could not be built goes too.
void ViewArchiveMember(KalmoApp& app, const ArchiveMember& member, const ViewContext& context) {
  const std::string temporary = platform::Trim(app.setup.Text(Setting::TemporaryDir));
  bool made = false;
  std::string target = temporary;
  if (temporary.empty()) {
    target = InDirectory(member.directory, kExtractionDirectoryName);
    // made is true only when this call created the directory. If it existed already, the call
    // fails, the extraction still goes there, and the directory is kept afterwards.
    made = platform::MakeDirectory(target) == platform::kDosOk;
  }
  const std::string nativeTarget = NativeDirectoryOf(target);

  const std::optional<UnpackCommand> command = BuildUnpackCommand(
      app.setup, UnpackForm::Viewer, member.kind, NativePathOf(member.archivePath), nativeTarget, member.name);
  if (command) {
    // The name is added without a separator, so this relies on nativeTarget ending in one.
    const std::string file = nativeTarget + member.name;
    platform::DeleteFile(file);
    RunAndView(app, command->commandLine, file, context, command->directory);
    platform::DeleteFile(file);
  } else {
    InvalidKeySound(app);
  }
  if (made) RemoveMadeDirectory(nativeTarget);
}

// Builds the command in its import form, whose options differ from the viewer's only as
// BuildUnpackCommand decides. Unlike ViewArchiveMember, this deletes nothing itself, neither an
// older file of the member's name before the run nor the extracted one after it, and makes no
// sound; the caller has only the returned number to go by.
int RunUnpacker(KalmoApp& app, std::string_view archive, std::string_view member, std::string_view target,
                ArchiveKind kind) {
  const std::optional<UnpackCommand> command = BuildUnpackCommand(
      app.setup, UnpackForm::Import, kind, NativePathOf(archive), NativeDirectoryOf(target), member);
  if (!command) return -1;
  RunOptions options;
  options.directory = command->directory;
  return RunProgram(app, command->commandLine, options).exitStatus;
}

}  // namespace kalmo
