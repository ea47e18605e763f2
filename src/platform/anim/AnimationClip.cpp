/*
 * Builds the four kinds of clip, each a name paired with a lambda that Animation::Play calls to
 * start a tween on the transform. Scale amounts multiply the rest scale handed in at that moment,
 * so one recipe suits objects of different sizes.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/tween/TransformTweens.h"

namespace tn {

AnimationClip AnimationClip::Punch(std::string name, float amount, float duration, int vibrato, float elasticity) {
  return {std::move(name), [=](Transform& t, const AnimationPose& rest) {
            return DOPunchScale(t, rest.scale * amount, duration, vibrato, elasticity);
          }};
}

AnimationClip AnimationClip::Scale(std::string name, float from, float to, float duration, Ease ease) {
  return {std::move(name), [=](Transform& t, const AnimationPose& rest) {
            // Set at once, so the tween runs from this scale and not from the rest scale the
            // object stands in.
            t.SetLocalScale(rest.scale * from);
            return DOScale(t, rest.scale * to, duration).SetEase(ease);
          }};
}

AnimationClip AnimationClip::Wiggle(std::string name, float degrees, float duration, int vibrato) {
  return {std::move(name), [=](Transform& t, const AnimationPose&) {
            return DOPunchRotation(t, {0, 0, degrees}, duration, vibrato);
          }};
}

AnimationClip AnimationClip::Pulse(std::string name, float to, float duration, int times) {
  return {std::move(name), [=](Transform& t, const AnimationPose& rest) {
            // Out and back is two yoyo cycles a pulse.
            float half = times >= 1 ? duration / static_cast<float>(2 * times) : duration / 2;
            // Two pulses over 1 second give a half of 0.25 and four loops; with times below 1,
            // duration is the length of one pulse.
            return DOScale(t, rest.scale * to, half).SetEase(Ease::InOutSine).SetLoops(times >= 1 ? 2 * times : -1,
                                                                                       LoopType::Yoyo);
          }};
}

}  // namespace tn
