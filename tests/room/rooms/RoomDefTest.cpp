#include <gtest/gtest.h>

#include "room/core/RoomDef.h"
#include "room/rooms/ShippedRooms.h"

TEST(RoomDefTest, GuestTableIsSoundWithItsKeysAndPrices) {
  const RoomDef& d = GuestRoomDef();
  EXPECT_TRUE(d.Problems().empty());
  EXPECT_EQ(d.scene, "3.Guest Room");
  EXPECT_EQ(d.sceneNumber, 2);
  ASSERT_EQ(d.N(), 11);
  EXPECT_EQ(d.prices, (std::vector<int>{20, 40, 50, 60, 120, 80, 70, 60, 50, 70, 90, 40}));
  EXPECT_EQ(d.Total(), 750);
  // Stored keys as players' saves hold them, odd spellings included.
  const char* keys[][2] = {{"Wall", "WallNo"},           {"Floor", "FlooNo"},   {"Rug", "RugNo"},
                           {"Sofa", "SofaNo"},           {"SideChair", "SideChairNo"}, {"Table", "TableNo"},
                           {"SideLamp", "SideLampNo"},   {"FloorWase", "FloorWaseNo"}, {"WallArt", "WallArtNo"},
                           {"RoofLamp", "RoofLampNo"},   {"Cussion", "CussionNo"}};
  for (int c = 1; c <= 11; ++c) {
    EXPECT_EQ(d.Item(c)->flagKey, keys[c - 1][0]);
    EXPECT_EQ(d.Item(c)->indexKey, keys[c - 1][1]);
  }
  using P = RoomPresentation;
  const P cls[] = {P::Plain, P::Camera, P::CameraThenPop, P::CameraThenPop, P::CameraThenPop, P::CameraThenPop,
                   P::Pop,   P::CameraThenPop, P::Pop, P::Pop, P::CameraThenPop};
  for (int c = 1; c <= 11; ++c) EXPECT_EQ(d.Item(c)->presentation, cls[c - 1]) << c;
  EXPECT_EQ(d.doneKeys.front(), "GuestTask0");
  EXPECT_EQ(d.doneKeys.back(), "GuestTask11");
  EXPECT_EQ(d.Item(0), nullptr);
  EXPECT_EQ(d.Item(12), nullptr);
  EXPECT_EQ(d.Price(12), -1);
  EXPECT_EQ(d.Price(-1), -1);
}

TEST(RoomDefTest, ProblemsNameShortListsNegativePricesAndSharedKeys) {
  RoomDef d = GuestRoomDef();
  d.prices.pop_back();
  d.prices[3] = -5;
  d.items[2].indexKey = "TaskNo";
  d.doneKeys.push_back("extra");
  auto problems = d.Problems();
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("done keys"), std::string::npos);
  EXPECT_NE(problems[1].find("prices"), std::string::npos);
  EXPECT_NE(problems[2].find("negative"), std::string::npos);
  EXPECT_NE(problems[3].find("TaskNo"), std::string::npos);
}

TEST(RoomDefTest, WashroomAndKitchenTablesAreSound) {
  struct Room {
    const RoomDef& def;
    const char* scene;
    int number, total;
    const char *task, *selected, *floorIndex, *lastFlag;
    float hidden, secondHidden;
    bool atCreation;
  };
  const Room rooms[] = {
      {WashroomDef(), "4.Washroom", 3, 980, "TaskNo1", "btnSelectedNo1", "FlooWNo", "sideTableW", -209, -209, false},
      {KitchenDef(), "5.Kitchen", 4, 1280, "TaskNo2", "btnSelectedNo2", "FlooKNo", "DiningTableK", -207, -207, true},
  };
  for (const Room& r : rooms) {
    EXPECT_TRUE(r.def.Problems().empty()) << r.scene;
    EXPECT_EQ(r.def.scene, r.scene);
    EXPECT_EQ(r.def.sceneNumber, r.number);
    EXPECT_EQ(r.def.N(), 12);
    EXPECT_EQ(r.def.Total(), r.total);
    EXPECT_EQ(r.def.taskKey, r.task);
    EXPECT_EQ(r.def.selectedKey, r.selected);
    EXPECT_EQ(r.def.Item(2)->indexKey, r.floorIndex);
    EXPECT_EQ(r.def.Item(12)->flagKey, r.lastFlag);
    EXPECT_EQ(r.def.gridHiddenY, r.hidden);
    EXPECT_EQ(r.def.secondGridHiddenY, r.secondHidden);
    EXPECT_EQ(r.def.unlockRegistersAtCreation, r.atCreation);
  }
  EXPECT_EQ(WashroomDef().Item(10)->flagKey, "tubW");
  EXPECT_EQ(WashroomDef().Item(11)->flagKey, "roofLampW");
  EXPECT_EQ(KitchenDef().Item(8)->indexKey, "wallCabin1KNo");
  // Re-editing these moves no camera: the pop items.
  std::vector<int> washPops, kitchenPops;
  for (int c = 1; c <= 12; ++c) {
    if (WashroomDef().Item(c)->presentation == RoomPresentation::Pop) washPops.push_back(c - 1);
    if (KitchenDef().Item(c)->presentation == RoomPresentation::Pop) kitchenPops.push_back(c - 1);
  }
  EXPECT_EQ(washPops, (std::vector<int>{3, 6, 7, 8, 10}));
  EXPECT_EQ(kitchenPops, (std::vector<int>{5, 6, 7, 8, 9, 10}));
}
