// The help files of the demo board: KALMO.TXT, KALMO.HLP and KALSET.HLP as the build made them,
// copied into the board's directory, which is also its program directory.
#include <filesystem>

#include "tools/board_maker.h"

namespace kalmo {

bool CopyHelpFiles(const std::string& dir, const std::string& helpDir, std::string* error) {
  namespace fs = std::filesystem;
  for (const char* name : {"KALMO.TXT", "KALMO.HLP", "KALSET.HLP"}) {
    std::error_code failed;
    fs::copy_file(fs::path(helpDir) / name, fs::path(dir) / name,
                  fs::copy_options::overwrite_existing, failed);
    if (failed) {
      *error = "cannot copy the help file " + (fs::path(helpDir) / name).string() + ": " +
               failed.message();
      return false;
    }
  }
  return true;
}

}  // namespace kalmo
