// HURLTMP.KLM between the two halves of a place-hurl and after them. The descriptions a hurl
// moves wait in it from the moment they leave the source's files.bbs until the target's
// files.bbs holding them is saved: placing them puts them into the document only, and the
// save that puts that document on disk takes them out of the file. So whatever ends kalmo on
// the way -- a kill, a crash, a quit without saving -- every description is in a files.bbs or
// in HURLTMP.KLM, and a file that holds any is never written over:
//   - at kalmo's start the sysop is told that descriptions wait (TellWaitingHurlAtStart);
//   - on entering an area, and when a new hurl is asked for, the editor offers to place them
//     in this area (as the second press of the hurl key does) or to keep them for later; the
//     new hurl does not run while they wait (OfferWaitingHurl).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "frame/ui.h"
#include "settings/key_table.h"

namespace kalmo {

// What HURLTMP.KLM holds.
struct WaitingHurl {
  std::string path;                // HURLTMP.KLM in "Temporary DIR"
  std::vector<std::string> lines;  // its lines; none when the file is missing or empty
  bool Any() const { return !lines.empty(); }
  // The descriptions among the lines: the file lines (every line when none is one).
  int Descriptions() const;
};

WaitingHurl FindWaitingHurl(const SetupRecord& setup);

// At start: "N hurled descriptions wait in ..." and that the editor offers them when an area is
// opened; nothing when none wait.
void TellWaitingHurlAtStart(Ui& ui);

// When descriptions wait (and none of them are placed in this document yet): the operator is
// told how many and asked whether to place them in this area. "Yes" makes the hurl pending
// here, with the prompt of its second half; "No" keeps them for later. When every one of them
// stands in this files.bbs already (a kill between the save and the removal of the file), the
// question is whether to remove HURLTMP.KLM instead. true when descriptions waited.
bool OfferWaitingHurl(EditorSession& session);

// The second half of a place-hurl is pending in this area: "Move to the position you want
// your hurled files and press <key of command> again" until a key, and HurlInProgress set.
void AwaitPlace(EditorSession& session, CommandId command);

// After the document holding placed lines was saved in place: the first `placed` lines leave
// HURLTMP.KLM (replaced whole), and the file goes when none is left.
//   0 done; the DOS error of rewriting it (it is then as it was).
platform::DosError FinishPlacedHurl(const SetupRecord& setup, uint32_t placed);

}  // namespace kalmo
