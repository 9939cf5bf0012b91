// The command line of kalmo: list letters for batch runs, monochrome colours, debug display,
// another settings file, and the switch list.
#pragma once

#include <string>
#include <vector>

namespace kalmo {

// What the command line asks for (one instance for the program's run).
struct StartupOptions {
  bool makeTotal = false;
  bool makeNews = false;
  bool makeCondensed = false;
  bool debugMode = false;          // /D: the area pick list shows more per area
  bool monochromeColours = false;  // /M: the loader puts the monochrome colour set in place
  std::string setupFileName;       // /S:name; empty: KALMO.CTL in the program directory
  bool hasArguments = false;       // at least one argument was given
  bool AnyListRequested() const { return makeTotal || makeNews || makeCondensed; }
};

enum class CommandLineResult {
  Run,        // go on starting
  ShowUsage,  // an argument held "?": print the switch list and end
};

// Reads the arguments (without argument 0) from first to last.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments,
                                   StartupOptions* options);

// The switch list, one entry per output line (an empty entry is an empty line).
const std::vector<std::string>& UsageLines();

// Writes the switch list to standard output, each line ended by CR LF.
void ShowUsage();

}  // namespace kalmo
