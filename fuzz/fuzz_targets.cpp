// The table of every fuzz target, gathered from the groups.
#include "fuzz/fuzz_targets.h"

#include <vector>

namespace kalmo::fuzz {

// Joins the groups' tables into one list on the first call; lookup by name scans that same list.
std::span<const FuzzTarget> FuzzTargets() {
  // Static and const, so returned spans and pointers into it stay valid between calls.
  static const std::vector<FuzzTarget> targets = [] {
    std::vector<FuzzTarget> all;
    for (auto group : {SettingsTargets, AreaTargets, TextFileTargets, ArchiveTargets, LibraryArchiveTargets,
                       ScreenAndPictureTargets, HelpTargets}) {
      const std::span<const FuzzTarget> some = group();
      all.insert(all.end(), some.begin(), some.end());
    }
    return all;
  }();
  return targets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  for (const FuzzTarget& target : FuzzTargets()) {
    // With duplicate names the first match wins.
    if (target.name == name) return &target;
  }
  return nullptr;
}

}  // namespace kalmo::fuzz
