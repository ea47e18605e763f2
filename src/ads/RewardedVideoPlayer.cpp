/*
 * Plays one built-in video on unscaled time and reports its end and its close through two
 * callbacks. Open registers the player in g_showing; Update advances elapsed_, detects the end and
 * passes a fresh state to the view. Close and OnDestroy share closed_, so whichever comes first
 * reports the close.
 */
#include "ads/RewardedVideoPlayer.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {
RewardedVideoPlayer* g_showing = nullptr;
}

RewardedVideoPlayer* RewardedVideoPlayer::Open(const Options& options, std::function<void()> onFinished,
                                               std::function<void(bool finished)> onClosed) {
  tn::GameObject* obj = tn::Engine::Get().scenes().persistent().CreateObject("RewardedVideo");
  auto* player = obj->AddComponent<RewardedVideoPlayer>();
  player->options_ = options;
  player->onFinished_ = std::move(onFinished);
  player->onClosed_ = std::move(onClosed);
  player->view_.Build(obj, options.label, [self = tn::Ref<RewardedVideoPlayer>(player)] {
    if (RewardedVideoPlayer* p = self.get()) p->Close();
  });
  // Puts the view in its state for time zero at once, without waiting for the first Update.
  player->view_.Animate(player->ViewState());
  g_showing = player;
  return player;
}

RewardedVideoPlayer* RewardedVideoPlayer::Showing() { return g_showing; }

bool RewardedVideoPlayer::CanClose() const {
  if (closed_) return false;
  if (!options_.skippable || finished_) return true;
  return elapsed_ >= options_.skipAfter;
}

int RewardedVideoPlayer::countdown() const {
  double left = options_.seconds - elapsed_;
  // Rounds up: 6 seconds with 1.5 played leave 4.5 and show 5. The tiny subtraction keeps a
  // rounding error just above 4 from showing as 5.
  return left > 0 ? static_cast<int>(std::ceil(left - 1e-9)) : 0;
}

bool RewardedVideoPlayer::Close() {
  if (!CanClose()) return false;
  // Set before the callback and the destruction, so OnDestroy does not report the close again.
  closed_ = true;
  if (g_showing == this) g_showing = nullptr;
  tn::GameObject::Destroy(gameObject());
  auto closed = std::move(onClosed_);
  if (closed) closed(finished_);
  return true;
}

void RewardedVideoPlayer::Update() {
  if (closed_) return;
  tn::Engine& engine = tn::Engine::Get();
  // A refused Escape falls through, and the video plays on.
  if (engine.input().GetKeyDown(tn::Key::Escape) && Close()) return;
  elapsed_ += engine.time().unscaledDeltaTime();
  if (!finished_ && elapsed_ + 1e-9 >= options_.seconds) {
    finished_ = true;
    auto done = std::move(onFinished_);
    if (done) done();
  }
  view_.Animate(ViewState());
}

RewardedVideoView::State RewardedVideoPlayer::ViewState() const {
  RewardedVideoView::State s;
  s.elapsed = elapsed_;
  s.seconds = options_.seconds;
  s.countdown = countdown();
  s.finished = finished_;
  s.canClose = CanClose();
  s.skippable = options_.skippable;
  s.skipAfter = options_.skipAfter;
  return s;
}

void RewardedVideoPlayer::OnDestroy() {
  if (g_showing == this) g_showing = nullptr;
  if (closed_) return;
  // Taken down from outside (the process ends): still report the close once.
  closed_ = true;
  auto closed = std::move(onClosed_);
  if (closed) closed(finished_);
}
