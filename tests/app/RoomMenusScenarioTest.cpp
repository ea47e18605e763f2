// The way into the room makeover and back, driven through the program's script input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Program.h"
#include "Scenario.h"

namespace {

using nlohmann::json;
using namespace scenario;

TEST(RoomMenusScenarioTest, MenuLeadsThroughTheLandscapeLoadingScreenToTheSelectionAndHomeBack) {
  tn::test::TempDir dir;
  // A returning player, so the game boots into the menu.
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir / "data", "set", "CURR_LEVEL", "int", "3"}).status, 0);
  // The dumps depend on the waits: the first comes 2.2 s after the tap, while the loading screen
  // must still stand, the second 4 s later, when the selection must be up. Changing a wait can
  // catch the wrong scene.
  WriteFile(dir / "s.txt", "wait 5.5\ntap @Canvas/Menu/btnMiniGame\nwait 2.2\ndump " + dir / "loading.json" +
                               "\nwait 4\ndump " + dir / "selection.json" + "\ntap @HUD/btnHome\nwait 6.5\ndump " +
                               dir / "menu.json\n");
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir / "data", "--script", dir / "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  json loading = Snapshot(dir / "loading.json");
  EXPECT_EQ(loading["scene"], "LoadingScene");
  EXPECT_EQ(loading["screen"], (json{{"width", 1920}, {"height", 1080}, {"orientation", "landscape"}}));
  json sel = Snapshot(dir / "selection.json");
  // An assertion, because the checks that follow read the selection's own objects and mean nothing
  // in another scene.
  ASSERT_EQ(sel["scene"], "2.Selection");
  EXPECT_EQ(sel["screen"]["orientation"], "landscape");
  EXPECT_EQ(sel["game"]["cursorVisible"], false);
  for (const char* name : {"Rooms/Guest", "Rooms/Washroom", "Rooms/Kitchen", "HUD/btnSetting"})
    EXPECT_FALSE(ObjectNamed(sel, name, true).is_null()) << name;
  json menu = Snapshot(dir / "menu.json");
  EXPECT_EQ(menu["scene"], "Menu");
  // Going home must undo both changes the selection brought: the landscape screen and the hidden
  // cursor.
  EXPECT_EQ(menu["screen"]["orientation"], "portrait");
  EXPECT_EQ(menu["game"]["cursorVisible"], true);
}

// Two runs share one data directory: the first flips two switches and closes the panel, the second
// is a new process that can know of them only from the store.
TEST(RoomMenusScenarioTest, SwitchesSurviveARestartAndYesOnTheQuitPopUpEndsTheProgram) {
  tn::test::TempDir dir;
  const std::string panel = "@PopupCanvas/SettingPopUp/Panel/";
  WriteFile(dir / "a.txt", "wait 1.5\ntap @HUD/btnSetting\nwait 0.4\ntap " + panel + "Music\nwait 0.3\ntap " + panel +
                               "Vibration\nwait 0.3\ndump " + dir / "open.json\ntap " + panel +
                               "Close\nwait 0.3\ndump " + dir / "closed.json\n");
  ProgramRun a = RunTilenest({"--headless", "--data-dir", dir / "data", "--scene", "2.Selection", "--script", dir / "a.txt"});
  ASSERT_EQ(a.status, 0) << a.err;
  json open = Snapshot(dir / "open.json");
  // The game's time stands still here, yet the script's waits still run out, or the later taps and
  // dumps would never come.
  EXPECT_EQ(open["game"]["timeScale"], 0);
  EXPECT_TRUE(ObjectNamed(open, "HUD/btnHome", true).is_null());
  EXPECT_EQ(Snapshot(dir / "closed.json")["game"]["timeScale"], 1);
  // Both switches are now off but are stored with opposite numbers, 1 for music and 0 for
  // vibration. The second run confirms this by showing the _off icon for each.
  EXPECT_EQ(Stored(dir / "data", "MusicSpriteIndex"), "1");
  EXPECT_EQ(Stored(dir / "data", "VibrationSpriteIndex"), "0");

  // The last dump comes after Yes on purpose: it is reached only if the program keeps running, so
  // its file must not exist afterwards.
  WriteFile(dir / "b.txt", "wait 1.5\ntap @HUD/btnSetting\nwait 0.4\ndump " + dir / "again.json" +
                               "\ntap " + panel + "Close\nwait 0.3\nkey escape\nkey escape\nwait 0.3\ntap "
                               "@PopupCanvas/ExitPopUp/ExitPopBg/Yes\nwait 1\ndump " + dir / "after.json\n");
  ProgramRun b = RunTilenest({"--headless", "--data-dir", dir / "data", "--scene", "2.Selection", "--script", dir / "b.txt"});
  EXPECT_EQ(b.status, 0) << b.err;
  ExpectClean(b);
  EXPECT_TRUE(Snapshot(dir / "after.json").is_null()) << "the program ended at Yes";
  json again = Snapshot(dir / "again.json");
  EXPECT_EQ(ObjectNamed(again, "SettingPopUp/Panel/Music/Icon")["sprite"], "Sprite/ui/music_off");
  EXPECT_EQ(ObjectNamed(again, "SettingPopUp/Panel/Vibration/Icon")["sprite"], "Sprite/room/ui/vibration_off");
  // Sound was never tapped, so flipping the other two must leave it on.
  EXPECT_EQ(ObjectNamed(again, "SettingPopUp/Panel/Sound/Icon")["sprite"], "Sprite/ui/sound_on");
}

