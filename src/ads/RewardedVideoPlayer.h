#pragma once
#include <functional>
#include <string>

#include "ads/RewardedVideoView.h"
#include "platform/Component.h"

// The built-in networks' full-screen video: a short animation with a countdown that
// runs on real time (a paused game does not stop it). Lives in the root that
// survives scene loads and destroys itself when closed. Main thread only.
class RewardedVideoPlayer : public tn::Component {
 public:
  struct Options {
    double seconds = 6;
    // The primary network's videos can be closed at any time (early: no reward); the
    // second network's can be skipped once skipAfter seconds have played.
    bool skippable = false;
    double skipAfter = 2;
    // Shown in a corner ("Rewarded video", "Test ad").
    std::string label = "Rewarded video";
  };

  // Opens a video. onFinished runs once when it has played to the end; onClosed once
  // when it is closed, with whether it had finished by then.
  static RewardedVideoPlayer* Open(const Options& options, std::function<void()> onFinished,
                                   std::function<void(bool finished)> onClosed);
  // The video on screen, or null.
  static RewardedVideoPlayer* Showing();

  // Closes the video when closing is allowed now; returns whether it closed.
  bool Close();
  // Whether the close (or skip) button is offered now.
  bool CanClose() const;
  bool finished() const { return finished_; }
  // Seconds played so far and whole seconds left on the countdown.
  double elapsed() const { return elapsed_; }
  int countdown() const;
  const Options& options() const { return options_; }

  void Update() override;
  void OnDestroy() override;

 private:
  RewardedVideoView::State ViewState() const;

  Options options_;
  RewardedVideoView view_;
  std::function<void()> onFinished_;
  std::function<void(bool)> onClosed_;
  double elapsed_ = 0;
  bool finished_ = false;
  bool closed_ = false;
};
