// Reading the area list on first need, and the area pick list.
#include "areas/area_pick.h"

#include <algorithm>
#include <string>

#include "areas/access_level.h"
#include "areas/area_number.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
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

bool EnsureAreaList(KalmoApp& app) {
  if (app.areaListLoaded) return true;
  app.areas.Create(app.Kind(), app.setup.Text(Setting::PathToBbsFiles));
  if (app.areas.Status() != AreaListStatus::Usable) {
    SetupErrorBox(app, "Error reading BBS area file");
    app.areas.Done();
    return false;
  }
  InfoBox box(app, "Reading BBS area information");
  app.areas.ReadAll();
  if (app.areas.AreaCount() == 0) {
    SetupErrorBox(app, "Error gathering area info");
    app.areas.Done();
    return false;
  }
  box.window().WriteCentred(2, "    Checking tagged areas     ", app.Colour(Colour::MenuNormal));
  app.areaListLoaded = true;
  return true;
}

PickAreaResult PickArea(KalmoApp& app, bool allowCtrlEnter) {
  if (!EnsureAreaList(app) || app.areas.AreaCount() == 0) return PickAreaResult::Nothing;
  int count = app.areas.AreaCount();
  int columns = AreaListColumns(app);
  bool fullMaximus = app.setup.Flag(Setting::FullMaximusAreaNumbers);

  toolkit::PickListSpec design;
  design.window = toolkit::WindowSpec::Outer(3, 3, columns > 1 ? 78 : 60, app.ScreenRows() - 2)
                      .Colours(app.Colour(Colour::AreaSelectWindow), app.Colour(Colour::AreaSelectFrame))
                      .BottomFromEnd(2);
  design.count = count;
  design.columns = columns;
  design.colours.normal = app.Colour(Colour::AreaSelectWindow);
  design.colours.highlight = app.Colour(Colour::MenuSelectBar);
  design.itemText = [&app, fullMaximus](int index) {
    return " " + AreaNumberDisplay(app.areas, index, app.Kind(), fullMaximus) + " " +
           app.areas.AreaName(index);
  };
  design.onMove = [&app](int index) { ShowAreaOnStatusLine(app, index); };
  design.jump.texts.number = [&app](int index) { return app.areas.AreaNumberText(index); };
  design.jump.texts.name = [&app](int index) { return app.areas.AreaName(index); };
  design.jump.noMatch = [&app] { InvalidKeySound(app); };
  if (allowCtrlEnter) design.exitKeys.push_back(toolkit::kKeyCtrlEnter);
  design.start = std::clamp(app.currentArea, 0, count - 1);

  toolkit::PickList list(app.console, std::move(design));
  toolkit::PickResult result = list.Run();
  if (result.end == toolkit::PickEnd::ExtraKey && result.key == toolkit::kKeyCtrlEnter)
    return PickAreaResult::CtrlEnter;
  if (result.end != toolkit::PickEnd::Chosen) return PickAreaResult::Nothing;
  app.currentArea = result.index;
  return PickAreaResult::Chosen;
}

}  // namespace kalmo
