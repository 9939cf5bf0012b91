// Reading the area list on first need, and the area pick list.
#include "areas/area_pick.h"

#include <algorithm>
#include <string>

#include "areadb/access_level.h"
#include "areadb/area_number.h"
#include "areadb/area_problems.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/problem_dialogs.h"
#include "toolkit/pick_list.h"

namespace kalmo {

namespace {

// Loads the shared area list on first need and lets the operator pick from it. PickArea calls
// EnsureAreaList first, then builds a list design whose callbacks fetch row texts and refresh the
// status line from app.areas. The loaded flag and the current area live in the app object, so they
// carry over from one call to the next.
constexpr int kAccessLevelColumn = 56;

// "Columns in area list" as the pick list can use it: 0 (and any damaged value) is taken as the
// nearest of 1..3.
int AreaListColumns(const Ui& ui) { return std::clamp(ui.setup.Number(Setting::ColumnsInAreaList), 1, 3); }

void ShowAreaOnStatusLine(Ui& ui, const AreaList& areas, int index) {
  ClearStatusLine(ui);
  std::string where = areas.AreaPath(index);
  if (ui.debugMode) where += " " + areas.AreaFilesBbs(index);
  StatusText(ui, 1, where);
  StatusText(ui, kAccessLevelColumn, "Access Level : " + AccessLevelName(ui.Kind(), areas.AreaLevel(index)));
}

}  // namespace

bool EnsureAreaList(Ui& ui, BoardAreas& areas, std::string* problemOut) {
  if (areas.loaded) return true;
  AreaList& list = areas.list;
  const std::string bbsPath = ui.setup.Text(Setting::PathToBbsFiles);
  list.Create(ui.Kind(), bbsPath);
  if (list.Status() != AreaListStatus::Usable) {
    const std::string problem = AreaListProblemText(list, ui.Kind(), bbsPath);
    if (problemOut != nullptr) *problemOut = problem;
    list.Done();
    SetupErrorBox(ui, "Error reading BBS area file", problem);
    return false;
  }
  InfoBox box(ui, "Reading BBS area information");
  list.ReadAll();
  if (list.AreaCount() == 0) {
    const std::string problem = AreaListProblemText(list, ui.Kind(), bbsPath);
    if (problemOut != nullptr) *problemOut = problem;
    list.Done();
    SetupErrorBox(ui, "Error gathering area info", problem);
    return false;
  }
  box.window().WriteCentred(2, "    Checking tagged areas     ", ui.Colour(Colour::MenuNormal));
  areas.loaded = true;
  return true;
}

PickedArea PickArea(Ui& ui, BoardAreas& areas, bool allowCtrlEnter) {
  if (!EnsureAreaList(ui, areas) || areas.list.AreaCount() == 0) return PickedArea{};
  const AreaList& list = areas.list;
  int count = list.AreaCount();
  int columns = AreaListColumns(ui);
  bool fullMaximus = ui.setup.Flag(Setting::FullMaximusAreaNumbers);

  toolkit::PickListLayout layout;
  layout.window = toolkit::WindowLayout::Outer(3, 3, columns > 1 ? 78 : 60, ui.ScreenRows() - 2)
                      .Colours(ui.Colour(Colour::AreaSelectWindow), ui.Colour(Colour::AreaSelectFrame))
                      .BottomFromEnd(2);
  layout.count = count;
  layout.columns = columns;
  layout.colours.normal = ui.Colour(Colour::AreaSelectWindow);
  layout.colours.highlight = ui.Colour(Colour::MenuSelectBar);
  layout.itemText = [&ui, &list, fullMaximus](int index) {
    return " " + AreaNumberDisplay(list, index, ui.Kind(), fullMaximus) + " " + list.AreaName(index);
  };
  layout.onMove = [&ui, &list](int index) { ShowAreaOnStatusLine(ui, list, index); };
  layout.jump.texts.number = [&list](int index) { return list.AreaNumberText(index); };
  layout.jump.texts.name = [&list](int index) { return list.AreaName(index); };
  layout.jump.noMatch = [&ui] { InvalidKeySound(ui); };
  if (allowCtrlEnter) layout.exitKeys.push_back(toolkit::kKeyCtrlEnter);
  layout.start = std::clamp(areas.current, 0, count - 1);

  for (;;) {
    toolkit::PickList pick(ui.console, layout);
    toolkit::PickResult result = pick.Run();
    if (result.end == toolkit::PickEnd::ExtraKey && result.event.IsKey(toolkit::kKeyCtrlEnter))
      return PickedArea{PickAreaResult::CtrlEnter, -1};
    if (result.end != toolkit::PickEnd::Chosen) return PickedArea{};
    // An area on a drive that cannot be used is not taken: the sysop learns which variable to
    // set, and the list comes back on that area.
    if (ShowAreaDriveProblem(ui, list, result.index)) {
      layout.start = result.index;
      continue;
    }
    return PickedArea{PickAreaResult::Chosen, result.index};
  }
}

}  // namespace kalmo
