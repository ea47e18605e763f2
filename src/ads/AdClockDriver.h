#pragma once
#include <memory>

#include "platform/Component.h"

class AdWorker;

// Ties the built-in networks' clock to the engine's frames (headless runs): each frame
// moves the worker's manual clock on by the frame's real time and waits until every
// job due by then has run, so a run gives the same reports on the same frames every
// time. Created before the facade, so the reports are handed over in the same frame.
class AdClockDriver : public tn::Component {
 public:
  explicit AdClockDriver(std::shared_ptr<AdWorker> worker) : worker_(std::move(worker)) {}
  void Update() override;

 private:
  std::shared_ptr<AdWorker> worker_;
};
