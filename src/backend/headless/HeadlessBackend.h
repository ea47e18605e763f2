#pragma once
#include <vector>

#include "platform/Backend.h"

namespace tn {

// No window and no sound: a fixed-step clock, injected input, and the last draw list
// kept for inspection.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double step = 1.0 / 60.0) : step_(step) {}

  double NextFrameDelta() override { return step_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  void Present(const DrawList& list) override;
  bool WantsDrawList() override { return wantsDrawList_; }
  Device& device() override { return device_; }
  AudioOutput& audio() override { return audio_; }

  // Queues an event for the next frame.
  void Push(const InputEvent& e) { queue_.push_back(e); }
  void Press(Vec2 p) { Push({InputEvent::Type::PointerDown, p}); }
  void Move(Vec2 p) { Push({InputEvent::Type::PointerMove, p}); }
  void Release(Vec2 p) { Push({InputEvent::Type::PointerUp, p}); }
  void Key(tn::Key k) { Push({InputEvent::Type::KeyDown, {}, k}); }
  void SetStep(double s) { step_ = s; }
  double step() const { return step_; }
  const DrawList& lastFrame() const { return last_; }
  // Whether frames get a full draw list (the default; tests read it) or, as a headless
  // program run's do, only its size.
  void SetWantsDrawList(bool on) { wantsDrawList_ = on; }
  int presentedFrames() const { return presented_; }

 private:
  double step_;
  std::vector<InputEvent> queue_;
  DrawList last_;
  int presented_ = 0;
  bool wantsDrawList_ = true;
  Device device_;
  AudioOutput audio_;
};

}  // namespace tn
