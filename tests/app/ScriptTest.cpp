/*
 * Drives the tilenest program headless with small script files and checks how a script steers a
 * run. A test writes its script into a temporary data folder, launches the program on it, then
 * judges the run by its exit status, its output or the files it wrote, such as JSON dumps and
 * screenshots. A script that is malformed or names a missing object must end with status 2 and a
 * message giving the script's path and line number. Tests that need a certain level store it with
 * a `prefs` run first, in the folder the game run then uses.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Program.h"
#include "Scenario.h"

namespace {

// Returns a null value when no object has the path. Indexing that temporary with a key gives null
// again, so a missing object fails the caller's comparison instead of throwing.
nlohmann::json ObjectAt(const nlohmann::json& snap, const std::string& path) {
  for (const auto& o : snap["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

TEST(ScriptTest, MalformedLineFailsWithStatusTwoNamingTheLine) {
  tn::test::TempDir dir;
  const char* bad[] = {"jump 1 2", "tap 10", "tap a b", "wait -1", "frames 1.5", "key space", "dump", "press 1 2 3",
                       "autoplay 1"};
  for (const char* line : bad) {
    std::string script = dir / "script.txt";
    // The comment and the blank line count too, so the bad line is number 3.
    WriteFile(script, std::string("# a demo\n\n") + line + "\nwait 1\n");
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--script", script});
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find(script + ":3: "), std::string::npos) << line << ": " << r.err;
  }
}

TEST(ScriptTest, TapsReachTheButtonThroughTheInputPath) {
  tn::test::TempDir dir;
  std::string script = dir / "taps.txt";
  // Two of these gestures count as clicks: the first tap and the last. The tile tap misses the
  // button, and the press is released away from it, hence "Taps: 2" below. The dump path holds an
  // unquoted space, so it must be read to the end of its line.
  WriteFile(script,
            "wait 0.5            # let the scene start\n"
            "tap 540 1660        # the button\n"
            "tap 540 1200        # a tile, not the button\n"
            "press 540 1660\n"
            "move 900 300        # slide off before letting go: no click\n"
            "release 900 300\n"
            "tap 540 1660\n"
            "key escape\n"
            "dump " + dir / "mid point.json" + "\n"
            "frames 3\n");
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--script", script, "--dump", dir / "end.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json mid = nlohmann::json::parse(ReadFile(dir / "mid point.json"));
  EXPECT_EQ(ObjectAt(mid, "Canvas/TapButton/Label")["text"], "Taps: 2");
  nlohmann::json end = nlohmann::json::parse(ReadFile(dir / "end.json"));
  EXPECT_EQ(ObjectAt(end, "Canvas/TapButton")["interactable"], true);
}

TEST(ScriptTest, ASeedRepeatsARunPixelForPixel) {
  tn::test::TempDir dir;
  std::string script = dir / "burst.txt";
  WriteFile(script, "frames 5\ntap 540 1660\nframes 12\n");  // the tap bursts random particles
  auto shot = [&](const std::string& seed, const std::string& name) {
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--seed", seed,
                                "--script", script, "--screenshot", dir / name});
    // EXPECT, since gtest's ASSERT macros return void and cannot be used in a lambda that returns
    // a string.
    EXPECT_EQ(r.status, 0) << r.err;
    return ReadFile(dir / name);
  };
  std::string a = shot("7", "a.png"), b = shot("7", "b.png"), c = shot("8", "c.png");
  // Two empty screenshots would compare equal as well, so rule that out first.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // Another seed must change the picture; otherwise the match above could come from a scene
  // without randomness.
  EXPECT_NE(a, c);
}

// Objects named by path: the token rules, read back from the "no object" message that
// quotes the path as it was understood, and the errors of malformed targets.
TEST(ScriptTest, ObjectPathsKeepTheirSpacesAndAMissingOneStopsTheRunWithStatusTwo) {
  tn::test::TempDir dir;
  struct Case {
    const char* line;
    const char* path;  // as quoted in the message
  };
  // An unquoted path keeps its inner spaces, loses trailing ones, and ends at the next @ or at the
  // closing numbers. Quotes keep #, @ and trailing spaces. When both ends of a drag are missing,
  // the first is named: "A b", not "C d".
  const Case cases[] = {
      {"tap @Canvas/No  Such  Thing  ", "Canvas/No  Such  Thing"},
      {"press @\"Odd # name \"  # a comment", "Odd # name "},
      {"move @Canvas/TapButton/Label/Gone", "Canvas/TapButton/Label/Gone"},
      {"drag @From Here 10 20 1", "From Here"},
      {"drag @A b @C d 0.5", "A b"},
      {"drag @\"X @Y\" @Z 1", "X @Y"},
      {"drag 10 20 @Far Away 1", "Far Away"},
      {"drag @Canvas/TapButton @Not There 0.2", "Not There"},
      {"release @Main Camera", "Main Camera"},  // there, but it has no screen point
  };
  for (const Case& c : cases) {
    std::string script = dir / "script.txt";
    WriteFile(script, std::string("frames 2\n") + c.line + "\nframes 1000\n");
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--script", script,
                                "--frames", "100"});
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_NE(r.err.find(script + ":2: no object '" + c.path + "'"), std::string::npos) << c.line << ": " << r.err;
  }
  // Empty paths, an unclosed quote, text after the closing quote, and drags with missing,
  // non-numeric or negative numbers.
  const char* bad[] = {"tap @", "tap @\"\"", "press @\"unclosed", "tap @\"A\" b", "drag 1 2 3",
                       "drag @A 1 2 x", "drag @A 1", "drag 1 2 3 4 -1"};
  for (const char* line : bad) {
    std::string script = dir / "bad.txt";
    WriteFile(script, std::string("\n") + line + "\n");
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--script", script});
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find(script + ":2: "), std::string::npos) << line << ": " << r.err;
    // The target must be rejected for its form, not looked up and reported as missing.
    EXPECT_EQ(r.err.find("no object"), std::string::npos) << line << ": " << r.err;
  }
}

// On the Play board: a tap by path picks the tile; a drag off a tile leaves it on the
// board, unpicked.
TEST(ScriptTest, TapsAndDragsByPathOnTheBoard) {
  scenario::LevelAssets assets({{6, "items 1 2\nfloor 0 offset 0 0 origin 2 0\n| # # # # # # |\n"}});
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "CURR_LEVEL", "int", "6"}).status, 0);
  const std::string tile = "@Level6/Board/Floor0/";
  std::string script = dir / "s.txt";
  // `/` binds tighter than `+`, so the newline inside each file name joins the path first and then
  // ends the dump command.
  WriteFile(script, "wait 2.5\ndump " + dir / "start.json\n" +
                    "tap " + tile + "0\nwait 1\ndump " + dir / "tap.json\n" +
                    "drag " + tile + "1 900 1700 0.4\nwait 1\ndump " + dir / "off.json\n");
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Play", "--script", script});
  ASSERT_EQ(r.status, 0) << r.err;
  scenario::ExpectClean(r);
  // Finds a tile by its screen point, the value that the object list and the game's tile list
  // share. Null means no tile is at that point.
  auto stateAt = [](const nlohmann::json& snap, const nlohmann::json& screen) {
    for (const auto& t : snap["game"]["tiles"])
      if (t["screen"] == screen) return t["state"];
    return nlohmann::json();
  };
  nlohmann::json start = scenario::Snapshot(dir / "start.json");
  // Both points come from the dump made before any gesture, so the later dumps are compared with
  // the starting places.
  nlohmann::json first = ObjectAt(start, "Level6/Board/Floor0/0")["screen"];
  nlohmann::json second = ObjectAt(start, "Level6/Board/Floor0/1")["screen"];
  ASSERT_EQ(stateAt(start, second), "FLOOR");
  nlohmann::json tapped = scenario::Snapshot(dir / "tap.json");
  EXPECT_EQ(tapped["game"]["slots"].size(), 1u);
  EXPECT_TRUE(stateAt(tapped, first).is_null());  // it left the board
  nlohmann::json off = scenario::Snapshot(dir / "off.json");
  // Still the one tile from the tap; a drag taken for a click would have made it two.
  EXPECT_EQ(off["game"]["slots"].size(), 1u);
  EXPECT_EQ(stateAt(off, second), "FLOOR");
}

// `autoplay` plays the level to its verdict and the script goes on after it: the run
// does not end with the level.
TEST(ScriptTest, AutoplayPlaysTheLevelThenTheScriptGoesOn) {
  scenario::LevelAssets assets({{6, "items 1 2\nfloor 0 offset 0 0 origin 2 0\n| # # # # # # |\n"}});
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "CURR_LEVEL", "int", "6"}).status, 0);
  std::string script = dir / "s.txt";
  WriteFile(script, "wait 1\nautoplay\nwait 1\ndump " + dir / "after.json\n");
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Play", "--script", script});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"result\": \"win\""), std::string::npos) << r.out;
  nlohmann::json after = scenario::Snapshot(dir / "after.json");
  // The dump comes after `autoplay` in the script, so finding the popup in it shows that the later
  // commands ran.
  EXPECT_EQ(ObjectAt(after, "PopupCanvas/WinPopup2")["active"], true);
}

}  // namespace
