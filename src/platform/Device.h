#pragma once
#include <string>

#include "platform/Math.h"

namespace tn {

enum class Orientation { Portrait, LandscapeLeft };

// Device services. The base class is the no-op device used headless; the desktop
// backend overrides what it can do for real.
class Device {
 public:
  virtual ~Device() = default;
  // Logical screen size in pixels.
  Vec2 screenSize() const { return screen_; }
  int width() const { return static_cast<int>(screen_.x); }
  int height() const { return static_cast<int>(screen_.y); }
  Orientation orientation() const { return orientation_; }
  // Turns the screen; the logical size swaps between portrait and landscape.
  virtual void SetOrientation(Orientation o);
  // Sets the logical screen size (portrait sizes are width < height).
  void SetScreenSize(Vec2 s);

  // Seconds before the screen may sleep; negative for never.
  virtual void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
  int sleepTimeout() const { return sleepTimeout_; }
  virtual void Vibrate() { ++vibrations_; }
  int vibrations() const { return vibrations_; }
  virtual bool NetworkReachable() const { return networkReachable_; }
  void SetNetworkReachable(bool on) { networkReachable_ = on; }
  const std::string& applicationId() const { return appId_; }
  void SetApplicationId(std::string id) { appId_ = std::move(id); }
  // Opens a web address; false when nothing could open it.
  virtual bool OpenURL(const std::string& url) {
    lastUrl_ = url;
    return openUrlWorks_;
  }
  const std::string& lastOpenedUrl() const { return lastUrl_; }
  void SetOpenUrlWorks(bool on) { openUrlWorks_ = on; }
  // Shows or hides the system pointer over the game (a game may draw its own).
  virtual void SetCursorVisible(bool on) { cursorVisible_ = on; }
  bool cursorVisible() const { return cursorVisible_; }
  // Asks the program to end after this frame.
  virtual void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Withdraws a quit request (a driver that starts the game again instead of ending).
  void CancelQuit() { quitRequested_ = false; }

 protected:
  Vec2 screen_{1080, 1920};
  Orientation orientation_ = Orientation::Portrait;
  int sleepTimeout_ = -2;
  int vibrations_ = 0;
  bool networkReachable_ = true;
  bool openUrlWorks_ = true;
  bool quitRequested_ = false;
  bool cursorVisible_ = true;
  std::string appId_ = "com.tilenest.game";
  std::string lastUrl_;
};

}  // namespace tn
