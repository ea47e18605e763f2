// The ways from the tile game to the rooms: the Menu's Rooms dot and one-time hand, and
// the win popup's "Decorate", which leads through the loading screen to the room whose
// next task the balance pays.
#include <gtest/gtest.h>

#include "Scenario.h"

using namespace scenario;

namespace {

void Set(const std::string& dir, const std::string& key, int v) {
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir, "set", key, "int", std::to_string(v)}).status, 0);
}

json RunGame(const std::string& dir, const std::vector<std::string>& args, const std::string& script, const std::string& dump) {
  tn::test::TempDir io;
  WriteFile(io / "s.txt", script + "dump " + dump + "\n");
  std::vector<std::string> all{"--headless", "--data-dir", dir, "--seed", "3", "--script", io / "s.txt"};
  all.insert(all.end(), args.begin(), args.end());
  ProgramRun r = RunTilenest(all);
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  return Snapshot(dump);
}

}  // namespace

// The dot follows the balance against the next task of each open room; the hand points
// on the first visit that can pay the cleaning, and never again.
TEST(DecorateScenarioTest, RoomsDotShowsWhatTheBalancePaysAndTheHandPointsOnce) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> prefs;
    bool shown;
    int room;
    bool pointing;
  } cases[] = {
      {"fresh: 100 coins pay the cleaning (20)", {{"coin", 100}}, true, 2, true},
      {"too poor for the cleaning", {{"coin", 10}}, false, -1, false},
      {"the hand has pointed before", {{"coin", 100}, {"RoomsHandShown", 1}}, true, 2, false},
      // The guest room is finished: its last key opens the washroom (cleaning 30).
      {"guest room done, washroom open", {{"coin", 30}, {"GuestTask0", 1}, {"GuestTask1", 1}, {"GuestTask2", 1},
       {"GuestTask3", 1}, {"GuestTask4", 1}, {"GuestTask5", 1}, {"GuestTask6", 1}, {"GuestTask7", 1},
       {"GuestTask8", 1}, {"GuestTask9", 1}, {"GuestTask10", 1}, {"GuestTask11", 1}}, true, 3, false},
      // Only the next task counts: 45 coins do not pay the guest room's floor (50).
      {"next task too dear", {{"coin", 45}, {"GuestTask0", 1}, {"GuestTask1", 1}}, false, -1, false},
  };
  for (const Case& c : cases) {
    tn::test::TempDir dir;
    const std::string data = dir / "data";
    for (const auto& [k, v] : c.prefs) Set(data, k, v);
    json snap = RunGame(data, {"--scene", "Menu"}, "wait 2\n", dir / "menu.json");
    ASSERT_TRUE(snap["game"].contains("roomsDot")) << c.what;
    EXPECT_EQ(snap["game"]["roomsDot"]["shown"], c.shown) << c.what;
    EXPECT_EQ(snap["game"]["roomsDot"]["room"], c.room) << c.what;
    EXPECT_EQ(snap["game"]["roomsDot"]["pointing"], c.pointing) << c.what;
    EXPECT_EQ(ObjectNamed(snap, "Canvas/Menu/btnMiniGame/Dot")["active"], c.shown) << c.what;
    if (!c.pointing) continue;
    EXPECT_EQ(Stored(data, "RoomsHandShown"), "1");
    json again = RunGame(data, {"--scene", "Menu"}, "wait 1\n", dir / "again.json");
    EXPECT_EQ(again["game"]["roomsDot"]["pointing"], false) << c.what;
  }
}

// A won level whose balance pays the cleaning offers "Decorate", which reaches the guest
// room through the loading screen with the cleaning in play; a balance that pays no next
// task offers no "Decorate".
TEST(DecorateScenarioTest, AWinThatPaysATaskLeadsThroughDecorateToThatRoom) {
  LevelAssets assets({{2, "; three free tiles of one picture\nitems 1\nfloor 0 offset 0 0 origin 1 0\n| # # # |\n"}});
  const std::string win = "wait 2.5\ntap 420 960\nwait 0.3\ntap 540 960\nwait 0.3\ntap 660 960\nwait 3.5\n";
  // With the cleaning and the wall done, the win's 30 coins do not pay the floor (50).
  for (bool offered : {false, true}) {
    tn::test::TempDir dir;
    const std::string data = dir / "data";
    // Level 2's "New booster!" popup has been seen: the taps go to the tiles.
    for (const char* k : {"tut_1", "tut_2", "tut_3", "tut_4", "new_booster_UNDO"}) Set(data, k, 1);
    Set(data, "CURR_LEVEL", 2);
    Set(data, "coin", offered ? 100 : 0);
    if (!offered)
      for (const char* k : {"GuestTask0", "GuestTask1"}) Set(data, k, 1);
    const std::string then = offered ? "tap @PopupCanvas/WinPopup2/btnDecorate\nwait 7\n" : "";
    json room = RunGame(data, {"--scene", "Play"}, win + "dump " + dir / "win.json\n" + then, dir / "room.json");
    json popup = Snapshot(dir / "win.json");
    ASSERT_EQ(popup["game"]["gameState"], "WIN") << offered;
    EXPECT_EQ(ObjectNamed(popup, "WinPopup2/btnDecorate")["active"], offered) << offered;
    if (!offered) continue;
    EXPECT_EQ(room["scene"], "3.Guest Room");
    EXPECT_EQ(room["game"]["room"]["taskNo"], 0);
    EXPECT_EQ(room["game"]["room"]["taskBar"], "0/11");
    EXPECT_EQ(room["game"]["room"]["pulsing"], 0) << "the cleaning's bubble calls";
    EXPECT_EQ(ObjectNamed(room, "Tasks/GuestTask0/FrontBtn")["active"], true);
  }
}
