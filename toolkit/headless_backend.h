// The headless backend serves the tests (and runs without a terminal): the same cell screen, a
// queue of scripted input, a record of the tones that were "played" and of the delays.
// When the script runs out, every further wait for a key reads Esc; a program that keeps
// waiting long after that is stuck in a loop, and the backend aborts it with a message.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"

namespace kalmo::toolkit {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(int columns = 80, int rows = 25);

  // Script.
  void QueueKey(KeyCode key);
  void QueueKeys(std::initializer_list<KeyCode> keys);
  void QueueText(std::string_view cp437);  // each character as its typed key
  void QueueClick(MouseButton button, int column, int row);
  // A window change: the backend takes the new size when the event is read.
  void QueueResize(int columns, int rows);
  // Raw terminal input, decoded as the terminal backend decodes it (erase character DEL); an
  // ESC left over at the end counts as the Esc key, as it would once the lone-ESC delay passed.
  void QueueBytes(std::string_view bytes);
  // What is queued after a pause is typed only once the program waits for a key: a look at
  // input already waiting (emptying the keyboard buffer, KeyWaiting) stops at the pause.
  void QueuePause();
  size_t PendingInput() const { return input_.size(); }

  // What happened.
  const std::vector<Tone>& Tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  const std::vector<int>& Delays() const { return delays_; }
  int PresentCount() const { return presents_; }
  // With recording on, every Present keeps a copy of the screen, so a test can look at what a
  // modal loop showed while it waited for a key.
  void RecordScreens(bool on) { recordScreens_ = on; }
  const std::vector<Screen>& Screens() const { return screens_; }
  int ExhaustedReads() const { return exhaustedReads_; }

  // Backend.
  int Columns() const override { return columns_; }
  int Rows() const override { return rows_; }
  void Present(const Screen& screen) override;
  void Invalidate() override {}
  bool WaitEvent(int timeoutMs, InputEvent* event) override;
  // A Resize at the front of the script is taken (a long run that only presents the screen
  // meets the window changes of its script too).
  bool PollControl(InputEvent* event) override;
  void Play(std::span<const Tone> tones) override;
  void Delay(int ms) override { delays_.push_back(ms); }
  bool IsHeadless() const override { return true; }
  void Suspend() override { ++suspends_; }
  void Resume() override {}
  int Suspends() const { return suspends_; }
  // A stop for job control is only counted; the redraw that follows it is queued first.
  void SuspendProcess() override;
  int ProcessSuspends() const { return processSuspends_; }

 private:
  int columns_;
  int rows_;
  std::deque<InputEvent> input_;
  std::vector<Tone> tones_;
  std::vector<int> delays_;
  int presents_ = 0;
  bool recordScreens_ = false;
  std::vector<Screen> screens_;
  int exhaustedReads_ = 0;
  int suspends_ = 0;
  int processSuspends_ = 0;
  bool discarding_ = false;  // QueueBytes: the bytes continue an over-long sequence
};

}  // namespace kalmo::toolkit
