// The engine's own loops, headless: one frame against how many components exist when
// few of them do anything each frame, and colliders that stand still while another
// object moves.
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace {

// Like a sprite or a collider: nothing to do each frame.
struct Quiet : tn::Component {};
struct Ticker : tn::Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};

struct BenchEngine {
  tn::HeadlessBackend backend;
  tn::Engine engine{backend};
  BenchEngine() {
    backend.SetWantsDrawList(false);
    engine.scenes().Register("Bench", [](tn::Scene&) {});
    engine.scenes().LoadScene("Bench");
    engine.Frame();
  }
};

// Objects with two quiet components each; one in 16 also updates.
void BM_EngineFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchEngine b;
  for (int i = 0; i < n; ++i) {
    tn::GameObject* o = tn::GameObject::Create("o");
    o->AddComponent<Quiet>();
    o->AddComponent<Quiet>();
    if (i % 16 == 0) o->AddComponent<Ticker>();
  }
  b.engine.Frame();
  for (auto _ : state) b.engine.Frame();
  state.counters["objects"] = n;
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Trigger colliders on tiles under a board that stands still; one other object moves
// each step, then one trigger step and one pointer hit test.
void BM_StillColliders(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchEngine b;
  tn::GameObject* board = tn::GameObject::Create("board");
  board->transform().SetLocalScale(0.5f);
  for (int i = 0; i < n; ++i) {
    tn::GameObject* tile = tn::GameObject::Create("tile", board);
    tile->transform().SetLocalPosition({float(i % 64) * 1.1f, float(i / 64) * 1.1f, 0});
    tile->AddComponent<tn::BoxCollider2D>()->isTrigger = true;
  }
  tn::GameObject* mover = tn::GameObject::Create("mover");
  b.engine.physics().Step();
  float x = 0;
  for (auto _ : state) {
    x += 0.01f;
    mover->transform().SetLocalPosition({x, 0, 0});
    b.engine.physics().Step();
    benchmark::DoNotOptimize(b.engine.physics().Raycast({3.3f, 1.1f}));
  }
  state.counters["colliders"] = n;
}
BENCHMARK(BM_StillColliders)->Arg(1024)->Arg(8192)->Unit(benchmark::kMicrosecond);

}  // namespace
