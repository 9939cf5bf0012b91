// The command line of kalmo: list letters for batch runs, monochrome colours, debug display,
// another settings file, the setup check, the search from the shell, and the switch list --
// with the long forms a Linux user types (--help, -h, --version, --check, --find=). Letters and switches are taken in any letter
// case; an argument that is none of them is refused.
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
  bool check = false;              // /CHECK or --check: the setup check instead of a run
  bool find = false;               // /FIND:text or --find=text: the search from the shell
  std::string findText;            // its text, as it was typed
  std::string unknownArgument;     // the first argument that is no switch, as it was typed
  bool hasArguments = false;       // at least one argument was given
  bool AnyListRequested() const { return makeTotal || makeNews || makeCondensed; }
};

enum class CommandLineResult {
  Run,          // go on starting
  ShowUsage,    // an argument held "?": print the switch list and end
  ShowHelp,     // --help or -h: the switch list and the long switches, and end
  ShowVersion,  // --version: the version and the licence, and end
  Unknown,      // an argument that is no switch (options->unknownArgument): say so and end
};

// Reads the arguments (without argument 0) from first to last. "?", --help, -h and --version
// are answered where they stand, even after an unknown argument. A "?" in the text of /FIND:
// is a wildcard, not the question for the switch list.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments,
                                   StartupOptions* options);

// The switch list, one entry per output line (an empty entry is an empty line).
const std::vector<std::string>& UsageLines();

// The switch list followed by the long switches (--help).
std::vector<std::string> HelpLines();

// The version and the licence (--version).
const std::vector<std::string>& VersionLines();

// Writes the switch list to standard output, each line ended by CR LF.
void ShowUsage();

// Writes lines to standard output (--help, --version), each ended by CR LF.
void ShowLines(const std::vector<std::string>& lines);

// "kalmo: unknown argument 'x'" and the help lines on standard error.
void ShowUnknownArgument(const std::string& argument);

}  // namespace kalmo
