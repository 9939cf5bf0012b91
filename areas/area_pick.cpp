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

constexpr int kAccessLevelColumn = 56;

// "Columns in area list" as the pick list can use it: 0 (and any damaged value) is kept in
// 1..3, and stored so in memory.
int AreaListColumns(KalmoApp& app) {
  int columns = app.setup.Number(Setting::ColumnsInAreaList);
  int usable = std::clamp(columns, 1, 3);
  if (usable != columns) app.setup.SetNumber(Setting::ColumnsInAreaList, usable);
  return usable;
}

void ShowAreaOnStatusLine(KalmoApp& app, int index) {
  ClearStatusLine(app);
  std::string where = app.areas.AreaPath(index);
  if (app.options.debugMode) where += " " + app.areas.AreaFilesBbs(index);
  StatusText(app, 1, where);
  StatusText(app, kAccessLevelColumn,
             "Access Level : " + AccessLevelName(app.Kind(), app.areas.AreaLevel(index)));
}

}  // namespace

bool EnsureAreaList(KalmoApp& app, std::string* problemOut) {
  if (app.areaListLoaded) return true;
  const std::string bbsPath = app.setup.Text(Setting::PathToBbsFiles);
  app.areas.Create(app.Kind(), bbsPath);
  if (app.areas.Status() != AreaListStatus::Usable) {
    const std::string problem = AreaListProblemText(app.areas, app.Kind(), bbsPath);
    if (problemOut != nullptr) *problemOut = problem;
    app.areas.Done();
    SetupErrorBox(app, "Error reading BBS area file", problem);
    return false;
  }
  InfoBox box(app, "Reading BBS area information");
  app.areas.ReadAll();
  if (app.areas.AreaCount() == 0) {
    const std::string problem = AreaListProblemText(app.areas, app.Kind(), bbsPath);
    if (problemOut != nullptr) *problemOut = problem;
    app.areas.Done();
    SetupErrorBox(app, "Error gathering area info", problem);
    return false;
  }
  box.window().WriteCentred(2, "    Checking tagged areas     ", app.Colour(Colour::MenuNormal));
  app.areaListLoaded = true;
  return true;
}

PickedArea PickArea(KalmoApp& app, bool allowCtrlEnter) {
  if (!EnsureAreaList(app) || app.areas.AreaCount() == 0) return PickedArea{};
  int count = app.areas.AreaCount();
  int columns = AreaListColumns(app);
  bool fullMaximus = app.setup.Flag(Setting::FullMaximusAreaNumbers);

  toolkit::PickListLayout layout;
  layout.window = toolkit::WindowLayout::Outer(3, 3, columns > 1 ? 78 : 60, app.ScreenRows() - 2)
                      .Colours(app.Colour(Colour::AreaSelectWindow), app.Colour(Colour::AreaSelectFrame))
                      .BottomFromEnd(2);
  layout.count = count;
  layout.columns = columns;
  layout.colours.normal = app.Colour(Colour::AreaSelectWindow);
  layout.colours.highlight = app.Colour(Colour::MenuSelectBar);
  layout.itemText = [&app, fullMaximus](int index) {
    return " " + AreaNumberDisplay(app.areas, index, app.Kind(), fullMaximus) + " " +
           app.areas.AreaName(index);
  };
  layout.onMove = [&app](int index) { ShowAreaOnStatusLine(app, index); };
  if (allowCtrlEnter) layout.exitKeys.push_back(toolkit::kKeyCtrlEnter);
  layout.start = std::clamp(app.currentArea, 0, count - 1);

  for (;;) {
    toolkit::PickList list(app.console, layout);
    toolkit::PickResult result = list.Run();
    if (result.end == toolkit::PickEnd::ExtraKey && result.event.IsKey(toolkit::kKeyCtrlEnter))
      return PickedArea{PickAreaResult::CtrlEnter, -1};
    if (result.end != toolkit::PickEnd::Chosen) return PickedArea{};
    // An area on a drive that cannot be used is not taken: the sysop learns which variable to
    // set, and the list comes back on that area.
    if (ShowAreaDriveProblem(app, result.index)) {
      layout.start = result.index;
      continue;
    }
    return PickedArea{PickAreaResult::Chosen, result.index};
  }
}

}  // namespace kalmo
