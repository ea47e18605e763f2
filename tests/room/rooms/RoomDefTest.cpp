/*
 * Checks the shipped room definitions against expected values written out by hand. Guest, Wash and
 * Kitchen each pair a live RoomDef with its expected row, and the parameterized test runs once per
 * pair. The later tests go to the definitions directly: one creates the components each definition
 * names, one spoils a copy and reads the list Problems returns, and the last pools the identifiers
 * of the shipped rooms to find a repeat. A deliberate change to a price, key or presentation
 * therefore has to be made in the table here as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "room/core/RoomDef.h"
#include "room/rooms/ItemUnlockScript.h"
#include "room/rooms/ItemUnlockScript1.h"
#include "room/rooms/ItemUnlockScript2.h"
#include "room/rooms/Kitchen_Manager.h"
#include "room/rooms/Main_Manager.h"
#include "room/rooms/ShippedRooms.h"
#include "room/rooms/Washroom_Manager.h"
#include "room/rooms/drag_btn.h"
#include "room/rooms/drag_kitchen.h"
#include "room/rooms/drag_washroom.h"
#include "support/EngineFixture.h"

namespace {

// The tables below are copied from the README's room section, not from the code: a
// definition that drifts from what the README promises (and saves hold) fails here.
using P = RoomPresentation;
constexpr P plain = P::Plain, camera = P::Camera, both = P::CameraThenPop, pop = P::Pop;

// One row per category, and its position in the list is the category number. In row 0 only the
// price is compared, since cleaning has no item to look up.
struct Task {
  const char* flag;
  const char* look;
  int price;
  P shows;
};

// Expected values for one room. The definition is held by reference, so the checks read the shared
// object itself.
struct Room {
  const RoomDef& def;
  const char* scene;
  int number;
  const char *taskCounter, *selectedKey, *donePrefix;
  const char *card, *title;
  // Counts items without the cleaning task, so tasks holds one row more: 11 for the guest room
  // means 12 rows.
  int cardCount;
  const char *lockKey, *lockText;
  // Sum of all the prices, cleaning included. For the guest room 20 + 40 + 50 + 60 + 120 + 80 + 70
  // + 60 + 50 + 70 + 90 + 40 = 750. Changing one price means changing this too.
  int total;
  float gridHidden, secondGridHidden;
  bool registersAtCreation;
  size_t coins;             // tappable silver coins lying in the room
  std::vector<Task> tasks;  // category 0 (cleaning: no keys) to N
};

// A function-local static is built on first use and keeps its address, so the pointer given to the
// test suite stays valid for the whole run. Key strings are compared exactly, so they must stay
// spelled as the definition has them.
const Room& Guest() {
  static const Room r{GuestRoomDef(), "3.Guest Room", 2, "TaskNo", "btnSelectedNo", "GuestTask", "Guest", "Guest Room",
                      11, "", "", 750, -209, -207, false, 3,
                      {{"", "", 20, plain},
                       {"Wall", "WallNo", 40, plain},
                       {"Floor", "FlooNo", 50, camera},
                       {"Rug", "RugNo", 60, both},
                       {"Sofa", "SofaNo", 120, both},
                       {"SideChair", "SideChairNo", 80, both},
                       {"Table", "TableNo", 70, both},
                       {"SideLamp", "SideLampNo", 60, pop},
                       {"FloorWase", "FloorWaseNo", 50, both},
                       {"WallArt", "WallArtNo", 70, pop},
                       {"RoofLamp", "RoofLampNo", 90, pop},
                       {"Cussion", "CussionNo", 40, both}}};
  return r;
}

// Its lock key is the guest room's last done key: 11 items there, hence GuestTask11. Adding an
// item to the guest room would move that number.
const Room& Wash() {
  static const Room r{WashroomDef(), "4.Washroom", 3, "TaskNo1", "btnSelectedNo1", "WashTask", "Washroom", "Washroom",
                      12, "GuestTask11", "Finish the Guest Room", 980, -209, -209, false, 2,
                      {{"", "", 30, plain},
                       {"WallW", "WallWNo", 60, plain},
                       {"FloorW", "FlooWNo", 70, camera},
                       {"BasinW", "BasinWNo", 90, both},
                       {"MirrorW", "MirrorWNo", 70, pop},
                       {"CommodeW", "CommodeWNo", 110, both},
                       {"WallItem1W", "WallItem1WNo", 60, both},
                       {"WallItem2W", "WallItem2WNo", 60, pop},
                       {"WallItem3W", "WallItem3WNo", 70, pop},
                       {"WallItem4W", "WallItem4WNo", 60, pop},
                       {"tubW", "tubWNo", 150, both},
                       {"roofLampW", "roofLampWNo", 80, pop},
                       {"sideTableW", "sideTableWNo", 70, both}}};
  return r;
}

// Continues the chain: the washroom has 12 items, so WashTask12 opens this room. It is the one
// room of the three expected to register its unlock controller at creation.
const Room& Kitchen() {
  static const Room r{KitchenDef(), "5.Kitchen", 4, "TaskNo2", "btnSelectedNo2", "KitchenTask", "Kitchen", "Kitchen",
                      12, "WashTask12", "Finish the Washroom", 1280, -207, -207, true, 2,
                      {{"", "", 40, plain},
                       {"WallK", "WallKNo", 70, plain},
                       {"FloorK", "FlooKNo", 80, camera},
                       {"BasinK", "BasinKNo", 100, both},
                       {"DrawerK", "DrawerKNo", 110, both},
                       {"StoveK", "StoveKNo", 140, both},
                       {"UtensilsK", "UtensilsKNo", 60, pop},
                       {"FridgeK", "FridgeKNo", 160, pop},
                       {"wallCabin1K", "wallCabin1KNo", 90, pop},
                       {"wallCabin2K", "wallCabin2KNo", 90, pop},
                       {"wallCabin3K", "wallCabin3KNo", 90, pop},
                       {"ChimneyK", "ChimneyKNo", 120, pop},
                       {"DiningTableK", "DiningTableKNo", 130, both}}};
  return r;
}

class RoomDefTest : public ::testing::TestWithParam<const Room*> {};

TEST_P(RoomDefTest, DefinitionMatchesTheReadmeTable) {
  const Room& r = *GetParam();
  const RoomDef& d = r.def;
  EXPECT_TRUE(d.Problems().empty());
  EXPECT_EQ(d.scene, r.scene);
  EXPECT_EQ(d.sceneNumber, r.number);
  EXPECT_EQ(d.taskKey, r.taskCounter);
  EXPECT_EQ(d.selectedKey, r.selectedKey);
  EXPECT_EQ(d.cardObject, r.card);
  EXPECT_EQ(d.cardTitle, r.title);
  EXPECT_EQ(d.lockKey, r.lockKey);
  EXPECT_EQ(d.lockText, r.lockText);
  EXPECT_EQ(d.gridHiddenY, r.gridHidden);
  EXPECT_EQ(d.secondGridHiddenY, r.secondGridHidden);
  EXPECT_EQ(d.gridShownY, 40.11f);
  EXPECT_EQ(d.unlockRegistersAtCreation, r.registersAtCreation);
  EXPECT_EQ(d.Total(), r.total);
  EXPECT_EQ(d.coinSpots.size(), r.coins);
  // The card's count is the number of items.
  ASSERT_EQ(d.N(), r.cardCount);
  // These size checks must stop the test, because the loop below indexes both lists up to N and a
  // short one would be read past its end.
  ASSERT_EQ(static_cast<int>(r.tasks.size()), r.cardCount + 1);
  ASSERT_EQ(d.doneKeys.size(), r.tasks.size());
  for (int c = 0; c <= d.N(); ++c) {
    SCOPED_TRACE(c);
    const Task& t = r.tasks[static_cast<size_t>(c)];
    EXPECT_EQ(d.doneKeys[static_cast<size_t>(c)], r.donePrefix + std::to_string(c));
    EXPECT_EQ(d.Price(c), t.price);
    // Item(0) is null, so the item checks below would dereference a null pointer for cleaning.
    if (c == 0) continue;
    EXPECT_EQ(d.Item(c)->flagKey, t.flag);
    EXPECT_EQ(d.Item(c)->indexKey, t.look);
    EXPECT_EQ(d.Item(c)->presentation, t.shows);
    EXPECT_EQ(d.Item(c)->surface, c <= 2) << "the wall and the floor are the surfaces";
  }
  // Items exist for 1 to N and prices for 0 to N. In the guest room Price(0) is 20 although
  // Item(0) is null, while category 12 gives null and -1.
  EXPECT_EQ(d.Item(0), nullptr);
  EXPECT_EQ(d.Item(d.N() + 1), nullptr);
  EXPECT_EQ(d.Price(d.N() + 1), -1);
  EXPECT_EQ(d.Price(-1), -1);
}

// The card name becomes the test's suffix. gtest takes only letters, digits and underscores there,
// which rules out a title such as "Guest Room" with its space.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomDefTest, ::testing::Values(&Guest(), &Wash(), &Kitchen()),
                         [](const auto& info) { return std::string(info.param->card); });

// Each definition makes its own room's named classes.
class RoomClassesTest : public EngineFixture {};

TEST_F(RoomClassesTest, EachDefinitionMakesItsRoomsNamedClasses) {
  // The factories return base pointers, so each predicate uses dynamic_cast, which gives null for
  // another room's class. Definitions with their classes swapped would fail here.
  struct Case {
    const RoomDef& def;
    bool (*room)(RoomController*);
    bool (*unlock)(UnlockController*);
    bool (*drag)(RoomDraggable*);
  };
  const Case cases[] = {
      {GuestRoomDef(), [](RoomController* c) { return dynamic_cast<Main_Manager*>(c) != nullptr; },
       [](UnlockController* c) { return dynamic_cast<ItemUnlockScript*>(c) != nullptr; },
       [](RoomDraggable* c) { return dynamic_cast<drag_btn*>(c) != nullptr; }},
      {WashroomDef(), [](RoomController* c) { return dynamic_cast<Washroom_Manager*>(c) != nullptr; },
       [](UnlockController* c) { return dynamic_cast<ItemUnlockScript1*>(c) != nullptr; },
       [](RoomDraggable* c) { return dynamic_cast<drag_washroom*>(c) != nullptr; }},
      {KitchenDef(), [](RoomController* c) { return dynamic_cast<Kitchen_Manager*>(c) != nullptr; },
       [](UnlockController* c) { return dynamic_cast<ItemUnlockScript2*>(c) != nullptr; },
       [](RoomDraggable* c) { return dynamic_cast<drag_kitchen*>(c) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.def.scene);
    tn::GameObject* o = Make("Classes");
    // Switched off before the components go on: the checks need their types and definition, not a
    // running room.
    o->SetActive(false);
    RoomController* room = c.def.classes.room(o);
    EXPECT_TRUE(c.room(room));
    // Compares addresses, so a controller that held an equal copy of the definition would fail.
    EXPECT_EQ(&room->def, &c.def);
    EXPECT_TRUE(c.unlock(c.def.classes.unlock(o)));
    EXPECT_TRUE(c.drag(c.def.classes.draggable(o)));
    tn::GameObject::Destroy(o);
  }
}

// Spoils a guest room definition in six ways and expects one message for each. The messages come
// in the order Problems makes its checks, not the order of the edits: the scene number is changed
// last but reported first.
TEST(RoomDefProblemsTest, NameATakenNumberShortListsNegativePricesSharedKeysAndAMissingLockText) {
  // A copy, so the shared definition the other tests read stays intact.
  RoomDef d = GuestRoomDef();
  // Leaves 11 prices for 12 categories. Index 3 still exists, so the next line can make it
  // negative as a separate problem.
  d.prices.pop_back();
  d.prices[3] = -5;
  // TaskNo is already this room's task counter, so the third item now shares a key with it.
  d.items[2].indexKey = "TaskNo";
  d.doneKeys.push_back("extra");
  d.lockKey = "WashTask12";
  d.sceneNumber = 5;  // the puzzle's
  auto problems = d.Problems();
  // Stops the test on a wrong count, since the lines below index up to 5.
  ASSERT_EQ(problems.size(), 6u);
  EXPECT_NE(problems[0].find("scene number 5"), std::string::npos);
  EXPECT_NE(problems[1].find("WashTask12"), std::string::npos);
  EXPECT_NE(problems[2].find("done keys"), std::string::npos);
  EXPECT_NE(problems[3].find("prices"), std::string::npos);
  EXPECT_NE(problems[4].find("negative"), std::string::npos);
  EXPECT_NE(problems[5].find("TaskNo"), std::string::npos);
}

// No two rooms share a key, a scene, a number or a card.
TEST(RoomDefProblemsTest, RoomsShareNoKeySceneNumberOrCard) {
  // Shared across all the rooms, so a repeat is caught both between rooms and within one.
  std::set<std::string> seen;
  for (const RoomDef* d : ShippedRooms()) {
    // The number and the card get a prefix so that they can only clash with their own kind. Stored
    // keys go in bare, because any two of them that match are a real clash.
    std::vector<std::string> mine{d->scene, "#" + std::to_string(d->sceneNumber), "card " + d->cardObject, d->taskKey,
                                  d->selectedKey};
    mine.insert(mine.end(), d->doneKeys.begin(), d->doneKeys.end());
    for (const RoomItemDef& it : d->items) {
      mine.push_back(it.flagKey);
      mine.push_back(it.indexKey);
    }
    // insert reports false in second when the string is already there, and the message names the
    // room that came later.
    for (const std::string& k : mine) EXPECT_TRUE(seen.insert(k).second) << d->scene << ": " << k;
  }
}

}  // namespace
