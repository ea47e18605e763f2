#include "platform/physics/TriggerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace tn {
namespace {

using Id = TriggerWorld::Id;
using Pairs = std::vector<std::pair<Id, Id>>;

// Sorted plain pairs; fails the test if a pair is out of order.
Pairs Plain(const std::vector<TriggerWorld::Pair>& in) {
  Pairs out;
  for (const auto& p : in) {
    EXPECT_LT(p.a, p.b);
    out.emplace_back(p.a, p.b);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::pair<Id, Id> P(Id x, Id y) { return {std::min(x, y), std::max(x, y)}; }

struct Stepper {
  TriggerWorld world;
  Pairs begun, ended;
  void Step() {
    std::vector<TriggerWorld::Pair> b, e;
    world.Step(b, e);
    begun = Plain(b);
    ended = Plain(e);
  }
};

TEST(TriggerWorldTest, MovingReportsBeginOnceAndEndOnce) {
  Stepper s;
  const Id a = s.world.Add({0, 0, 1, 1});
  const Id b = s.world.Add({5, 5, 6, 6});
  s.Step();
  EXPECT_TRUE(s.begun.empty());

  s.world.Move(b, {0.5f, 0.5f, 1.5f, 1.5f});
  s.Step();
  EXPECT_EQ(s.begun, Pairs{P(a, b)});
  EXPECT_TRUE(s.ended.empty());

  // Still overlapping after a small move, and after a step with no change.
  s.world.Move(b, {0.6f, 0.4f, 1.6f, 1.4f});
  s.Step();
  s.Step();
  EXPECT_TRUE(s.begun.empty());
  EXPECT_TRUE(s.ended.empty());

  // Out and back in before a step: nothing to report.
  s.world.Move(b, {9, 9, 10, 10});
  s.world.Move(b, {0.5f, 0.5f, 1.5f, 1.5f});
  s.Step();
  EXPECT_TRUE(s.begun.empty());
  EXPECT_TRUE(s.ended.empty());

  s.world.Move(a, {20, 20, 21, 21});
  s.Step();
  EXPECT_TRUE(s.begun.empty());
  EXPECT_EQ(s.ended, Pairs{P(a, b)});
}

TEST(TriggerWorldTest, RemovedBoxEndsItsPairsAtNextStepAndKeepsItsIdTillThen) {
  Stepper s;
  const Id a = s.world.Add({0, 0, 2, 2});
  const Id b = s.world.Add({1, 1, 3, 3});
  const Id c = s.world.Add({2.5f, 2.5f, 4, 4});
  s.Step();
  EXPECT_EQ(s.begun, (Pairs{P(a, b), P(b, c)}));

  s.world.Remove(b);
  s.world.Remove(b);  // a second remove is ignored
  s.world.Move(b, {0, 0, 9, 9});
  EXPECT_FALSE(s.world.Contains(b));
  EXPECT_EQ(s.world.Count(), 2);
  std::vector<Id> hits;
  s.world.Query({1.5f, 1.5f}, hits);
  EXPECT_EQ(hits, std::vector<Id>{a});

  // Boxes added before the step get fresh ids and pair with the live boxes only.
  std::set<Id> added;
  for (int i = 0; i < 4; ++i) added.insert(s.world.Add({0.5f, 0.5f, 1.5f, 1.5f}));
  EXPECT_EQ(added.count(b), 0u);
  EXPECT_EQ(added.size(), 4u);
  s.Step();
  EXPECT_EQ(s.ended, (Pairs{P(a, b), P(b, c)}));
  Pairs expect;
  for (Id n : added) {
    expect.push_back(P(a, n));
    for (Id m : added) {
      if (n < m) expect.push_back(P(n, m));
    }
  }
  std::sort(expect.begin(), expect.end());
  EXPECT_EQ(s.begun, expect);

  // The pairs are gone for good.
  s.Step();
  EXPECT_TRUE(s.ended.empty());
}

TEST(TriggerWorldTest, BoxAddedAndRemovedBetweenStepsReportsNothing) {
  Stepper s;
  s.world.Add({0, 0, 2, 2});
  s.Step();
  const Id brief = s.world.Add({1, 1, 3, 3});
  s.world.Remove(brief);
  s.Step();
  EXPECT_TRUE(s.begun.empty());
  EXPECT_TRUE(s.ended.empty());
  EXPECT_EQ(s.world.Count(), 1);
}

TEST(TriggerWorldTest, AddedBoxBeginsWithEveryBoxItOverlaps) {
  Stepper s;
  std::vector<Id> floor;
  for (int x = 0; x < 4; ++x) floor.push_back(s.world.Add({float(x), 0, float(x) + 1, 1}));
  s.Step();
  EXPECT_TRUE(s.begun.empty());  // tiles side by side only touch

  // Free the lowest id so the new box may take it and so be the smaller of its pairs.
  s.world.Remove(floor[0]);
  s.Step();
  const Id top = s.world.Add({1.5f, 0.5f, 2.5f, 1.5f});
  s.Step();
  EXPECT_EQ(s.begun, (Pairs{P(top, floor[1]), P(top, floor[2])}));
}

TEST(TriggerWorldTest, OnlyInteriorsOverlap) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    Rect other;
    bool overlaps;
  } cases[] = {
      {"shares right edge", {1, 0, 2, 1}, false},
      {"shares top edge", {0, 1, 1, 2}, false},
      {"shares a corner", {1, 1, 2, 2}, false},
      {"shares left edge", {-1, 0.2f, 0, 0.8f}, false},
      {"barely over the edge", {0.999f, 0, 2, 1}, true},
      {"identical", {0, 0, 1, 1}, true},
      {"inside", {0.25f, 0.25f, 0.75f, 0.75f}, true},
      {"covers it", {-5, -5, 5, 5}, true},
      {"endless", {-inf, -inf, inf, inf}, true},
      {"zero width inside", {0.5f, 0.1f, 0.5f, 0.9f}, false},
      {"a point inside", {0.5f, 0.5f, 0.5f, 0.5f}, false},
      {"inverted", {0.9f, 0.9f, 0.1f, 0.1f}, false},
      {"not a number", {nan, 0, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Added together, added onto it, and moved onto it.
    for (int way = 0; way < 3; ++way) {
      Stepper s;
      const Id unit = s.world.Add({0, 0, 1, 1});
      if (way == 1) s.Step();
      Id other = s.world.Add(way == 2 ? Rect{7, 7, 8, 8} : c.other);
      if (way == 2) {
        s.Step();
        s.world.Move(other, c.other);
      }
      s.Step();
      EXPECT_EQ(s.begun, c.overlaps ? Pairs{P(unit, other)} : Pairs{});
    }
  }
}

TEST(TriggerWorldTest, QueryFindsBoxesHoldingAPointEdgesIncluded) {
  TriggerWorld world;
  const Id a = world.Add({0, 0, 2, 2});
  const Id b = world.Add({1, 1, 3, 3});
  const Id huge = world.Add({-1000, -1000, 1000, 1000});
  world.Add({0.5f, 0, 0.5f, 5});  // no area
  struct Case {
    Vec2 p;
    std::vector<Id> ids;
  } cases[] = {
      {{0.5f, 0.5f}, {a, huge}},  {{1.5f, 1.5f}, {a, b, huge}}, {{2, 2}, {a, b, huge}},
      {{3, 1}, {b, huge}},        {{5000, 0}, {}},              {{std::nanf(""), 0}, {}},
  };
  std::vector<Id> out{99};
  for (const Case& c : cases) {
    world.Query(c.p, out);
    std::sort(out.begin(), out.end());
    std::vector<Id> want = c.ids;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(out, want) << c.p.x << "," << c.p.y;
  }
}

TEST(TriggerWorldTest, ScalingEveryBoxKeepsItsPairsWhileTheGridRetunes) {
  // Two floors of tiles, the upper shifted by half a tile: each overlaps a few below.
  Stepper s;
  std::vector<Id> ids;
  std::vector<Rect> boxes;
  for (int floor = 0; floor < 2; ++floor) {
    for (int i = 0; i < 36; ++i) {
      const float x = float(i % 6) + 0.5f * float(floor), y = float(i / 6) + 0.5f * float(floor);
      boxes.push_back({x, y, x + 0.75f, y + 0.75f});
      ids.push_back(s.world.Add(boxes.back()));
    }
  }
  s.Step();
  const Pairs pairs = s.begun;
  ASSERT_FALSE(pairs.empty());

  // Powers of two scale exactly, so every overlap stays as it was while the typical
  // size moves far from the cell size, up and then down.
  for (float scale : {64.0f, 1.0f / 64}) {
    for (size_t i = 0; i < ids.size(); ++i) {
      const Rect& b = boxes[i];
      s.world.Move(ids[i], {b.minX * scale, b.minY * scale, b.maxX * scale, b.maxY * scale});
    }
    s.Step();
    EXPECT_TRUE(s.begun.empty()) << scale;
    EXPECT_TRUE(s.ended.empty()) << scale;
    std::vector<Id> hits;
    s.world.Query({0.25f * scale, 0.25f * scale}, hits);
    EXPECT_EQ(hits, std::vector<Id>{ids[0]}) << scale;
  }

  // The refiled grid still sees changes.
  s.world.Remove(ids[0]);
  s.Step();
  Pairs gone;
  for (const auto& p : pairs) {
    if (p.first == ids[0] || p.second == ids[0]) gone.push_back(p);
  }
  EXPECT_EQ(s.ended, gone);
}

// The reference: every pair of live boxes tested directly.
bool InteriorsMeet(const Rect& a, const Rect& b) {
  const bool areas = a.maxX - a.minX > 0 && a.maxY - a.minY > 0 && b.maxX - b.minX > 0 && b.maxY - b.minY > 0;
  return areas && std::max(a.minX, b.minX) < std::min(a.maxX, b.maxX) &&
         std::max(a.minY, b.minY) < std::min(a.maxY, b.maxY);
}

std::set<std::pair<Id, Id>> AllPairs(const std::map<Id, Rect>& live) {
  std::set<std::pair<Id, Id>> out;
  for (auto i = live.begin(); i != live.end(); ++i) {
    for (auto j = std::next(i); j != live.end(); ++j) {
      if (InteriorsMeet(i->second, j->second)) out.insert({i->first, j->first});
    }
  }
  return out;
}

Pairs Minus(const std::set<std::pair<Id, Id>>& x, const std::set<std::pair<Id, Id>>& y) {
  Pairs out;
  std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(out));
  return out;
}

TEST(TriggerWorldTest, RandomChangesMatchBruteForce) {
  struct Config {
    unsigned seed;
    int boxes;
    float area;   // side of the square the boxes live in
    float scale;  // box sizes are multiples of a quarter of this
    int steps;
  } configs[] = {
      {1, 300, 20, 1, 200},      // dense, sizes a quarter to two units
      {2, 400, 60, 1, 200},      // sparse
      {3, 200, 3000, 100, 150},  // large boxes far from the origin's scale
      {4, 150, 2, 0.01f, 150},   // tiny boxes
      {5, 200, 4000, 1, 60},     // spread far wider than the grid's table
  };
  for (const Config& cfg : configs) {
    SCOPED_TRACE(cfg.seed);
    std::mt19937 rng(cfg.seed);
    const float q = cfg.scale * 0.25f;
    // Coordinates on a coarse lattice so that many boxes touch exactly.
    auto coord = [&](float lo, float hi) {
      return q * std::floor(std::uniform_real_distribution<float>(lo, hi)(rng) / q);
    };
    auto sized = [&](float x, float y) {
      const int pick = std::uniform_int_distribution<int>(0, 39)(rng);
      if (pick == 0) return Rect{x, y, x, y + 4 * q};                        // no area
      if (pick == 1) return Rect{x, y, x + 30 * cfg.scale, y + 30 * cfg.scale};  // huge
      const float w = q * std::uniform_int_distribution<int>(1, 8)(rng);
      const float h = q * std::uniform_int_distribution<int>(1, 8)(rng);
      return Rect{x, y, x + w, y + h};
    };
    auto fresh = [&] { return sized(coord(0, cfg.area), coord(0, cfg.area)); };

    TriggerWorld world;
    std::map<Id, Rect> live;
    std::set<Id> pending;  // removed, not yet stepped
    std::set<std::pair<Id, Id>> before;
    for (int i = 0; i < cfg.boxes; ++i) {
      const Rect r = fresh();
      live[world.Add(r)] = r;
    }
    std::vector<TriggerWorld::Pair> begun, ended;
    std::vector<Id> hits;
    for (int step = 0; step < cfg.steps; ++step) {
      const int changes = cfg.boxes / 10 + 1;
      for (int k = 0; k < changes; ++k) {
        const int op = std::uniform_int_distribution<int>(0, 9)(rng);
        if (op <= 1 || live.empty()) {
          const Rect r = fresh();
          const Id id = world.Add(r);
          ASSERT_EQ(live.count(id), 0u);
          ASSERT_EQ(pending.count(id), 0u);
          live[id] = r;
          continue;
        }
        auto it = std::next(live.begin(), std::uniform_int_distribution<int>(0, int(live.size()) - 1)(rng));
        const Id id = it->first;
        Rect& r = it->second;
        if (op <= 3) {
          world.Remove(id);
          pending.insert(id);
          live.erase(it);
        } else if (op <= 7) {  // nudge
          const float dx = q * std::uniform_int_distribution<int>(-2, 2)(rng);
          const float dy = q * std::uniform_int_distribution<int>(-2, 2)(rng);
          r = {r.minX + dx, r.minY + dy, r.maxX + dx, r.maxY + dy};
          world.Move(id, r);
        } else if (op == 8) {  // jump and change size
          r = fresh();
          world.Move(id, r);
        } else {  // several moves before one step; the last counts
          world.Move(id, fresh());
          world.Move(id, r);
        }
      }
      ASSERT_EQ(world.Count(), int(live.size()));
      world.Step(begun, ended);
      const auto now = AllPairs(live);
      ASSERT_EQ(Plain(begun), Minus(now, before)) << "step " << step;
      ASSERT_EQ(Plain(ended), Minus(before, now)) << "step " << step;
      before = now;
      pending.clear();

      for (int k = 0; k < 5; ++k) {
        const Vec2 p{coord(0, cfg.area), coord(0, cfg.area)};
        world.Query(p, hits);
        std::sort(hits.begin(), hits.end());
        std::vector<Id> want;
        for (const auto& [id, r] : live) {
          if (r.maxX > r.minX && r.maxY > r.minY && r.Contains(p)) want.push_back(id);
        }
        ASSERT_EQ(hits, want) << "step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace tn
