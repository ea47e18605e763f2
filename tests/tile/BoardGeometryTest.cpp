/*
 * Pins down the fixed values that the board's drawing order, layer names, resource paths and score
 * rewards rest on, and that item records are shared. Most checks compare one return value with a
 * literal, so a changed formula fails here directly. The sorting-layer test is the one with a
 * sequence: it fills a layer list, extends it, and then extends the same list again for more
 * floors, so its last checks depend on what the first call left behind.
 */
#include "tile/BoardGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/SortingLayers.h"
#include "tile/ConfigLevelGame.h"
#include "tile/ItemData.h"

namespace {

using namespace BoardGeometry;

TEST(BoardGeometryTest, OrdersLayersAndPaths) {
  // A step in x adds 1 and a step in y takes off 20: (3, 0) gives 403 and (0, 1) gives 380.
  EXPECT_EQ(FloorOrder(0, 0), 400);
  EXPECT_EQ(FloorOrder(3, 0), 403);
  EXPECT_EQ(FloorOrder(0, 1), 380);
  EXPECT_EQ(SlotOrder(6), 60);
  EXPECT_EQ(FloorLayer(2), "Floor3");
  EXPECT_EQ(RestLayer(2, true), "Tut");
  EXPECT_EQ(HoverLayer(true), "TutHover");
  EXPECT_EQ(MoveLayer(false), "Move");
  EXPECT_EQ(TilePicturePath(Config::THEME_TYPE::test, 20), "Sprite/test/20");
  EXPECT_EQ(TilePicturePath(Config::THEME_TYPE::fruits, 7), "Sprite/fruits/7");
  EXPECT_EQ(TilePicturePath(Config::THEME_TYPE::fruits, 0), "");
  EXPECT_EQ(LevelResourcePath(12), "DM_Level/Level12");
  EXPECT_EQ(RestingDepth(100), 700);
  // The ends lie 7.2 apart with six steps between them, so evenly spaced places are 1.2 apart and
  // centred on 0.
  EXPECT_FLOAT_EQ(SlotX(0), -3.6f);
  EXPECT_FLOAT_EQ(SlotX(6), 3.6f);
  EXPECT_EQ(StartOffset(Config::START_MOVE_TYPE::LEFT), (tn::Vec2{-3, 0}));
  EXPECT_EQ(StartOffset(Config::START_MOVE_TYPE::BOTTOM), (tn::Vec2{0, -4}));
}

TEST(BoardGeometryTest, ItemRecordsAreOnePerType) {
  // Types run from 1 to 20; a number just outside either end gives null, which callers must
  // expect.
  EXPECT_EQ(ItemData::Get(0), nullptr);
  EXPECT_EQ(ItemData::Get(21), nullptr);
  // The pointers are compared, not the contents: a lookup by number and one by enum must reach the
  // same record.
  EXPECT_EQ(ItemData::Get(7), ItemData::Get(Config::ITEM_TYPE::ITEM_7));
  EXPECT_EQ(ItemData::Get(20)->Number(), 20);
}

TEST(BoardGeometryTest, ScoringDefaults) {
  ConfigLevelGame c;
  EXPECT_EQ(c.timeA, 5.0f);
  EXPECT_EQ(c.listScrore_Stars, (std::vector<float>{0, 25, 50, 75}));
  EXPECT_EQ(c.listRewards_CoinValue, (std::vector<int>{2, 1, 2, 3}));
  EXPECT_EQ(c.listXReward_Value, (std::vector<int>{2, 3, 4, 5}));
  // One share for each value in the list above, adding up to 100.
  EXPECT_EQ(c.listXReward_Percent, (std::vector<int>{50, 20, 20, 10}));
  EXPECT_EQ(ConfigLevelGame::scoreInterval_Decrease, 1.0f);
  EXPECT_EQ(ConfigLevelGame::scoreInterval_Increase, 3.0f);
}

TEST(BoardGeometryTest, SortingLayersBackToFront) {
  tn::SortingLayers layers;
  layers.Set({"Default", "Background"});
  EnsureSortingLayers(layers, 3);
  auto at = [&](const std::string& n) { return layers.IndexOf(n); };
  EXPECT_EQ(at("Default"), 0);
  EXPECT_EQ(at("Background"), 1);
  for (int f = 1; f < MAX_FLOOR_LAYERS; ++f) EXPECT_EQ(at("Floor" + std::to_string(f + 1)), at("Floor" + std::to_string(f)) + 1);
  EXPECT_GT(at("Hover"), at("Floor8"));
  EXPECT_GT(at("Move"), at("Hover"));
  EXPECT_GT(at("Tut"), at("TutOverlay"));
  EXPECT_GT(at("TutOverlay"), at("Move"));
  // The bar's background under the tutorial tiles that land on it.
  EXPECT_GT(at("TutUI"), at("TutOverlay"));
  EXPECT_LT(at("TutUI"), at("Tut"));
  // A level with more floors than configured gets its layers in floor order.
  EnsureSortingLayers(layers, 10);
  // The new floors go in right after Floor8 and push Hover back. Appended at the end of the list,
  // they would land in front of the hover, move and tutorial layers.
  EXPECT_EQ(at("Floor9"), at("Floor8") + 1);
  EXPECT_EQ(at("Floor10"), at("Floor9") + 1);
  EXPECT_EQ(at("Hover"), at("Floor10") + 1);
}

}  // namespace
