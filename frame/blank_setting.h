// The message for a program setting that is blank where kalmo needs it: an external program
// slot ("GIF image viewer", "Archive viewer", "External1" ...) or an unpacker ("ZIP
// unpacker" ...) that the operator asked for but never filled in. Without it the key would do
// nothing and say nothing.
#pragma once

#include "frame/ui.h"
#include "settings/setup_record.h"

namespace kalmo {

// A message window (columns 10-70, rows 10-14) saying, centred,
//   "GIF image viewer" is blank in the settings.
//   Fill it in with kalset, under Xternal Support.
// with the error sound, until a key.
void BlankSettingMessage(Ui& ui, Setting setting);

}  // namespace kalmo
