// The fuzz targets: one per reader of outside bytes, each a function that hands any input to
// its reader the way the programs would and checks the reader's promises on what comes back.
// The libFuzzer executables (fuzz/CMakeLists.txt) run one target each; the test suite replays
// the seed and regression inputs of every target through the same functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalmo::fuzz {

struct FuzzTarget {
  std::string_view name;  // also the name of its corpus folders and of its executable
  void (*run)(const uint8_t* data, size_t size);
};

// Every target, in the order fuzz/run lists them.
std::span<const FuzzTarget> FuzzTargets();
// The target of that name; nullptr when there is none.
const FuzzTarget* FindFuzzTarget(std::string_view name);

// The targets of each group (fuzz/*_targets.cpp), put together by FuzzTargets().
std::span<const FuzzTarget> SettingsTargets();
std::span<const FuzzTarget> AreaTargets();
std::span<const FuzzTarget> TextFileTargets();
std::span<const FuzzTarget> ArchiveTargets();
std::span<const FuzzTarget> LibraryArchiveTargets();
std::span<const FuzzTarget> ScreenAndPictureTargets();
std::span<const FuzzTarget> HelpTargets();

}  // namespace kalmo::fuzz
