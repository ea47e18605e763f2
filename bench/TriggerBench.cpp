// Trigger step against the number of boxes, and Box2D's sensors on the same work.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/physics/TriggerWorld.h"

namespace {

using tn::Rect;

// Tiles on two stacked floors, the upper one shifted by half a tile, so each tile
// overlaps about four tiles of the other floor. Tiles of one floor keep a small gap.
constexpr float kTile = 0.95f;
constexpr float kJitter = 0.05f;
constexpr int kBatches = 32;

struct Change {
  int box;
  bool toggle;  // remove and add again, else move
  Rect to;
};

struct Workload {
  std::vector<Rect> homes;
  std::vector<std::vector<Change>> batches;  // one batch a step, used in turn
};

Rect TileAt(float x, float y) { return {x, y, x + kTile, y + kTile}; }

Workload MakeWorkload(int n) {
  Workload w;
  const int perFloor = n / 2;
  const int side = static_cast<int>(std::ceil(std::sqrt(double(perFloor))));
  for (int i = 0; i < n; ++i) {
    const int floor = i / perFloor;
    const int k = i % perFloor;
    const float shift = floor == 0 ? 0.0f : 0.5f;
    w.homes.push_back(TileAt(float(k % side) + shift, float(k / side) + shift));
  }
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pick(0, n - 1);
  std::uniform_real_distribution<float> jitter(-kJitter, kJitter);
  for (int b = 0; b < kBatches; ++b) {
    std::vector<Change> batch;
    for (int c = 0; c < n / 10; ++c) {
      const int box = pick(rng);
      const Rect& home = w.homes[size_t(box)];
      batch.push_back({box, c % 2 == 1, TileAt(home.minX + jitter(rng), home.minY + jitter(rng))});
    }
    w.batches.push_back(std::move(batch));
  }
  return w;
}

void BM_TriggerStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Workload work = MakeWorkload(n);
  tn::TriggerWorld world;
  std::vector<tn::TriggerWorld::Id> ids;
  for (const Rect& r : work.homes) ids.push_back(world.Add(r));
  std::vector<tn::TriggerWorld::Pair> begun, ended;
  world.Step(begun, ended);
  const double pairs = double(begun.size());
  int64_t reports = 0;
  size_t next = 0;
  for (auto _ : state) {
    for (const Change& c : work.batches[next]) {
      tn::TriggerWorld::Id& id = ids[size_t(c.box)];
      if (c.toggle) {
        world.Remove(id);
        id = world.Add(c.to);
      } else {
        world.Move(id, c.to);
      }
    }
    next = (next + 1) % work.batches.size();
    world.Step(begun, ended);
    reports += int64_t(begun.size() + ended.size());
    benchmark::DoNotOptimize(begun.data());
  }
  state.counters["pairs"] = pairs;
  state.counters["reports/step"] = benchmark::Counter(double(reports) / double(state.iterations()));
  state.SetItemsProcessed(state.iterations() * n);
}

class CountingListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { ++reports; }
  void EndContact(b2Contact*) override { ++reports; }
  int64_t reports = 0;
};

// Box2D pairs sensors only when one body is dynamic, so the tiles are dynamic
// bodies with no gravity; sleeping is off so moved bodies keep updating contacts.
void BM_TriggerStep_Box2D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Workload work = MakeWorkload(n);
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  CountingListener listener;
  world.SetContactListener(&listener);
  std::vector<b2Body*> bodies;
  // Shrink by the polygon skin so the shapes match the boxes.
  const float half = kTile * 0.5f - b2_polygonRadius;
  b2PolygonShape shape;
  shape.SetAsBox(half, half);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.isSensor = true;
  fixture.density = 1;
  for (const Rect& r : work.homes) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.position.Set(r.Center().x, r.Center().y);
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  }
  const float dt = 1.0f / 60.0f;
  world.Step(dt, 8, 3);
  world.Step(dt, 8, 3);
  listener.reports = 0;
  size_t next = 0;
  for (auto _ : state) {
    for (const Change& c : work.batches[next]) {
      b2Body* body = bodies[size_t(c.box)];
      if (c.toggle) {
        body->SetEnabled(false);
        body->SetEnabled(true);
      }
      body->SetTransform(b2Vec2(c.to.Center().x, c.to.Center().y), 0);
    }
    next = (next + 1) % work.batches.size();
    world.Step(dt, 8, 3);
  }
  state.counters["pairs"] = double(world.GetContactCount());
  state.counters["reports/step"] = benchmark::Counter(double(listener.reports) / double(state.iterations()));
  state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_TriggerStep)->Arg(1024)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep_Box2D)->Arg(1024)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
