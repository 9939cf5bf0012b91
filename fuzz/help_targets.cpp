// Fuzz targets of the help files: a help source through the key-name pre-pass and the compiler
// the way kalset compiles KALMO.TXT (a length-led first piece is PART.TXT for the source's
// INCLUDEs), and a compiled help file through the reader (in memory). Whatever the compiler
// writes the reader must accept, and whatever the reader accepts the viewer must lay out.
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "helpfile/compiler_console.h"
#include "helpfile/help_compiler.h"
#include "helpfile/help_file.h"
#include "helpfile/key_names_pass.h"
#include "settings/key_table.h"
#include "toolkit/help_layout.h"

namespace kalmo::fuzz {

namespace {

// What the help viewer asks of an opened file: every topic's codes laid out in pages, every
// name and the index.
void UseHelp(HelpFile& file) {
  std::vector<uint8_t> codes;
  for (uint32_t topic = 1; topic <= file.Header().highestTopic; ++topic) {
    const auto t = static_cast<uint16_t>(topic);
    (void)file.TopicName(t);
    if (!file.HasTopic(t)) continue;
    Require(file.TopicCodes(t, &codes), "every topic of a checked file decodes");
    const std::vector<toolkit::HelpPage> pages = toolkit::LayOutHelpTopic(codes);
    Require(!pages.empty(), "a topic has at least one page");
    for (const toolkit::HelpPage& page : pages) {
      Require(!page.lines.empty(), "a page has at least one line");
      for (const toolkit::HelpRef& ref : page.refs) {
        Require(ref.line >= 0 && static_cast<size_t>(ref.line) < page.lines.size() && ref.column >= 0 &&
                    static_cast<size_t>(ref.column) <= page.lines[static_cast<size_t>(ref.line)].size(),
                "a cross-reference starts on its page");
      }
      for (const std::vector<toolkit::HelpCell>& line : page.lines) {
        for (const toolkit::HelpCell& cell : line) {
          Require(cell.ref < static_cast<int>(page.refs.size()), "a cell belongs to a cross-reference of its page");
        }
      }
    }
  }
  for (const toolkit::HelpIndexEntry& entry : file.Index()) {
    Require(file.HasTopic(entry.topic), "the index lists topics that are there");
  }
}

void FuzzHelpSource(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  WriteScratchFile("PART.TXT", input.TakePart());
  const std::string source = WriteScratchFile("KALMO.TXT", input.Rest());
  RemoveScratchFile("HELP.$$$");
  RemoveScratchFile("KALMO.HLP");
  const std::string& dir = ScratchDirectory();
  CompilerTranscript console;
  const KeyNamesFiles files{source, "Kalmo.Txt", dir + "HELP.$$$", "Help.$$$"};
  Require(InsertKeyNames(files, DefaultKeyTable(), console), "the pre-pass copies a readable source");
  const HelpCompileJob job{files.targetPath, files.targetName, dir + "KALMO.HLP", "Kalmo.Hlp", dir};
  if (CompileHelp(job, console) != HelpCompileResult::Compiled) return;
  HelpFile file;
  Require(file.Open(job.outputPath) == HelpFileStatus::Ok, "the reader accepts what the compiler wrote");
  UseHelp(file);
}

void FuzzHelpFile(const uint8_t* data, size_t size) {
  HelpFile file;
  if (file.Load(std::vector<uint8_t>(data, data + size)) == HelpFileStatus::Ok) UseHelp(file);
}

constexpr FuzzTarget kTargets[] = {
    {"help_source", FuzzHelpSource},
    {"help_file", FuzzHelpFile},
};

}  // namespace

std::span<const FuzzTarget> HelpTargets() { return kTargets; }

}  // namespace kalmo::fuzz
