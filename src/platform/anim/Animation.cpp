#include "platform/anim/Animation.h"

#include <cstdio>

#include "platform/GameObject.h"

namespace tn {

void Animation::AddClip(AnimationClip clip) {
  for (AnimationClip& c : clips_)
    if (c.name == clip.name) {
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

bool Animation::Play() {
  if (clips_.empty()) return false;
  return Play(clips_.front().name);
}

bool Animation::Play(const std::string& clip) {
  const AnimationClip* found = nullptr;
  for (const AnimationClip& c : clips_)
    if (c.name == clip) found = &c;
  if (!found || !found->build) {
    std::fprintf(stderr, "tilenest: animation of '%s' has no clip '%s'\n", name().c_str(), clip.c_str());
    return false;
  }
  if (IsPlaying())
    Rebind();
  else
    rest_ = AnimationPose::Of(transform());
  hasRest_ = true;
  playing_ = found->name;
  std::weak_ptr<tn::Life> alive = Life();
  // Build from a copy: the end callback may replace the clips.
  AnimationClip copy = *found;
  tween_ = copy.build(transform(), rest_);
  Tween mine = tween_;
  tween_.OnComplete([this, alive, mine] {
    // Only the clip still current reports its end, and only while this component lives.
    if (alive.expired() || !(tween_ == mine)) return;
    tween_ = {};
    std::string ended = std::move(playing_);
    playing_.clear();
    if (onEnd) onEnd(ended);
  });
  return true;
}

void Animation::Rebind() {
  Tween t = tween_;
  tween_ = {};
  playing_.clear();
  t.Kill();
  // Never played: the object already stands as it was set.
  if (hasRest_) rest_.ApplyTo(transform());
}

const std::string& Animation::playingClip() const {
  static const std::string kNone;
  return IsPlaying() ? playing_ : kNone;
}

void Animation::OnDestroy() {
  Tween t = tween_;
  tween_ = {};
  t.Kill();
}

}  // namespace tn
