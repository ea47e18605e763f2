// The room's rewards and the tile toy in the real program, driven by scripts.
#include <gtest/gtest.h>

#include "Scenario.h"

using namespace scenario;

namespace {

// The script file lives in a directory of its own until RunTilenest has waited for the program to
// end. The store belongs to the caller, so several calls can build on one another. The fixed seed
// makes random choices repeat between calls, which the toy test needs.
ProgramRun RunScene(const std::string& dir, const std::string& scene, const std::string& script) {
  tn::test::TempDir io;
  const std::string file = io / "script.txt";
  WriteFile(file, script);
  return RunTilenest({"--headless", "--data-dir", dir, "--scene", scene, "--seed", "3", "--script", file});
}

}  // namespace

TEST(RoomRewardsScenario, AVideoRewardAndACoinPayTheBonusBalanceOnly) {
  tn::test::TempDir data, io;
  const std::string mid = io / "mid.json", end = io / "end.json";
  ProgramRun r = RunScene(data.path(), "3.Guest Room",
                     "wait 1\ntap @Tasks/GuestTask0/FrontBtn\nwait 0.5\n"
                     "tap @HUD/btnVideo\nwait 0.3\ntap @VideoAdPopUp/Panel/btnYes\nwait 0.3\n"
                     // Dragging the broom onto its spot while the coins fly does nothing.
                     "drag @Tasks/GuestTask0/DragPopUp/0 @Tasks/GuestTask0/DragPopUp/Target 0.3\n"
                     "wait 2\ndump " + mid + "\nwait 1.5\n"
                     "tap @Coins/Coin0\nwait 1.6\ndump " + end + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  json m = Snapshot(mid);
  // The first dump comes after the attempted drag and the game is still paused; by the second dump
  // the pause must be over and the home button back.
  EXPECT_EQ(m["game"]["room"]["gamePaused"], true);
  EXPECT_EQ(ObjectNamed(m, "HUD/RoomCoin/AmountText")["text"], "+ 25");
  EXPECT_EQ(ObjectNamed(m, "HUD/btnHome")["active"], false);
  json e = Snapshot(end);
  EXPECT_EQ(e["game"]["room"]["gamePaused"], false);
  // The same 80 must appear in the game state, on the label and in the store, so a reward that is
  // only shown or only saved fails.
  EXPECT_EQ(e["game"]["room"]["roomCoin"], 80);
  EXPECT_EQ(ObjectNamed(e, "HUD/RoomCoin/coinText")["text"], "80");
  EXPECT_EQ(ObjectNamed(e, "Coins/Coin0")["active"], false);
  EXPECT_EQ(ObjectNamed(e, "HUD/btnHome")["active"], true);
  EXPECT_EQ(Stored(data.path(), "CurrentCoinAmount"), "80");
  EXPECT_EQ(Stored(data.path(), "StarterCoinGiven"), "1");
  // This is a separate balance, and the room's rewards must not reach it.
  EXPECT_EQ(e["game"]["currCoin"], 100);
  EXPECT_EQ(Stored(data.path(), "TaskNo"), "");
}

TEST(RoomRewardsScenario, TheToyHidesAMatchedTriple) {
  tn::test::TempDir data, io;
  const std::string before = io / "before.json", after = io / "after.json";
  // The first run only looks at the board; the tiles to tap are chosen from its dump and played in
  // a second run.
  ProgramRun r = RunScene(data.path(), "TileToy", "wait 0.2\ndump " + before + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  json types = Snapshot(before)["game"]["toy"]["types"];
  // Checked before the loop below, which indexes tiles 0 to 35.
  ASSERT_EQ(types.size(), 36u);
  // Three tiles of the first tile's picture (the same seed deals the same board).
  std::string taps;
  int found = 0;
  // Tile 0 matches itself, so it is part of the triple. With types 5, 2, 5, 1, 5 the taps go to
  // tiles 0, 2 and 4, and the loop stops at the third.
  for (int k = 0; k < 36 && found < 3; ++k)
    if (types[k] == types[0]) taps += "tap @AdMode/Tile" + std::to_string(k) + "\n", ++found;
  ASSERT_EQ(found, 3) << "the seeded board has fewer than three of its first picture";
  r = RunScene(data.path(), "TileToy", "wait 0.2\n" + taps + "dump " + after + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  json toy = Snapshot(after)["game"]["toy"];
  int hidden = 0;
  // Each true adds 1, so a sum of 3 means that the tapped tiles hid and no others went with them.
  for (const json& h : toy["hidden"]) hidden += h.get<bool>();
  EXPECT_EQ(hidden, 3);
  EXPECT_EQ(toy["hidden"][0], true);
  // No tile may stay selected once the triple is matched.
  EXPECT_EQ(toy["selected"], 0);
}
