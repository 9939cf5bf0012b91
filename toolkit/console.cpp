// Type-ahead queue and key waiting on top of a backend.
#include "toolkit/console.h"

#include <algorithm>

namespace kalmo::toolkit {

Console::Console(Backend& backend, int rows) : backend_(backend), screen_(80, rows) {}

void Console::Flush() { backend_.Present(screen_); }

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
      PushKey(event.key);
      return true;
    case InputEvent::Kind::Click:
      if (queueCount_ < kQueueSize) {
        int tail = (queueHead_ + queueCount_) % kQueueSize;
        queue_[tail] = event.key;
        queueClicks_[tail] = ClickPosition{event.column, event.row};
        ++queueCount_;
      }
      return true;
    case InputEvent::Kind::Resize:
      backend_.Invalidate();
      Flush();
      return true;
    case InputEvent::Kind::None:
      return true;
  }
  return true;
}

KeyCode Console::ReadKey() {
  Flush();
  while (queueCount_ == 0) {
    TakeEvent(-1);
    if (queueCount_ == 0) Flush();
  }
  KeyCode key = queue_[queueHead_];
  lastClick_ = queueClicks_[queueHead_];
  queueHead_ = (queueHead_ + 1) % kQueueSize;
  --queueCount_;
  return key;
}

bool Console::KeyWaiting() {
  if (queueCount_ > 0) return true;
  while (TakeEvent(0)) {
    if (queueCount_ > 0) return true;
  }
  return false;
}

void Console::PushKey(KeyCode key) {
  if (queueCount_ >= kQueueSize) return;
  int tail = (queueHead_ + queueCount_) % kQueueSize;
  queue_[tail] = key;
  queueClicks_[tail] = ClickPosition{};
  ++queueCount_;
}

void Console::DrainKeys() {
  queueHead_ = 0;
  queueCount_ = 0;
  while (TakeEvent(0)) {
  }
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
  backend_.Invalidate();
  Flush();
}

}  // namespace kalmo::toolkit
