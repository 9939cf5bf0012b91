// Type-ahead queue and key waiting on top of a backend; window changes, the suspend key and
// end requests.
#include "toolkit/console.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/screen_layout.h"
#include "toolkit/terminal_signals.h"

namespace kalmo::toolkit {

// Input passes from the backend through TakeEvent, which queues keys and clicks in a ring buffer
// and answers window changes and end requests on the spot. ReadEvent and KeyWaiting take from that
// queue, so their callers see only keys and clicks. Flush sends the screen out and also polls for
// control events, which lets code that reads no keys meet them too. Suspend and Resume belong in
// pairs around an external program.
Console::Console(Backend& backend, int rows) : backend_(backend), screen_(80, rows) {}

// Control events are answered before Present, so the frame sent out already has the new row count.
// While answering_ is set the poll is skipped, and a Flush made during a new layout only presents.
void Console::Flush() {
  InputEvent event;
  while (!answering_ && backend_.PollControl(&event)) AnswerControl(event);
  backend_.Present(screen_);
}

bool Console::TerminalTooSmall() const {
  return backend_.Columns() < screen_.Columns() || backend_.Rows() < screen_.Rows();
}

void Console::ChangeRows(int rows) {
  if (rows < 1 || rows == screen_.Rows()) return;
  LayOutAgain(*this, rows, painters_);
  backend_.Invalidate();
}

// Invalidates even without a rule or when the row count stays the same, since ChangeRows returns
// early then and the resized display would keep stale cells.
void Console::FollowTerminalSize() {
  if (rowsRule_) ChangeRows(rowsRule_(backend_.Rows()));
  backend_.Invalidate();
}

void Console::AnswerControl(const InputEvent& event) {
  answering_ = true;
  if (event.kind == InputEvent::Kind::End) End(event.signal);
  if (event.kind == InputEvent::Kind::Resize) FollowTerminalSize();
  answering_ = false;
}

void Console::ApplySettings(const ToolkitSettings& settings) {
  settings_ = settings;
  settings_.explodeDelay = std::clamp(settings.explodeDelay, kMinExplodeDelay, kMaxExplodeDelay);
}

// Moves one event from the backend into the queue. False when none came within timeoutMs.
bool Console::TakeEvent(int timeoutMs) {
  InputEvent event;
  if (!backend_.WaitEvent(timeoutMs, &event)) return false;
  switch (event.kind) {
    case InputEvent::Kind::Key:
      if (TerminalTooSmall()) return true;  // typed at the request for a larger window
      // Compared as the key is read from the backend; one put in through PushKey goes into the
      // queue instead.
      if (suspendKey_ != kKeyNone && event.key == suspendKey_) {
        Flush();
        backend_.SuspendProcess();
        return true;
      }
      PushEvent(event);
      return true;
    case InputEvent::Kind::Click:
      if (!TerminalTooSmall()) PushEvent(event);
      return true;
    case InputEvent::Kind::Resize:
    case InputEvent::Kind::End:
      AnswerControl(event);
      Flush();
      return true;
    case InputEvent::Kind::None:
      return true;
  }
  return true;
}

InputEvent Console::ReadEvent() {
  Flush();
  // TakeEvent also returns true for events that queue nothing, such as a resize or a dropped key,
  // so the count decides when to stop.
  while (queueCount_ == 0) {
    TakeEvent(-1);
    if (queueCount_ == 0) Flush();
  }
  const InputEvent event = queue_[queueHead_];
  queueHead_ = (queueHead_ + 1) % kQueueSize;
  --queueCount_;
  return event;
}

bool Console::KeyWaiting() {
  if (queueCount_ > 0) return true;
  // A zero timeout never blocks; the loop goes on past events that queue nothing until a key turns
  // up or input runs out.
  while (TakeEvent(0)) {
    if (queueCount_ > 0) return true;
  }
  return false;
}

void Console::PushEvent(const InputEvent& event) {
  if (queueCount_ >= kQueueSize) return;
  // The tail wraps round: head 14 with 3 queued gives 17 % 16 = slot 1.
  int tail = (queueHead_ + queueCount_) % kQueueSize;
  queue_[tail] = event;
  ++queueCount_;
}

void Console::DrainKeys() {
  queueHead_ = 0;
  queueCount_ = 0;
  while (TakeEvent(0)) {
  }
  // Throws away what the loop above queued; resizes and end requests met there were still
  // answered.
  queueHead_ = 0;
  queueCount_ = 0;
}

void Console::Delay(int ms) {
  Flush();
  backend_.Delay(ms);
}

void Console::Play(std::initializer_list<Tone> tones) {
  Play(std::span<const Tone>(tones.begin(), tones.size()));
}

void Console::Play(std::span<const Tone> tones) { backend_.Play(tones); }

void Console::Suspend() {
  Flush();
  backend_.Suspend();
}

void Console::Resume() {
  backend_.Resume();
  FollowTerminalSize();
  Flush();
}

int Console::AddPainter(std::function<void()> paint) {
  int id = nextId_++;
  painters_.push_back(ScreenPainter{id, static_cast<int>(openWindows_.size()), std::move(paint)});
  return id;
}

void Console::RemovePainter(int id) {
  std::erase_if(painters_, [id](const ScreenPainter& p) { return p.id == id; });
}

int Console::AddEndHook(std::function<std::string()> hook) {
  int id = nextId_++;
  endHooks_.emplace_back(id, std::move(hook));
  return id;
}

void Console::RemoveEndHook(int id) {
  std::erase_if(endHooks_, [id](const auto& entry) { return entry.first == id; });
}

std::vector<std::string> Console::RunEndHooks() {
  std::vector<std::string> notes;
  for (auto it = endHooks_.rbegin(); it != endHooks_.rend(); ++it) {
    std::string note = it->second();
    if (!note.empty()) notes.push_back(std::move(note));
  }
  return notes;
}

// The work is kept first (the terminal may be gone, the disk is not), then the terminal is
// given back, then the notes go where the sysop (or cron's mail) sees them.
void Console::End(int signal) {
  // A hook that waits for a key can get here again through TakeEvent; the second request then ends
  // the program without running the hooks twice.
  static bool ending = false;
  if (ending) EndWithSignal(signal);
  ending = true;
  std::vector<std::string> notes = RunEndHooks();
  backend_.Suspend();
  for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
  std::fflush(stderr);
  EndWithSignal(signal);
}

}  // namespace kalmo::toolkit
