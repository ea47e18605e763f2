/*
 * Animates objects through a MotionDriver component that is added to a target on its first
 * request. The public functions pack their goal into a Vec3 and queue it with Add; the driver's
 * Update then advances the queue each frame, writes the eased values to the transform and runs the
 * completions last. Kill empties the queue and raises the generation, which also drops completions
 * still waiting in the current frame.
 */
#include "tile/TileMotion.h"

#include <cmath>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace TileMotion {

namespace {

// Maps progress 0 to 1 onto the share of the way covered. InBack goes below zero first, about
// -0.088 at t = 0.5.
float Apply(Ease e, float t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InBack: {
      const float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutQuart: {
      float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::OutBounce: {
      if (t < 1 / 2.75f) return 7.5625f * t * t;
      // Picks the bounce that t falls in and measures from its middle: t = 0.5 gives u = -0.045
      // and a result of 0.766. The pieces meet at 1, so there is no jump between bounces.
      float u = t < 2 / 2.75f ? t - 1.5f / 2.75f : t < 2.5f / 2.75f ? t - 2.25f / 2.75f : t - 2.625f / 2.75f;
      float lift = t < 2 / 2.75f ? 0.75f : t < 2.5f / 2.75f ? 0.9375f : 0.984375f;
      return 7.5625f * u * u + lift;
    }
  }
  return t;
}

// Drives the animations of one object frame by frame.
class MotionDriver : public tn::Component {
 public:
  enum class Kind { Move, Scale, Rotate, Call };
  struct Anim {
    Kind kind;
    tn::Vec3 to;
    float duration, delay;
    Ease ease;
    std::function<void()> done;
    tn::Vec3 from{};
    float elapsed = 0;
    bool started = false;
  };
  std::vector<Anim> anims;
  uint64_t generation = 0;

  void Update() override {
    const float dt = tn::Engine::Get().time().deltaTime();
    const uint64_t gen = generation;
    std::vector<Anim> running;
    // Unfinished entries are pushed back in their old order, so when two of the same kind overlap,
    // the later request writes last and wins.
    running.swap(anims);
    std::vector<std::function<void()>> finished;
    for (Anim& a : running) {
      a.elapsed += dt;
      if (a.elapsed < a.delay) {
        anims.push_back(std::move(a));
        continue;
      }
      if (!a.started) {
        a.started = true;
        // The start value is read when the delay ends, not when the request is made, so a delayed
        // move starts from wherever earlier ones have left the object.
        a.from = Read(a.kind);
      }
      // With a delay of 0.2 and a duration of 0.4, an elapsed time of 0.3 gives t = 0.25. A zero
      // duration goes straight to the end value.
      float t = a.duration > 0 ? (a.elapsed - a.delay) / a.duration : 1.0f;
      if (t > 1) t = 1;
      if (a.kind != Kind::Call) Write(a.kind, tn::Lerp(a.from, a.to, Apply(a.ease, t)));
      if (t < 1) {
        anims.push_back(std::move(a));
        continue;
      }
      if (a.done) finished.push_back(std::move(a.done));
    }
    // Completions run after the loop because they may queue new animations, kill these or destroy
    // the object. The reference is tested before generation, which is a member of a component on
    // that object.
    tn::Ref<tn::GameObject> keep(gameObject());
    for (auto& fn : finished) {
      if (!keep || gen != generation) break;
      fn();
    }
  }

 private:
  tn::Vec3 Read(Kind k) const {
    tn::Transform& tr = transform();
    if (k == Kind::Move) return tr.localPosition();
    if (k == Kind::Scale) return tr.localScale();
    if (k == Kind::Rotate) return {tr.localRotation(), 0, 0};
    return {};
  }
  void Write(Kind k, tn::Vec3 v) {
    tn::Transform& tr = transform();
    if (k == Kind::Move) tr.SetLocalPosition(v);
    if (k == Kind::Scale) tr.SetLocalScale(v);
    if (k == Kind::Rotate) tr.SetLocalRotation(v.x);
  }
};

MotionDriver* DriverOf(tn::GameObject* target) {
  if (!target) return nullptr;
  if (auto* d = target->GetComponent<MotionDriver>()) return d;
  return target->AddComponent<MotionDriver>();
}

void Add(tn::GameObject* target, MotionDriver::Kind kind, tn::Vec3 to, float duration, Ease ease, float delay,
         std::function<void()> done) {
  // With a null target the request is dropped and done never runs.
  if (MotionDriver* d = DriverOf(target)) d->anims.push_back({kind, to, duration, delay, ease, std::move(done)});
}

}  // namespace

// The object keeps the pose it had reached; nothing jumps to its end value.
void Kill(tn::GameObject* target) {
  if (!target) return;
  if (auto* d = target->GetComponent<MotionDriver>()) {
    d->anims.clear();
    ++d->generation;
  }
}

void MoveLocal(tn::GameObject* target, tn::Vec3 to, float duration, Ease ease, float delay, std::function<void()> done) {
  Add(target, MotionDriver::Kind::Move, to, duration, ease, delay, std::move(done));
}

void Scale(tn::GameObject* target, float to, float duration, Ease ease, float delay, std::function<void()> done) {
  Add(target, MotionDriver::Kind::Scale, {to, to, to}, duration, ease, delay, std::move(done));
}

void Rotate(tn::GameObject* target, float degrees, float duration, Ease ease, float delay, std::function<void()> done) {
  // The angle is blended as a plain number, so going from 350 to 10 turns back through 180 instead
  // of taking the short way.
  Add(target, MotionDriver::Kind::Rotate, {degrees, 0, 0}, duration, ease, delay, std::move(done));
}

void Call(tn::GameObject* target, float delay, std::function<void()> fn) {
  Add(target, MotionDriver::Kind::Call, {}, 0, Ease::Linear, delay, std::move(fn));
}

}  // namespace TileMotion
