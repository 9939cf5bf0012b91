// The message for a blank program setting.
#include "frame/blank_setting.h"

#include <string>

#include "frame/dialogs.h"

namespace kalmo {

void BlankSettingMessage(Ui& ui, Setting setting) {
  const std::string what = "\"" + std::string(DescriptorOf(setting).label) + "\" is blank in the settings.";
  ErrorMessage(ui, 10, 10, 70, 14, "", {{2, what}, {3, "Fill it in with kalset, under Xternal Support."}});
}

}  // namespace kalmo
