// The weighted pick behind the spin wheel, the slot it lands on, and the chest's draw.
#include <gtest/gtest.h>

#include <map>

#include "meta/chest/ChestPopup.h"
#include "meta/spin/RandomExtension.h"
#include "meta/spin/SpinPopup.h"
#include "platform/Random.h"
#include "shell/ShellFixture.h"

namespace {

class SpinPercentageTest : public ShellFixture {};

TEST_F(SpinPercentageTest, ADrawFallsOnTheWeightWhoseRangeHoldsItTheEarlierOneOnABorder) {
  struct Case {
    std::vector<float> weights;
    float draw;
    int pick;
  };
  // With several weights the pick is the one-based position, found by running totals: 10, 0, 90
  // gives 10, 10, 100, so a draw of 10 picks 1, 10.5 picks 3 and 100.5, beyond the total, picks 0.
  // A zero weight is passed over even for a draw of 0. A single weight acts differently: up to 30
  // gives 0, above it gives 1.
  for (const Case& c : {Case{{10, 0, 90}, 0, 1}, Case{{10, 0, 90}, 10, 1}, Case{{10, 0, 90}, 10.5f, 3},
                        Case{{10, 0, 90}, 100, 3}, Case{{10, 0, 90}, 100.5f, 0}, Case{{0, 10}, 0, 2},
                        Case{{5, -3, 5}, 6, 3}, Case{{30}, 30, 0}, Case{{30}, 30.5f, 1}, Case{{}, 0, 0},
                        Case{{0, 0}, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "draw " << c.draw << " over " << c.weights.size() << " weights");
    EXPECT_EQ(RandomExtension::PickPercentage(c.weights, c.draw), c.pick);
  }
}

TEST_F(SpinPercentageTest, SeededPicksNeverChooseAZeroWeightAndFollowTheOdds) {
  engine.random().Seed(3);
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[RandomExtension::RandomPercentage({10, 0, 90})];
  EXPECT_EQ(seen.count(2), 0u);
  EXPECT_EQ(seen.count(0), 0u);
  // The standard deviation of this share is about 0.005 over 4000 draws, so 0.02 leaves roughly
  // four of them.
  EXPECT_NEAR(seen[1] / 4000.0, 0.1, 0.02);
  EXPECT_NEAR(seen[3] / 4000.0, 0.9, 0.02);
}

TEST_F(SpinPercentageTest, TheEighthWeightAndAFailedPickLandOnSlotZero) {
  // Picks count from 1 and slots from 0, so pick 8 wraps to slot 0, which also takes the 0 of a
  // failed pick.
  EXPECT_EQ(SpinPopup::SlotOfPick(8), 0);
  EXPECT_EQ(SpinPopup::SlotOfPick(0), 0);
  for (int pick = 1; pick <= 7; ++pick) EXPECT_EQ(SpinPopup::SlotOfPick(pick), pick);
}

TEST_F(SpinPercentageTest, AFullChestAlwaysHoldsCoinsAndASuggestAndHalfTheTimeAnUndoAndAShuffle) {
  engine.random().Seed(17);
  constexpr int kOpenings = 600;
  int undo = 0, shuffle = 0;
  for (int i = 0; i < kOpenings; ++i) {
    std::vector<ConfigItemShopData> r = ChestPopup::RollRewards(true);
    // This must stop the test when it fails, since r[0] is read next.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0].shopItemType, Config::SHOPITEM::COIN);
    EXPECT_GE(r[0].countItem, 50);
    EXPECT_LE(r[0].countItem, 99);
    bool suggest = false;
    for (const ConfigItemShopData& d : r) {
      EXPECT_EQ(d.price, 0);
      EXPECT_GE(d.countItem, 1) << "no empty reward is listed";
      if (d.shopItemType == Config::SHOPITEM::SUGGEST) {
        suggest = true;
        EXPECT_LE(d.countItem, 2);
      }
      bool single = d.shopItemType == Config::SHOPITEM::UNDO || d.shopItemType == Config::SHOPITEM::SHUFFLE;
      if (single) {
        EXPECT_EQ(d.countItem, 1);
      }
      undo += d.shopItemType == Config::SHOPITEM::UNDO;
      shuffle += d.shopItemType == Config::SHOPITEM::SHUFFLE;
    }
    EXPECT_TRUE(suggest);
  }
  // Over 600 openings one standard deviation is about 0.02, so 0.08 is again about four.
  EXPECT_NEAR(undo / double(kOpenings), 0.5, 0.08);
  EXPECT_NEAR(shuffle / double(kOpenings), 0.5, 0.08);
}

}  // namespace
