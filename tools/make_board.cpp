// make_board [--kind N] [--areas N] [--files M] DIR
// make_board [--kind N] --settings FILE
//
// Writes a board into DIR: the area database of BBS kind N (default 5, RemoteAccess 1.1x) in
// DIR/BBS, download directories below DIR/FILES, DIR/LISTS, DIR/TEMP, DIR/KALMO.CTL and
// DIR/areafile.klm. Without --files it is the demo board of a dozen areas with real files
// (and the build's KALMO.TXT, KALMO.HLP and KALSET.HLP); with --areas and --files a synthetic
// board of N areas with M files each. Use the board with KALMO_DRIVE_C=DIR and KALMO_HOME=DIR.
// With --settings only the KALMO.CTL of such a board is written, to FILE (the sample settings
// file installed with the programs).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "areadb/bbs_kind.h"
#include "platform/dos_error.h"
#include "tools/board_maker.h"
#include "tools/board_settings.h"

#ifndef KALMO_DEMO_ASSETS_DIR
#define KALMO_DEMO_ASSETS_DIR "tools/demo-assets"
#endif
#ifndef KALMO_HELP_FILES_DIR
#define KALMO_HELP_FILES_DIR "."
#endif

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: make_board [--kind N] [--areas N] [--files M] DIR\n"
               "       make_board [--kind N] --settings FILE\n"
               "  --kind N   BBS kind 0..9 (default 5, RemoteAccess 1.1x)\n"
               "  --areas N  number of areas of a synthetic board (default 10)\n"
               "  --files M  files per area; makes a synthetic board instead of the demo\n"
               "  --settings FILE  writes only a board's KALMO.CTL, to FILE\n");
  return 2;
}

bool ParseCount(const char* text, int minimum, int maximum, int* value) {
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < minimum || parsed > maximum) return false;
  *value = static_cast<int>(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int kind = 5;
  int areas = 10;
  int files = -1;
  std::string dir;
  std::string settingsFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--kind" && hasValue) {
      if (!ParseCount(argv[++i], 0, 9, &kind)) return Usage();
    } else if (arg == "--areas" && hasValue) {
      if (!ParseCount(argv[++i], 1, 10001, &areas)) return Usage();
    } else if (arg == "--files" && hasValue) {
      if (!ParseCount(argv[++i], 0, 2400, &files)) return Usage();
    } else if (arg == "--settings" && hasValue) {
      settingsFile = argv[++i];
    } else if (!arg.starts_with("--") && dir.empty()) {
      dir = arg;
    } else {
      return Usage();
    }
  }
  const kalmo::BbsKind bbsKind = static_cast<kalmo::BbsKind>(kind);
  if (!settingsFile.empty()) {
    if (!dir.empty()) return Usage();
    if (kalmo::platform::DosError e = kalmo::WriteBoardSettings(settingsFile, bbsKind)) {
      std::fprintf(stderr, "make_board: %s not written (DOS error %s)\n", settingsFile.c_str(),
                   kalmo::platform::DosErrorText(e).c_str());
      return 1;
    }
    return 0;
  }
  if (dir.empty()) return Usage();

  std::error_code failed;
  const std::string absolute = std::filesystem::absolute(dir, failed).lexically_normal().string();
  std::string error;
  const bool made = files < 0
                        ? kalmo::MakeDemoBoard(absolute, bbsKind, KALMO_DEMO_ASSETS_DIR, &error) &&
                              kalmo::CopyHelpFiles(absolute, KALMO_HELP_FILES_DIR, &error)
                        : kalmo::MakeSyntheticBoard(absolute, bbsKind, areas, files, &error);
  if (!made) {
    std::fprintf(stderr, "make_board: %s\n", error.c_str());
    return 1;
  }
  const std::string name(kalmo::BbsKindName(bbsKind));
  if (files < 0) {
    std::printf("Demo board (%s) made in %s\n", name.c_str(), absolute.c_str());
  } else {
    std::printf("Board (%s) of %d areas with %d files each made in %s\n", name.c_str(), areas, files,
                absolute.c_str());
  }
  return 0;
}
