// ansi_dump [--rows N] [--text | --bin OUT [--dump-rows R]] FILE: feeds a screen file through
// kalmo's terminal emulator into an 80 x N window (N = 25 unless --rows says otherwise) and
//   --text  prints the window's rows as text (code page 437 bytes, blanks kept);
//   --bin   writes rows 1..R (default all) as a character/attribute dump: two bytes a cell,
//           160 bytes a row, the form other ANSI renderers read as "binary" text;
// with neither it only emulates (the benchmark's work). Bells are counted and reported.
// Exit status 0, or 1 when a file cannot be read or written.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "inspect/terminal_emulator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: ansi_dump [--rows N] [--text | --bin OUT [--dump-rows R]] FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int rows = 25;
  int dumpRows = 0;
  bool text = false;
  std::string binPath;
  std::string input;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--rows" && i + 1 < argc) {
      rows = std::atoi(argv[++i]);
    } else if (arg == "--dump-rows" && i + 1 < argc) {
      dumpRows = std::atoi(argv[++i]);
    } else if (arg == "--bin" && i + 1 < argc) {
      binPath = argv[++i];
    } else if (arg == "--text") {
      text = true;
    } else if (input.empty() && !arg.starts_with("--")) {
      input = arg;
    } else {
      return Usage();
    }
  }
  if (input.empty() || rows < 1) return Usage();

  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "ansi_dump: cannot read %s\n", input.c_str());
    return 1;
  }
  in.seekg(0, std::ios::end);
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  kalmo::CellGrid grid(80, rows);
  long bells = 0;
  kalmo::TerminalEmulator emulator(grid, [&bells] { ++bells; });
  emulator.ResetTerminal();
  emulator.SetFileLineEnds(true);  // a file, as the screen viewer shows it
  emulator.ClearWindow();
  emulator.EmulateText(bytes);

  if (dumpRows <= 0 || dumpRows > rows) dumpRows = rows;
  if (text) {
    for (int row = 1; row <= rows; ++row) {
      std::string line;
      for (int column = 1; column <= 80; ++column) line += static_cast<char>(grid.At(column, row).ch);
      std::printf("%s\n", line.c_str());
    }
  }
  if (!binPath.empty()) {
    std::vector<char> dump;
    for (int row = 1; row <= dumpRows; ++row) {
      for (int column = 1; column <= 80; ++column) {
        dump.push_back(static_cast<char>(grid.At(column, row).ch));
        dump.push_back(static_cast<char>(grid.At(column, row).attr));
      }
    }
    std::ofstream out(binPath, std::ios::binary);
    out.write(dump.data(), static_cast<std::streamsize>(dump.size()));
    if (!out) {
      std::fprintf(stderr, "ansi_dump: cannot write %s\n", binPath.c_str());
      return 1;
    }
  }
  if (bells > 0) std::fprintf(stderr, "ansi_dump: %ld bells\n", bells);
  return 0;
}
