#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/LayerIndexCache.h"
#include "platform/ui/UiComponent.h"

namespace tn {

// A number of particles let out at a moment of the emitter's cycle.
struct ParticleBurst {
  float time = 0;
  int count = 10;
};

// Particle effect: bursts and a steady rate during a cycle, each particle flying off
// in a spread around a direction under gravity, changing size and colour over its
// life. Drawn as sprites in its sorting layer and order in the world, or in hierarchy
// order under a canvas (then all lengths are canvas units). Uses the shared random
// generator, so a seeded run repeats.
class ParticleEmitter : public UiComponent {
 public:
  ParticleEmitter() : UiComponent(Kind::Particles) {}
  struct Particle {
    Vec2 offset;  // from the origin
    Vec2 origin;  // emitter point at birth (world-space simulation)
    Vec2 velocity;
    float age = 0;
    float life = 1;
  };

  std::string sprite;  // empty draws plain squares
  bool playOnAwake = false;
  bool looping = false;
  float duration = 1;  // seconds of one cycle
  float rateOverTime = 0;  // particles per second while playing
  std::vector<ParticleBurst> bursts;
  Vec2 lifetime{0.6f, 1.0f};  // min, max seconds
  Vec2 speed{2, 4};           // min, max units per second
  float direction = 90;       // degrees counter-clockwise from +x
  float spread = 360;         // full angle around the direction
  Vec2 gravity{0, 0};         // units per second squared
  float startSize = 0.2f;
  float endSize = 0.2f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  // Born particles stay where they were let out when the emitter moves.
  bool worldSpace = true;
  bool useUnscaledTime = false;
  int maxParticles = 500;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Starts a cycle from its beginning.
  void Play();
  // Stops emitting; living particles finish unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Lets out n particles now.
  void Emit(int n);
  bool isPlaying() const { return playing_; }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Where particles are born: the world position, or the pivot in canvas units.
  Vec2 EmitterPoint() const;
  bool inCanvas() const;
  // Advances the simulation (Update calls it with the frame time).
  void Simulate(float dt);
  int sortingLayerIndex() const { return layer_.Get(sortingLayerName); }

 private:
  LayerIndexCache layer_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
};

}  // namespace tn
