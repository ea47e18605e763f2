#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"
#include "platform/tween/Tween.h"

namespace tn {

// Named clips played on this object's scale and rotation, each a tween recipe
// (AnimationClip). The first clip added is the default. A clip always starts from the
// rest pose: the pose at a Play when nothing was playing, kept while clips follow one
// another. Clips are tweens keyed by the transform, on game time; they die quietly with
// the object.
//
//   auto* anim = item->AddComponent<tn::Animation>();
//   anim->AddClip(tn::AnimationClip::Punch("pop", 0.2f, 0.4f));
//   anim->AddClip(tn::AnimationClip::Wiggle("clickAnimation", 12, 0.5f));
//   anim->onEnd = [](const std::string& clip) { ... };
//   anim->Play();                  // "pop"
//   anim->Play("clickAnimation");  // cuts "pop" short and starts from the rest pose
//   anim->Rebind();                // stops, and puts the rest pose back
class Animation : public Component {
 public:
  // Adds a clip; one of the same name is replaced in its place.
  void AddClip(AnimationClip clip);
  // Plays the default clip; false when there is none.
  bool Play();
  // Plays the clip of that name from the rest pose, cutting short the one playing
  // (whose end is then not reported); false, with a message, when there is no such clip.
  bool Play(const std::string& clip);
  // Stops the clip playing (its end is not reported) and puts back the rest pose of
  // the last Play; nothing to put back before the first.
  void Rebind();
  bool IsPlaying() const { return tween_.IsActive(); }
  // The name of the clip playing; empty when none plays.
  const std::string& playingClip() const;
  // Called once with its name when a clip reaches its end (not when it is cut short,
  // rebound, killed with the transform's tweens, or its object is destroyed). It may
  // play the next clip.
  std::function<void(const std::string& clip)> onEnd;

  void OnDestroy() override;

 private:
  std::vector<AnimationClip> clips_;
  AnimationPose rest_;
  bool hasRest_ = false;
  Tween tween_;
  std::string playing_;
};

}  // namespace tn
