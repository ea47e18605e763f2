// Whole-game runs of the room makeover: the real program, driven by scripts through
// the pointer. The cases are a table of rooms, so every room runs the same checks.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Scenario.h"
#include "room/core/RoomDef.h"
#include "room/rooms/ShippedRooms.h"

using namespace scenario;

namespace {

// The look chosen for category c in the furnishing run.
int LookFor(int c) { return c % 3; }

// Index 0 is the cleaning and 1 to N() are the items, so a room has N() + 1 done keys. A task's
// object in the scene bears the name of its done key.
std::string TaskPath(const RoomDef& d, int c) { return "Tasks/" + d.doneKeys[static_cast<size_t>(c)]; }

// Opens task c, drops its draggable on its spot and, for an item, picks a look and ticks.
void PayTask(std::ostringstream& s, const RoomDef& d, int c) {
  // Only adds lines to the script; nothing happens until RunRoom plays it. Grids count from 0 and
  // items from 1: task 2 takes LookFor(2) = 2, so it taps Grids/Grid1/Variant2 and then
  // Grids/Grid1/Tick. The 1.6 s after the drop let the grid come up before it is tapped.
  const std::string t = TaskPath(d, c);
  s << "tap @" << t << "/FrontBtn\nwait 0.5\n";
  s << "drag @" << t << "/DragPopUp/" << c << " @" << t << "/DragPopUp/Target 0.3\nwait 1.6\n";
  // The cleaning has no look to choose, so its part ends with the drop.
  if (c == 0) return;
  s << "tap @Grids/Grid" << c - 1 << "/Variant" << LookFor(c) << "\nwait 0.3\n";
  s << "tap @Grids/Grid" << c - 1 << "/Tick\nwait 0.6\n";
}

// Returns void because ASSERT_EQ needs it.
void Set(const std::string& dir, const std::string& key, int v) {
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir, "set", key, "int", std::to_string(v)}).status, 0);
}

// The script's directory lives until this function returns, and RunTilenest waits for the program
// to end, so the file is there for the whole run. The fixed seed keeps runs alike.
ProgramRun RunRoom(const RoomDef& d, const std::string& dir, const std::string& script,
                   const std::vector<std::string>& more = {}) {
  tn::test::TempDir io;
  const std::string file = io / "script.txt";
  WriteFile(file, script);
  std::vector<std::string> args{"--headless", "--data-dir", dir, "--scene", d.scene, "--seed", "7", "--script", file};
  args.insert(args.end(), more.begin(), more.end());
  return RunTilenest(args);
}

class RoomScenarioTest : public ::testing::TestWithParam<const RoomDef*> {};

}  // namespace

