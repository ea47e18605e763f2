/*
 * Checks the random generator's rules: integer ranges leave out their upper end, float ranges
 * include both, and a range without usable width gives its lower bound. It also pins the exact
 * numbers one seed yields, so a change to the generator's arithmetic shows up even when the ranges
 * still hold.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace tn {
namespace {

TEST(RandomTest, IntRangeExcludesMaxAndHitsEveryValue) {
  Random rng;
  rng.Seed(1);
  struct Case {
    int min, max;
  };
  for (Case c : {Case{0, 3}, Case{-5, -2}, Case{-2, 2}, Case{7, 8}}) {
    std::set<int> seen;
    // With at most four possible values, 2000 draws make missing one practically impossible, so a
    // short set means the value is unreachable.
    for (int i = 0; i < 2000; ++i) {
      int v = rng.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
  }
  for (int i = 0; i < 1000; ++i) {
    // This span is 2^32 - 1, more than an int can hold, so max - min must not be computed as an
    // int.
    int v = rng.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, DegenerateRangesGiveMin) {
  Random rng;
  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(5, 2), 5);
  EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(rng.Range(1.0f, NAN), 1.0f);
  EXPECT_EQ(rng.Range(-INFINITY, INFINITY), -INFINITY);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random rng;
  rng.Seed(2);
  for (int i = 0; i < 2000; ++i) {
    float v = rng.Range(-1.5f, 4.0f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 4.0f);
  }
  // Between two neighbouring floats only the ends exist: both must come up.
  const float lo = 1.0f;
  const float hi = std::nextafter(lo, 2.0f);
  std::set<float> seen;
  for (int i = 0; i < 200; ++i) seen.insert(rng.Range(lo, hi));
  EXPECT_EQ(seen, (std::set<float>{lo, hi}));
  // Reversed bounds still stay between them.
  for (int i = 0; i < 200; ++i) {
    float v = rng.Range(3.0f, 1.0f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LE(v, 3.0f);
  }
}

TEST(RandomTest, SameSeedSameSequenceOnEveryPlatform) {
  auto draw = [](uint64_t seed) {
    Random rng;
    rng.Seed(seed);
    std::vector<double> out;
    // Integers and floats come from one stream, so the order of draws is part of what is pinned. A
    // double holds both kinds exactly, which allows comparing with ==.
    for (int i = 0; i < 5; ++i) out.push_back(rng.Range(0, 100));
    for (int i = 0; i < 3; ++i) out.push_back(rng.Range(0.0f, 1.0f));
    return out;
  };
  EXPECT_EQ(draw(12345), draw(12345));
  EXPECT_NE(draw(12345), draw(12346));
  // Pinned: a seeded run (--seed, replays) must not change with the compiler or library.
  const std::vector<double> pinned = {46, 21, 85, 54, 96, 0.207690522f, 0.0286626983f, 0.688924491f};
  EXPECT_EQ(draw(12345), pinned);
}

}  // namespace
}  // namespace tn
