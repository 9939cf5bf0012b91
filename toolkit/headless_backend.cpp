// Scripted input and recorded output for tests.
#include "toolkit/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "toolkit/key_decoder.h"

namespace kalmo::toolkit {

namespace {
// Waits for keys after the script ran out that no sane dialog needs: the program is looping.
constexpr int kMaxExhaustedReads = 20000;
}

// Replays a scripted queue of events and records screens, tones and delays. The Queue methods
// append to input_ and WaitEvent takes from its front, so the script is read in the order it was
// queued. A pause is an event of kind None in the same queue, and a resize changes columns_ and
// rows_ only when it is read.
HeadlessBackend::HeadlessBackend(int columns, int rows) : columns_(columns), rows_(rows) {}

void HeadlessBackend::QueueKey(KeyCode key) { input_.push_back(InputEvent::OfKey(key)); }

void HeadlessBackend::QueueKeys(std::initializer_list<KeyCode> keys) {
  for (KeyCode key : keys) QueueKey(key);
}

void HeadlessBackend::QueueText(std::string_view cp437) {
  for (char c : cp437) QueueKey(KeyForCharacter(static_cast<uint8_t>(c)));
}

void HeadlessBackend::QueueClick(MouseButton button, int column, int row) {
  input_.push_back(InputEvent::OfClick(button, column, row));
}

void HeadlessBackend::QueueResize(int columns, int rows) {
  InputEvent event;
  event.kind = InputEvent::Kind::Resize;
  event.column = columns;
  event.row = rows;
  input_.push_back(event);
}

void HeadlessBackend::QueueBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    DecodedInput input = DecodeInput(bytes, DecoderContext{.discarding = discarding_});
    // No more bytes follow in this call, so an unfinished sequence is decoded again as if the ESC
    // delay had passed.
    if (input.kind == DecodedInput::Kind::NeedMore)
      input = DecodeInput(bytes, DecoderContext{.escDelayPassed = true, .discarding = discarding_});
    discarding_ = input.discarding;
    if (input.kind == DecodedInput::Kind::Key || input.kind == DecodedInput::Kind::Click)
      input_.push_back(input.event);
    // Drops at least one byte, so the loop ends even when the decoder used none.
    bytes.remove_prefix(std::min(std::max<size_t>(input.used, 1), bytes.size()));
  }
}

void HeadlessBackend::QueuePause() { input_.push_back(InputEvent{}); }  // kind None marks it

void HeadlessBackend::Present(const Screen& screen) {
  ++presents_;
  if (recordScreens_) screens_.push_back(screen);
}

bool HeadlessBackend::WaitEvent(int timeoutMs, InputEvent* event) {
  if (!input_.empty() && input_.front().kind == InputEvent::Kind::None) {
    // A wait with a timeout leaves the pause in place; only a wait without one removes it.
    if (timeoutMs >= 0) return false;
    input_.pop_front();
  }
  if (!input_.empty()) {
    *event = input_.front();
    input_.pop_front();
    if (event->kind == InputEvent::Kind::Resize) {
      columns_ = event->column;
      rows_ = event->row;
    }
    return true;
  }
  if (timeoutMs >= 0) return false;
  // The count is never reset, so it adds up over the whole life of the backend.
  if (++exhaustedReads_ > kMaxExhaustedReads) {
    std::fprintf(stderr, "headless backend: the key script ran out and the program keeps waiting\n");
    std::abort();
  }
  *event = InputEvent::OfKey(kKeyEsc);
  return true;
}

bool HeadlessBackend::PollControl(InputEvent* event) {
  if (input_.empty() || input_.front().kind != InputEvent::Kind::Resize) return false;
  return WaitEvent(0, event);
}

void HeadlessBackend::SuspendProcess() {
  ++processSuspends_;
  InputEvent redraw;
  redraw.kind = InputEvent::Kind::Resize;
  redraw.column = columns_;
  redraw.row = rows_;
  // Goes in front of the remaining script with the current size, so the program redraws before it
  // reads its next key.
  input_.push_front(redraw);
}

void HeadlessBackend::Play(std::span<const Tone> tones) {
  tones_.insert(tones_.end(), tones.begin(), tones.end());
}

}  // namespace kalmo::toolkit