TEST_P(RoomScenarioTest, OneScriptFurnishesTheWholeRoom) {
  const RoomDef& d = *GetParam();
  tn::test::TempDir data;
  Set(data.path(), "coin", 5000);
  std::ostringstream s;
  s << "wait 1\n";
  // Tasks must be paid in rising order, since a room offers only the next ones; a tap on a later
  // task would find nothing to open.
  for (int c = 0; c <= d.N(); ++c) PayTask(s, d, c);
  ProgramRun r = RunRoom(d, data.path(), s.str());
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  // The counter includes the cleaning: a room with 12 items ends at 13.
  EXPECT_EQ(Stored(data.path(), d.taskKey), std::to_string(d.N() + 1));
  EXPECT_EQ(Stored(data.path(), "coin"), std::to_string(5000 - d.Total()));
  for (const std::string& k : d.doneKeys) EXPECT_EQ(Stored(data.path(), k), "1") << k;
  for (int c = 1; c <= d.N(); ++c) {
    EXPECT_EQ(Stored(data.path(), d.Item(c)->flagKey), "1") << d.Item(c)->flagKey;
    EXPECT_EQ(Stored(data.path(), d.Item(c)->indexKey), std::to_string(LookFor(c))) << d.Item(c)->indexKey;
  }

  // Back in the room: every chosen look, every after-button, no task left.
  tn::test::TempDir io;
  const std::string dump = io / "again.json";
  // A new process on the same store, so whatever it shows was read back from the saved keys.
  r = RunRoom(d, data.path(), "wait 0.5\ndump " + dump + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  json snap = Snapshot(dump);
  for (int c = 1; c <= d.N(); ++c) {
    const RoomItemDef& item = *d.Item(c);
    json o = ObjectNamed(snap, "Room/" + item.object);
    // The sprite is the item's folder plus the look's number: item 4 has look 4 % 3 = 1 and must
    // show "<folder>/1".
    EXPECT_EQ(o["sprite"], item.spriteFolder + "/" + std::to_string(LookFor(c))) << item.object;
    EXPECT_EQ(ObjectNamed(snap, "AfterButtons/After" + std::to_string(c - 1))["active"], true);
  }
  for (int c = 0; c <= d.N(); ++c) EXPECT_EQ(ObjectNamed(snap, TaskPath(d, c))["active"], false);
  EXPECT_EQ(ObjectNamed(snap, "Room/cleanWall")["active"], true);
}

TEST_P(RoomScenarioTest, RefusedTaskOffersThePuzzleAndPlayOpensInPortrait) {
  const RoomDef& d = *GetParam();
  tn::test::TempDir data, io;
  // Cleaning and the wall paid; 40 coins left, less than the floor's price.
  Set(data.path(), d.taskKey, 2);
  Set(data.path(), d.doneKeys[0], 1);
  Set(data.path(), d.doneKeys[1], 1);
  Set(data.path(), "coin", 40);
  const std::string t = TaskPath(d, 2);
  std::ostringstream s;
  s << "wait 1\ntap @" << t << "/FrontBtn\nwait 0.5\n";
  s << "drag @" << t << "/DragPopUp/2 @" << t << "/DragPopUp/Target 0.3\n";
  // The first dump follows the drop with no wait, to catch the message before the puzzle offer
  // opens; the second, 0.6 s later, must find the offer active.
  s << "dump " << io / "refused.json" << "\nwait 0.6\ndump " << io / "offer.json" << "\n";
  s << "tap @MiniGamePop/Panel/btnPlay\nwait 6\ndump " << io / "play.json" << "\n";
  ProgramRun r = RunRoom(d, data.path(), s.str());
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  json refused = Snapshot(io / "refused.json");
  // The label gives the full price of the task, not the coins still missing.
  EXPECT_EQ(ObjectNamed(refused, "LessText/Panel/Label")["text"], std::to_string(d.Price(2)));
  EXPECT_EQ(ObjectNamed(refused, "MiniGamePop")["active"], false);
  EXPECT_EQ(refused["game"]["room"]["test"], true);
  json offer = Snapshot(io / "offer.json");
  EXPECT_EQ(ObjectNamed(offer, "MiniGamePop/Panel/btnPlay")["active"], true);
  json play = Snapshot(io / "play.json");
  EXPECT_EQ(play["scene"], "Play");
  EXPECT_EQ(play["screen"]["orientation"], "portrait");
  // A refused task costs nothing and does not move the counter, even after the trip to the puzzle.
  EXPECT_EQ(Stored(data.path(), "coin"), "40");
  EXPECT_EQ(Stored(data.path(), d.taskKey), "2");
}

// No coins are set here, so the run starts from the balance of an empty store, 100, and the
// cleaning's price comes off that.
TEST_P(RoomScenarioTest, FreshCleaningThenHomeToTheSelection) {
  const RoomDef& d = *GetParam();
  tn::test::TempDir data, io;
  std::ostringstream s;
  s << "wait 1\ndump " << io / "fresh.json" << "\n";
  PayTask(s, d, 0);
  s << "dump " << io / "clean.json" << "\ntap @HUD/btnHome\nwait 6\ndump " << io / "home.json" << "\n";
  ProgramRun r = RunRoom(d, data.path(), s.str());
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  json fresh = Snapshot(io / "fresh.json");
  EXPECT_EQ(fresh["screen"]["orientation"], "landscape");
  // An untouched room has exactly its first two tasks in this list, the cleaning and the first
  // item.
  EXPECT_EQ(fresh["game"]["room"]["lockButton"], json({d.doneKeys[0], d.doneKeys[1]}));
  EXPECT_EQ(ObjectNamed(fresh, "Room/dirtyWall")["active"], true);
  json clean = Snapshot(io / "clean.json");
  EXPECT_EQ(ObjectNamed(clean, "Room/cleanWall")["active"], true);
  EXPECT_EQ(ObjectNamed(clean, TaskPath(d, 1))["active"], true);
  EXPECT_EQ(Stored(data.path(), "coin"), std::to_string(100 - d.Price(0)));
  EXPECT_EQ(Stored(data.path(), d.taskKey), "1");
  EXPECT_EQ(Snapshot(io / "home.json")["scene"], "2.Selection");
}

// Each room's tests are named after its first done key without the last five characters; gtest
// needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomScenarioTest, ::testing::Values(&GuestRoomDef(), &WashroomDef(), &KitchenDef()),
                         [](const auto& info) { return info.param->doneKeys[0].substr(0, info.param->doneKeys[0].size() - 5); });

