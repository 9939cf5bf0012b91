// compile_help [--keys KALMO.CTL] [--strict] SOURCE OUTPUT
//
// Compiles a help source to a compiled help file, as kalset's "cOmpile help" does: the key
// markers of SOURCE are replaced by the names of the keys bound in KALMO.CTL (the built-in
// table without --keys) in OUTPUT.$$$, which is then compiled to OUTPUT; INCLUDE names are
// looked for beside SOURCE. The compiler's lines are printed when it warned or failed. Exit
// status: 0 compiled, 1 not compiled, 2 usage, 3 warnings under --strict (OUTPUT is removed).
#include <cstdio>
#include <string>
#include <string_view>

#include "helpfile/compiler_console.h"
#include "helpfile/help_compiler.h"
#include "helpfile/key_names_pass.h"
#include "platform/dos_file.h"
#include "settings/setup_file.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: compile_help [--keys KALMO.CTL] [--strict] SOURCE OUTPUT\n");
  return 2;
}

std::string FileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Directory(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  std::string keysFile, source, output;
  bool strict = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--keys" && i + 1 < argc) {
      keysFile = argv[++i];
    } else if (arg == "--strict") {
      strict = true;
    } else if (!arg.starts_with("--") && source.empty()) {
      source = arg;
    } else if (!arg.starts_with("--") && output.empty()) {
      output = arg;
    } else {
      return Usage();
    }
  }
  if (source.empty() || output.empty()) return Usage();

  kalmo::KeyDefinitionTable keys = kalmo::DefaultKeyTable();
  if (!keysFile.empty()) {
    kalmo::SetupRecord record;
    kalmo::ReadSetupFile(keysFile, &record, &keys);
  }
  const std::string name = FileName(source);
  const kalmo::KeyNamesFiles files{source, name, output + ".$$$", FileName(output) + ".$$$"};
  kalmo::CompilerTranscript transcript;
  bool compiled = false;
  if (kalmo::InsertKeyNames(files, keys, transcript)) {
    const kalmo::HelpCompileJob job{files.targetPath, name, output, FileName(output),
                                    Directory(source)};
    compiled = kalmo::CompileHelp(job, transcript) == kalmo::HelpCompileResult::Compiled;
  }
  kalmo::platform::DeleteFile(files.targetPath);
  const std::string text = transcript.Text();
  const bool warned = text.find("WARNING: ") != std::string::npos;
  if (!compiled || warned) std::fputs(text.c_str(), stderr);
  if (!compiled) return 1;
  if (strict && warned) {
    kalmo::platform::DeleteFile(output);  // so that the build tries again
    return 3;
  }
  return 0;
}
