#pragma once
#include "platform/Device.h"

namespace tn {

// Device services on the desktop: web addresses open in the browser, the screen saver
// follows the sleep timeout, the system pointer hides and shows over the window, network
// reachability comes from the network interfaces. There is no vibration motor: a
// vibration is logged once and counted. Headless, no browser is started, the pointer is
// a flag and the network is what the test sets.
class SdlDevice : public Device {
 public:
  explicit SdlDevice(bool headless) : headless_(headless) {}

  void SetSleepTimeout(int seconds) override;
  void Vibrate() override;
  bool NetworkReachable() const override;
  bool OpenURL(const std::string& url) override;
  void SetCursorVisible(bool on) override;

 private:
  bool headless_;
  bool vibrationLogged_ = false;
};

}  // namespace tn