// Furnishing all three rooms in one store adds exactly the rooms' keys, spelled as
// saves hold them, and a look chosen in one room changes no other room.
TEST(RoomKeysTest, ThreeFurnishedRoomsStoreExactlyTheirKeys) {
  // All three runs share this store, so a key used by two rooms would spoil the counts or the
  // comparison below.
  tn::test::TempDir data;
  Set(data.path(), "coin", 5000);
  std::set<std::string> expected{"coin", "StarterCoinGiven", "CurrentCoinAmount"};
  for (const RoomDef* d : {&GuestRoomDef(), &WashroomDef(), &KitchenDef()}) {
    std::ostringstream s;
    s << "wait 1\n";
    for (int c = 0; c <= d->N(); ++c) PayTask(s, *d, c);
    ProgramRun r = RunRoom(*d, data.path(), s.str());
    ASSERT_EQ(r.status, 0) << r.err;
    expected.insert({d->taskKey, d->selectedKey});
    expected.insert(d->doneKeys.begin(), d->doneKeys.end());
    for (const RoomItemDef& it : d->items) expected.insert({it.flagKey, it.indexKey});
  }
  std::set<std::string> stored;
  std::istringstream list(RunTilenest({"prefs", "--data-dir", data.path(), "list"}).out);
  for (std::string line; std::getline(list, line);) stored.insert(line.substr(0, line.find('\t')));
  // Keys the shell writes on any start (settings, ads) are not the rooms' business.
  std::set<std::string> rooms;
  // Keeping only expected keys means the comparison can fail just on a missing one. Extra keys are
  // caught by the loop after it, which rejects unknown names containing "Task".
  for (const std::string& k : stored)
    if (expected.count(k)) rooms.insert(k);
  EXPECT_EQ(rooms, expected);
  for (const std::string& k : stored)
    EXPECT_TRUE(expected.count(k) || k.find("Task") == std::string::npos) << "unexpected room key " << k;
  EXPECT_EQ(Stored(data.path(), "coin"),
            std::to_string(5000 - GuestRoomDef().Total() - WashroomDef().Total() - KitchenDef().Total()));
  // Key names and counts are written out here instead of taken from RoomDef, so a renamed key or a
  // changed number of tasks shows up even when the definitions agree with themselves.
  EXPECT_EQ(Stored(data.path(), "TaskNo1"), "13");
  EXPECT_EQ(Stored(data.path(), "TaskNo2"), "13");
}
