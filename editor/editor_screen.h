// The files.bbs editor: the full-screen editor in which the sysop works on the files.bbs of the
// current area, entered from "Area Maintenance" after the area pick list.
#pragma once

#include "frame/kalmo_app.h"

namespace kalmo {

// Runs the editor on app.currentArea until the operator quits. A load that fails returns at
// once. A file too long to edit gives the screen back, writes "File is too long to edit with
// KALMO", "Kalmo only compiled for 2500 lines" and a bell on the console and ends the program
// with exit code 0. After "Fast exit from program" app.exitRequested is set.
void RunEditor(KalmoApp& app);

}  // namespace kalmo
