/*
 * Runs the same two-burst effect twice from one seed and expects identical particle offsets, one
 * draw item per particle, and an emitter that ends.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "platform/ui/ParticleEmitter.h"
#include "UiFixture.h"

using namespace tn;

using ParticleEmitterTest = UiFixture;

TEST_F(ParticleEmitterTest, ParticlesRepeatWithTheSameSeedAndDie) {
  auto run = [&](uint64_t seed) {
    engine.random().Seed(seed);
    auto* p = Make("fx")->AddComponent<ParticleEmitter>();
    p->bursts = {{0, 20}, {0.25f, 5}};
    p->gravity = {0, -9.8f};
    // With a fixed life of 0.5 seconds, all 25 particles exist only between 0.25 and 0.5 seconds;
    // the 21 frames below must end in that window.
    p->lifetime = {0.5f, 0.5f};
    p->startColor = Color::Hex(0xffcc00);
    p->endColor = Color::Hex(0xffcc00, 0);
    p->Play();
    Frames(1);
    Frames(20);
    std::vector<float> xs;
    for (auto& q : p->particles()) xs.push_back(q.offset.x);
    int drawn = 0;
    for (auto& it : engine.drawList().items) drawn += it.source == p->gameObject();
    EXPECT_EQ(drawn, p->particleCount());
    EXPECT_EQ(p->particleCount(), 25);
    Frames(40);
    EXPECT_FALSE(p->IsAlive());
    // Removed so that the second run starts without the first emitter.
    GameObject::Destroy(p->gameObject());
    Frames(1);
    return xs;
  };
  EXPECT_EQ(run(7), run(7));
}