TEST(RoomMenusScenarioTest, ARoomCardOpensItsRoomThroughTheLoadingScreen) {
  tn::test::TempDir dir;
  WriteFile(dir / "s.txt", "wait 1.5\ntap @Rooms/Guest\nwait 6.5\ndump " + dir / "s.json\n");
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir / "data", "--scene", "2.Selection", "--script", dir / "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  // Two endings pass: the room itself, or the loading screen together with a message on stderr
  // that names the scene. Either way the screen must be landscape.
  json s = Snapshot(dir / "s.json");
  // A room that is not built into the program leaves the loading screen standing.
  if (s["scene"] == "LoadingScene")
    EXPECT_NE(r.err.find("3.Guest Room"), std::string::npos) << r.err;
  else
    EXPECT_EQ(s["scene"], "3.Guest Room");
  EXPECT_EQ(s["screen"]["orientation"], "landscape");
}

TEST(RoomMenusScenarioTest, ARoomsSettingsPanelPausesAndItsHomeLeadsToTheSelection) {
  tn::test::TempDir dir;
  // Home is tapped while the panel still holds the game paused, so this also covers leaving a room
  // without closing the panel first.
  WriteFile(dir / "s.txt", "wait 1.5\ntap @HUD/btnSetting\nwait 0.5\ndump " + dir / "open.json\n" +
                               "tap @PopupCanvas/SettingPopUp/Panel/Home\nwait 6.5\ndump " + dir / "s.json\n");
  ProgramRun r =
      RunTilenest({"--headless", "--data-dir", dir / "data", "--scene", "3.Guest Room", "--script", dir / "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  json open = Snapshot(dir / "open.json");
  EXPECT_EQ(open["game"]["timeScale"], 0.0);
  EXPECT_TRUE(ObjectNamed(open, "HUD/btnHome", true).is_null()) << "the room's buttons hide while the panel is open";
  json s = Snapshot(dir / "s.json");
  EXPECT_EQ(s["scene"], "2.Selection");
  // The pause must not follow the player out of the room: the scale was 0 in the first dump and
  // has to be 1 again here.
  EXPECT_EQ(s["game"]["timeScale"], 1.0);
}

TEST(RoomMenusScenarioTest, AHandEditedCameraSizeIsComputedAgain) {
  // Besides negative, zero, non-numeric and extreme values, 0.49 and 50.5 must be refused too, so
  // a check for a positive, finite number alone would not pass.
  for (const std::vector<std::string>& value : {std::vector<std::string>{"float", "-3"}, {"float", "0"}, {"string", "NaN"},
                                                {"float", "1e-30"}, {"float", "1e30"}, {"float", "0.49"}, {"float", "50.5"}}) {
    // All values go through the same lines, so the trace tells which one failed.
    SCOPED_TRACE(value[1]);
    // A fresh store for each value; otherwise the size written back by one round would still be
    // there for the next.
    tn::test::TempDir dir;
    ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir / "data", "set", "CameraSize", value[0], value[1]}).status, 0);
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir / "data", "--scene", "2.Selection", "--seconds", "0.5",
                                "--dump", dir / "s.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectClean(r);
    EXPECT_EQ(Snapshot(dir / "s.json")["scene"], "2.Selection");
    EXPECT_EQ(Stored(dir / "data", "CameraSize"), "5.4") << "the computed size replaces it";
    // For a float the program must also name the key on stderr. The string case is checked only
    // for being replaced.
    if (value[0] == "float") {
      EXPECT_NE(r.err.find("\"CameraSize\""), std::string::npos) << "said: " << r.err;
    }
  }
}

}  // namespace
