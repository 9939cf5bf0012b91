// The search from the shell: the editor's global scan over every area, its hits printed.
#include "programs/kalmo_find.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "areadb/area_list.h"
#include "areadb/area_problems.h"
#include "editor/search_commands.h"
#include "lists/run_problems.h"
#include "platform/text.h"
#include "programs/kalmo_settings.h"
#include "toolkit/console_text.h"
#include "toolkit/cp437_glyphs.h"
#include "toolkit/display_code_page.h"
#include "toolkit/key_decoder.h"

namespace kalmo {

namespace {

// Turns the typed text into code page bytes, loads settings and area database, then lets ScanAreas
// walk the areas and call a hook that prints each hit at once. Text comes in as UTF-8 through
// PageText and goes out through PageUtf8, both with the same code page. Areas passed over are
// gathered in problems and named on standard error after the hits. Whatever fails before the scan
// ends with kNoSearch; the scan itself gives 0 or kNoneFound.
constexpr int kNoneFound = 1;
constexpr int kNoSearch = 2;

// The text as the files hold it: each UTF-8 character of the argument as its byte in the
// display code page. Empty when the page lacks one of them.
std::optional<std::string> PageText(std::string_view utf8, const toolkit::CodePage& page) {
  std::string text;
  for (size_t at = 0; at < utf8.size();) {
    if (static_cast<uint8_t>(utf8[at]) < 0x80) {
      text += utf8[at++];
      continue;
    }
    // The key decoder does the mapping: in code page 437 the two bytes C3 A9 (é) come back as one
    // key with the character 0x82, and a used count of 2 moves past both.
    toolkit::DecoderContext context;
    context.escDelayPassed = true;
    context.codePage = &page;
    const toolkit::DecodedInput input = toolkit::DecodeInput(utf8.substr(at), context);
    // One character without a byte from 0x80 up refuses the whole text, so no shortened text is
    // searched for.
    if (input.kind != toolkit::DecodedInput::Kind::Key || toolkit::KeyChar(input.event.key) < 0x80) return std::nullopt;
    text += static_cast<char>(toolkit::KeyChar(input.event.key));
    at += input.used;
  }
  return text;
}

// Bytes of the display code page as UTF-8; ASCII and control characters stay as they are.
std::string PageUtf8(std::string_view bytes, const toolkit::CodePage& page) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      toolkit::AppendUtf8(page.Glyph(byte), &out);
    }
  }
  return out;
}

std::string AreaNumber(const AreaList& areas, int area) { return platform::Trim(areas.AreaNumberText(area)); }

}  // namespace

int RunFind(const std::string& settingsPath, const std::string& text) {
  const toolkit::CodePage* page = ChooseDisplayCodePage("kalmo");
  if (!page) return kNoSearch;
  const std::optional<std::string> searched = PageText(text, *page);
  if (!searched) {
    WriteErrorLine("kalmo: /FIND:" + text + ": the text holds a character that code page " +
                   std::to_string(page->Number()) + " does not have");
    return kNoSearch;
  }
  auto setup = std::make_unique<SetupRecord>();
  KeyDefinitionTable keys = DefaultKeyTable();
  if (const std::string problem = LoadKalmoSettings(settingsPath, false, setup.get(), &keys); !problem.empty()) {
    WriteErrorLine("kalmo: " + problem);
    return kNoSearch;
  }

  const BbsKind kind = static_cast<BbsKind>(setup->Number(Setting::BbsSystem));
  const std::string bbsPath = setup->Text(Setting::PathToBbsFiles);
  AreaList areas;
  areas.Create(kind, bbsPath);
  // The status is asked again after ReadAll, because reading can fail where Create did not. A
  // database without areas is no search either, not a search that found nothing.
  if (areas.Status() == AreaListStatus::Usable) areas.ReadAll();
  if (areas.Status() != AreaListStatus::Usable || areas.AreaCount() == 0) {
    WriteErrorLine("kalmo: " + AreaDatabaseProblem(bbsPath, AreaListProblemText(areas, kind, bbsPath)));
    return kNoSearch;
  }

  RunProblems problems;
  ScanHooks hooks;
  hooks.areaPassedOver = [&](int area, platform::DosError error) {
    problems.Add(FilesBbsProblem(areas.AreaFilesBbs(area), ListReadResult::NotAccessible, error),
                 AreaNumber(areas, area));
  };
  hooks.hitFound = [&](const SearchHit& hit, std::string_view line) {
    const std::string row = AreaNumber(areas, hit.area) + "\t" + areas.AreaName(hit.area) + "\t" + hit.fileName +
                            "\t" + std::to_string(hit.line) + "\t" + std::string(line) + "\n";
    // The row is converted as a whole, so area and file names get the same treatment as the line;
    // its tabs and newline are ASCII and pass unchanged.
    const std::string shown = PageUtf8(row, *page);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
  };
  const size_t found = ScanAreas(areas, SearchKind::NameOrDescription, *searched, hooks, 0).size();
  std::fflush(stdout);
  for (const std::string& line : problems.Lines()) WriteErrorLine("kalmo: " + line);
  areas.Done();
  // Areas passed over do not change the status: one hit gives 0 even when other areas could not be
  // read.
  return found > 0 ? 0 : kNoneFound;
}

}  // namespace kalmo
