// Fuzz targets of the area databases, one per BBS kind, and of areafile.klm. The readers only
// read files, so each input becomes the kind's database files in the scratch directory; kinds
// with two files (Maximus: area.ndx and area.dat, RemoteAccess: config.ra and files.ra) take
// the first from a length-led piece of the input and the second from the rest. areafile.klm is
// applied to a small board and written back the way kalset writes it.
#include <string>

#include "areadb/access_level.h"
#include "areadb/area_inclusion.h"
#include "areadb/area_list.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"

namespace kalmo::fuzz {

namespace {

// What the programs do with the areas read: every field shown, each number looked up.
void UseAreas(BbsKind kind, const AreaList& list) {
  Require(list.AreaCount() <= kMaxAreasRead, "no more areas than the list holds");
  for (int i = 0; i < list.AreaCount(); ++i) {
    const AreaRecord* area = list.Area(i);
    Require(area != nullptr, "every counted area is there");
    Require(area->number.size() == kAreaNumberWidth, "an area number is nine characters wide");
    Require(area->name.size() <= kAreaNameMax, "an area name fits its field");
    Require(area->path.size() <= kAreaPathMax, "an area path fits its field");
    Require(area->filesBbs.size() <= kAreaPathMax, "a files.bbs name fits its field");
    (void)AccessLevelName(kind, area->accessLevel);
    Require(AreaInclusionLine(list, i).size() == 15, "an areafile.klm line is 15 characters");
  }
}

void ReadAreas(BbsKind kind) {
  AreaList list;
  list.Create(kind, ScratchDirectory());
  list.ReadAll();
  UseAreas(kind, list);
}

// One database file.
template <BbsKind kKind>
void FuzzOneFile(const uint8_t* data, size_t size, std::string_view name) {
  WriteScratchFile(name, FuzzInput(data, size).Rest());
  ReadAreas(kKind);
}

// Two database files: the first from a length-led piece.
template <BbsKind kKind>
void FuzzTwoFiles(const uint8_t* data, size_t size, std::string_view first, std::string_view second) {
  FuzzInput input(data, size);
  WriteScratchFile(first, input.TakePart());
  WriteScratchFile(second, input.Rest());
  ReadAreas(kKind);
}

// An area list of numbered areas that areafile.klm lines are applied to, read as kalset and
// kalmo read it before they apply the file.
constexpr std::string_view kInclusionBoard =
    "C:\\A\\ 10 One\r\nC:\\B\\ 10 Two\r\nC:\\C\\ 10 Three\r\nC:\\D\\ 10 Four\r\nC:\\E\\ 10 Five\r\n"
    "C:\\F\\ 10 Six\r\nC:\\G\\ 10 Seven\r\nC:\\H\\ 10 Eight\r\nC:\\I\\ 10 Nine\r\nC:\\J\\ 10 Ten\r\n"
    "C:\\K\\ 10 Eleven\r\nC:\\L\\ 10 Twelve\r\n";

AreaList& ReadInclusionBoard(AreaList& list) {
  list.Create(BbsKind::QuickBbs264, ScratchDirectory());
  list.ReadAll();
  Require(list.AreaCount() == 12, "the inclusion board is read");
  return list;
}

void FuzzAreaInclusion(const uint8_t* data, size_t size) {
  WriteScratchFile("FLSEARCH.CTL", kInclusionBoard);
  AreaList list;
  ReadInclusionBoard(list);
  const std::string path = WriteScratchFile("AREAFILE.KLM", FuzzInput(data, size).Rest());
  Require(ApplyAreaInclusion(list, path) == 0, "a readable areafile.klm applies");
  UseAreas(BbsKind::QuickBbs264, list);

  // kalset writes the flags it read; read back onto the same areas they are the same.
  Require(WriteAreaInclusion(list, path) == 0, "kalset can write areafile.klm");
  AreaList again;
  Require(ApplyAreaInclusion(ReadInclusionBoard(again), path) == 0, "a written areafile.klm applies");
  for (int i = 0; i < list.AreaCount(); ++i) {
    Require(again.GetListFlag(i) == list.GetListFlag(i) && again.GetPasswordFlag(i) == list.GetPasswordFlag(i) &&
                again.GetDirListFlag(i) == list.GetDirListFlag(i),
            "areafile.klm written and read gives the flags it was written from");
  }
}

constexpr FuzzTarget kTargets[] = {
    {"area_maximus", [](const uint8_t* d, size_t n) { FuzzTwoFiles<BbsKind::Maximus>(d, n, "AREA.NDX", "AREA.DAT"); }},
    {"area_tubbs", [](const uint8_t* d, size_t n) { FuzzOneFile<BbsKind::Tubbs>(d, n, "TFAREA.DAT"); }},
    {"area_quickbbs264", [](const uint8_t* d, size_t n) { FuzzOneFile<BbsKind::QuickBbs264>(d, n, "FLSEARCH.CTL"); }},
    {"area_quickbbs276", [](const uint8_t* d, size_t n) { FuzzOneFile<BbsKind::QuickBbs276>(d, n, "FILECFG.DAT"); }},
    {"area_superbbs", [](const uint8_t* d, size_t n) { FuzzOneFile<BbsKind::SuperBbs>(d, n, "FLSEARCH.BBS"); }},
    {"area_remoteaccess1", [](const uint8_t* d, size_t n) { FuzzTwoFiles<BbsKind::RemoteAccess1>(d, n, "CONFIG.RA", "FILES.RA"); }},
    {"area_remoteaccess2", [](const uint8_t* d, size_t n) { FuzzTwoFiles<BbsKind::RemoteAccess2>(d, n, "CONFIG.RA", "FILES.RA"); }},
    {"area_proboard", [](const uint8_t* d, size_t n) { FuzzOneFile<BbsKind::ProBoard>(d, n, "FILECFG.PRO"); }},
    {"area_lora", [](const uint8_t* d, size_t n) { FuzzOneFile<BbsKind::Lora>(d, n, "SYSFILE.DAT"); }},
    {"area_concord", [](const uint8_t* d, size_t n) { FuzzOneFile<BbsKind::Concord>(d, n, "FAREAS.DAT"); }},
    {"area_inclusion", FuzzAreaInclusion},
};

}  // namespace

std::span<const FuzzTarget> AreaTargets() { return kTargets; }

}  // namespace kalmo::fuzz
