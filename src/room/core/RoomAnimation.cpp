#include "room/core/RoomAnimation.h"

#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/tween/TransformTweens.h"

namespace RoomAnimation {

void Add(tn::GameObject& item) {
  auto* anim = item.AddComponent<tn::Animation>();
  anim->AddClip(tn::AnimationClip::Punch(kDefaultClip, 0.12f, kSeconds, 6));
}

void PlayDefault(tn::GameObject& item) {
  auto* anim = item.GetComponent<tn::Animation>();
  if (!anim) return;
  // A pop still running ends first, so the clip starts from the rest scale.
  if (!anim->IsPlaying()) tn::DOKill(item.transform(), true);
  anim->Play();
}

}  // namespace RoomAnimation
