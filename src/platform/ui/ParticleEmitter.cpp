/*
 * Simulates particles on the CPU. Update passes the frame time to Simulate, which moves and
 * retires the living particles, then lets out bursts and the steady rate through Emit while a
 * cycle is playing. Stopping ends the emission but not the motion, so particles already out live
 * on unless cleared.
 */
#include "platform/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Canvas.h"

namespace tn {

void ParticleEmitter::Awake() {
  if (playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
  playing_ = false;
  particles_.clear();
}

// Bursts at time 0 go out here, since Simulate's first step looks only at times after 0. Particles
// from an earlier cycle are kept.
void ParticleEmitter::Play() {
  playing_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  for (const ParticleBurst& b : bursts)
    if (b.time <= 0) Emit(b.count);
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

bool ParticleEmitter::inCanvas() const { return gameObject()->GetComponentInParent<Canvas>() != nullptr; }

Vec2 ParticleEmitter::EmitterPoint() const {
  if (inCanvas()) return transform().CanvasPivot();
  return transform().position().xy();
}

void ParticleEmitter::Emit(int n) {
  if (n <= 0) return;
  Random& rnd = Engine::Get().random();
  Vec2 origin = EmitterPoint();
  // At maxParticles the rest of the request is dropped, not postponed.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.origin = origin;
    float a = (direction + rnd.Range(-spread * 0.5f, spread * 0.5f)) * kPi / 180.0f;
    float v = rnd.Range(speed.x, speed.y);
    p.velocity = {std::cos(a) * v, std::sin(a) * v};
    p.life = std::max(0.01f, rnd.Range(lifetime.x, lifetime.y));
    particles_.push_back(p);
  }
}

void ParticleEmitter::Update() {
  Time& t = Engine::Get().time();
  Simulate(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move what exists before letting new particles out.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + gravity * dt;
    p.offset = p.offset + p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  if (!playing_) return;
  // The start is excluded and the end included, so a burst that falls exactly on a step boundary
  // fires once.
  float from = cycleTime_, to = cycleTime_ + dt;
  for (const ParticleBurst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  // The fraction is carried over, or low rates would never emit: 10 per second at 0.016 s adds
  // 0.16 a step, so the seventh step reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += rateOverTime * dt;
  int whole = static_cast<int>(rateCarry_);
  rateCarry_ -= whole;
  Emit(whole);
  cycleTime_ = to;
  if (cycleTime_ < duration) return;
  if (!looping) {
    playing_ = false;
    return;
  }
  // The overshoot starts the next cycle: with duration 1, a time of 1.05 wraps to 0.05, and bursts
  // up to 0.05 fire now because the next step begins after them.
  cycleTime_ = std::fmod(cycleTime_, std::max(duration, 0.001f));
  for (const ParticleBurst& b : bursts)
    if (b.time <= cycleTime_) Emit(b.count);
}

}  // namespace tn
