// Whole-game scenarios: the built program runs headless against a temporary data
// folder, is driven by scripts of real taps, and is judged by its snapshots, its
// preference store and its messages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Program.h"
#include "Scenario.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace scenario;

ProgramRun Prefs(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> all{"prefs", "--data-dir", dir};
  all.insert(all.end(), args.begin(), args.end());
  return RunTilenest(all);
}

json ObjectAt(const json& snap, const std::string& path) {
  for (const auto& o : snap["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

std::string Tap(const json& tile) {
  return "tap " + std::to_string(tile["screen"][0].get<int>()) + " " + std::to_string(tile["screen"][1].get<int>()) + "\n";
}

// A fresh player boots through the first scene and the boot loader into level 1, is
// held to the three marked tiles of the tutorial, clears the board by tapping, and
// finds the level raised on the next start.
TEST(ScenarioTest, FreshPlayerBootsIntoTheTutorialWinsLevelOneAndKeepsTheProgress) {
  tn::test::TempDir dir;
  const std::string seed = "7";
  // First run: the boot scenes, then the board once play has started.
  WriteFile(dir / "look.txt", "frames 1\ndump " + dir / "boot0.json" + "\nwait 0.5\ndump " + dir / "boot1.json" +
                                  "\nwait 4\ndump " + dir / "board.json\n");
  ProgramRun look = RunTilenest({"--headless", "--data-dir", dir / "data", "--seed", seed, "--script", dir / "look.txt"});
  ASSERT_EQ(look.status, 0) << look.err;
  ExpectClean(look);
  EXPECT_EQ(Snapshot(dir / "boot0.json")["scene"], "Preload");
  EXPECT_EQ(Snapshot(dir / "boot1.json")["scene"], "LoadScene");
  json board = Snapshot(dir / "board.json");
  ASSERT_EQ(board["scene"], "Play");
  ASSERT_EQ(board["game"]["gameState"], "PLAYING");
  EXPECT_EQ(ObjectNamed(board, "txtLevel")["text"], "Level: 1");
  EXPECT_EQ(ObjectAt(board, "Canvas/tut1Obj")["active"], true);

  std::vector<json> tutorial;
  std::map<int, std::vector<json>> lower;  // floor 0 by type
  json blocked;                            // a free tile that is not a tutorial tile
  for (const auto& t : board["game"]["tiles"]) {
    if (t["floor"] == 1)
      tutorial.push_back(t);
    else
      lower[t["type"].get<int>()].push_back(t);
    if (t["floor"] == 0 && t["free"] == true && blocked.is_null()) blocked = t;
  }
  ASSERT_EQ(tutorial.size(), 3u);
  ASSERT_FALSE(blocked.is_null());
  for (const auto& t : tutorial) EXPECT_EQ(t["type"], tutorial[0]["type"]);
  // The hand points at the first marked tile (100 logical pixels a world unit).
  json hand = ObjectNamed(board, "HandGuide");
  ASSERT_FALSE(hand.is_null());
  EXPECT_NEAR(540 + 100 * hand["pos"][0].get<double>(), tutorial[0]["screen"][0].get<double>(), 2);
  EXPECT_NEAR(960 - 100 * hand["pos"][1].get<double>(), tutorial[0]["screen"][1].get<double>(), 2);

  // Second run, the same deal: a tap beside the tutorial, the tutorial, then the rest by type.
  std::string play = "wait 4.5\n" + Tap(blocked) + "wait 0.5\ndump " + dir / "held.json\n";
  for (const auto& t : tutorial) play += Tap(t) + "wait 0.4\n";
  play += "wait 1\ndump " + dir / "taught.json\n";
  for (const auto& [type, tiles] : lower) {
    for (const auto& t : tiles) play += Tap(t) + "wait 0.25\n";
    play += "wait 0.6\n";
  }
  play += "wait 1.5\ndump " + dir / "won.json\n";
  WriteFile(dir / "play.txt", play);
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir / "data", "--seed", seed, "--script", dir / "play.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  json held = Snapshot(dir / "held.json");
  EXPECT_EQ(held["game"]["slots"], json::array());
  EXPECT_EQ(held["game"]["tiles"].size(), 12u);
  json taught = Snapshot(dir / "taught.json");
  EXPECT_EQ(ObjectAt(taught, "Canvas/tut1Obj")["active"], false);
  EXPECT_TRUE(ObjectNamed(taught, "HandGuide").is_null());
  EXPECT_EQ(taught["game"]["tiles"].size(), 9u);
  EXPECT_EQ(taught["game"]["slots"], json::array());
  EXPECT_EQ(ObjectNamed(taught, "SlotBG")["layer"], "Default");
  json won = Snapshot(dir / "won.json");
  EXPECT_EQ(won["game"]["gameState"], "WIN");
  EXPECT_EQ(won["game"]["tiles"], json::array());
  EXPECT_EQ(Stored(dir / "data", "tut_1"), "1");
  EXPECT_EQ(Stored(dir / "data", "CURR_LEVEL"), "2");

  // Third run: a returning player goes to the menu; nothing stored is lost.
  ProgramRun again = RunTilenest({"--headless", "--data-dir", dir / "data", "--seconds", "3", "--dump", dir / "again.json"});
  ASSERT_EQ(again.status, 0) << again.err;
  json snap = Snapshot(dir / "again.json");
  EXPECT_EQ(snap["scene"], "Menu");
  EXPECT_EQ(snap["game"]["currLevel"], 2);
  // The win's coins were credited on top of the 100 a new player starts with.
  EXPECT_EQ(snap["game"]["currCoin"], std::stoi(Stored(dir / "data", "coin")));
  EXPECT_GT(snap["game"]["currCoin"], 100);
  EXPECT_EQ(Stored(dir / "data", "CURR_LEVEL"), "2");
}

// A flat level of seven types, every tile free: seven different tiles fill the bar, an
// eighth is refused, and the level is lost a second after the last landing; an undo
// inside that second keeps it alive, and undos take tiles back newest first.
TEST(ScenarioTest, AFullBarLosesUnlessAnUndoComesWithinTheSecond) {
  LevelAssets assets({{2, "; every tile free\nitems 1 2 3 4 5 6 7\nfloor 0 offset 0 0 origin 3 1\n"
                          "| # # # # # # # |\n| # # # # # # # |\n| # # # # # # # |\n"}});
  tn::test::TempDir dir;
  const std::string data = dir / "data";
  ASSERT_EQ(Prefs(data, {"set", "CURR_LEVEL", "int", "2"}).status, 0);
  ASSERT_EQ(Prefs(data, {"set", "new_booster_UNDO", "int", "1"}).status, 0);  // introduced before
  auto run = [&](const std::string& script) {
    WriteFile(dir / "s.txt", script);
    ProgramRun r = RunTilenest({"--headless", "--data-dir", data, "--seed", "5", "--scene", "Play", "--script", dir / "s.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    ExpectClean(r);
    return r;
  };
  run("wait 2.5\ndump " + dir / "board.json\n");
  json board = Snapshot(dir / "board.json");
  ASSERT_EQ(board["game"]["gameState"], "PLAYING");
  ASSERT_EQ(board["game"]["tiles"].size(), 21u);
  std::vector<json> seven, rest;
  std::set<int> seen;
  for (const auto& t : board["game"]["tiles"]) {
    ASSERT_EQ(t["free"], true);
    (seen.insert(t["type"].get<int>()).second ? seven : rest).push_back(t);
  }
  ASSERT_EQ(seven.size(), 7u);
  std::string fill = "wait 2.5\n";
  for (const auto& t : seven) fill += Tap(t);
  json undo = ObjectNamed(board, "btnUndo");

  run(fill + "wait 0.2\n" + Tap(rest[0]) + "wait 0.4\ndump " + dir / "full.json\nwait 1.2\ndump " + dir / "lost.json\n");
  json full = Snapshot(dir / "full.json");
  EXPECT_EQ(full["game"]["gameState"], "PLAYING");
  EXPECT_EQ(full["game"]["slots"].size(), 7u);
  EXPECT_EQ(full["game"]["tiles"].size(), 14u);  // the eighth tap took nothing
  EXPECT_EQ(Snapshot(dir / "lost.json")["game"]["gameState"], "LOSE");

  ASSERT_EQ(Prefs(data, {"delete", "UNDO"}).status, 0);
  run(fill + "wait 0.5\n" + Tap(undo) + "wait 1.5\ndump " + dir / "saved.json\n" + Tap(undo) + "wait 0.6\n" + Tap(undo) +
      "wait 0.6\ndump " + dir / "undone.json\n");
  json saved = Snapshot(dir / "saved.json");
  EXPECT_EQ(saved["game"]["gameState"], "PLAYING");
  json expected = json::array();
  for (size_t i = 0; i < 6; ++i) expected.push_back(seven[i]["type"]);
  EXPECT_EQ(saved["game"]["slots"], expected);
  bool back = false;  // the last tile picked rests in its cell again
  for (const auto& t : saved["game"]["tiles"])
    back = back || (t["screen"] == seven[6]["screen"] && t["state"] == "FLOOR" && t["free"] == true);
  EXPECT_TRUE(back);
  json undone = Snapshot(dir / "undone.json");
  expected.erase(expected.begin() + 4, expected.end());
  EXPECT_EQ(undone["game"]["slots"], expected);
  EXPECT_EQ(undone["game"]["gameState"], "PLAYING");
  EXPECT_EQ(Stored(data, "UNDO"), "0");
  EXPECT_EQ(ObjectNamed(undone, "btnUndo/Badge/Add")["active"], true);
}

// Tutorials 3 and 4 hold the board until their booster is pressed: suggest moves a triple
// into the bar, shuffle deals new pictures on the same cells; each stores its tutorial as
// done and spends one booster. With no suggest left the press opens the buy path and the
// tutorial stays.
TEST(ScenarioTest, BoosterTutorialsEndWhenTheirButtonIsPressed) {
  struct Case {
    int level;
    const char *button, *overlay, *key, *flag;
    int countBefore;
  } cases[] = {{3, "btnSuggest", "tut3Obj", "SUGGEST", "tut_3", 4},
               {4, "btnShuffle", "tut4Obj", "SHUFFLE", "tut_4", 4},
               {3, "btnSuggest", "tut3Obj", "SUGGEST", "tut_3", 0}};
  for (const Case& c : cases) {
    tn::test::TempDir dir;
    const std::string data = dir / "data";
    ASSERT_EQ(Prefs(data, {"set", "CURR_LEVEL", "int", std::to_string(c.level)}).status, 0);
    ASSERT_EQ(Prefs(data, {"set", c.key, "int", std::to_string(c.countBefore)}).status, 0);
    ASSERT_EQ(Prefs(data, {"set", std::string("new_booster_") + c.key, "int", "1"}).status, 0);  // introduced before
    WriteFile(dir / "s.txt", "wait 3\ndump " + dir / "before.json\n" + "tap " + std::to_string(c.level == 3 ? 540 : 840) +
                                 " 1730\nwait 2\ndump " + dir / "after.json\n");
    ProgramRun r = RunTilenest({"--headless", "--data-dir", data, "--seed", "3", "--scene", "Play", "--script", dir / "s.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectClean(r);
    json before = Snapshot(dir / "before.json"), after = Snapshot(dir / "after.json");
    const std::string at = std::string(c.key) + " " + std::to_string(c.countBefore);
    ASSERT_EQ(before["game"]["gameState"], "PLAYING") << at;
    EXPECT_EQ(ObjectNamed(before, c.overlay)["active"], true) << at;
    EXPECT_EQ(ObjectNamed(before, c.button)["screen"][0], c.level == 3 ? 540 : 840) << at;
    if (c.countBefore == 0) {
      EXPECT_EQ(ObjectNamed(after, c.overlay)["active"], true) << at;
      EXPECT_EQ(after["game"]["gameState"], "SHOP") << at;
      EXPECT_EQ(after["game"]["tiles"], before["game"]["tiles"]) << at;
      EXPECT_EQ(Stored(data, c.key), "0") << at;
      EXPECT_EQ(Stored(data, c.flag), "") << at;
      continue;
    }
    EXPECT_EQ(ObjectNamed(after, c.overlay)["active"], false) << at;
    EXPECT_EQ(after["game"]["gameState"], "PLAYING") << at;
    EXPECT_EQ(Stored(data, c.flag), "1") << at;
    EXPECT_EQ(Stored(data, c.key), std::to_string(c.countBefore - 1)) << at;
    const auto& was = before["game"]["tiles"];
    const auto& now = after["game"]["tiles"];
    if (c.level == 3) {  // a triple flew in and vanished
      EXPECT_EQ(now.size() + 3, was.size()) << at;
      EXPECT_EQ(after["game"]["slots"], json::array()) << at;
      continue;
    }
    ASSERT_EQ(now.size(), was.size());
    std::multiset<int> typesWas, typesNow;
    for (size_t i = 0; i < was.size(); ++i) {
      EXPECT_EQ(now[i]["cell"], was[i]["cell"]);
      EXPECT_EQ(now[i]["floor"], was[i]["floor"]);
      EXPECT_EQ(now[i]["free"], was[i]["free"]);
      typesWas.insert(was[i]["type"].get<int>());
      typesNow.insert(now[i]["type"].get<int>());
    }
    EXPECT_EQ(typesNow, typesWas);
  }
}

// Bad data never crashes the game: a store that is not a database is kept aside and the
// game starts from defaults; a broken or missing level file is named with its line and
// the level stays unstarted.
TEST(ScenarioTest, ACorruptStoreIsKeptAsideAndTheGameStartsFresh) {
  tn::test::TempDir dir;
  const std::string data = dir / "data";
  ASSERT_EQ(Prefs(data, {"set", "coin", "int", "777"}).status, 0);
  for (const char* log : {"-wal", "-shm"}) fs::remove(data + "/prefs.sqlite" + log);
  const std::string garbage = "this is not a preference store\n";
  WriteFile(data + "/prefs.sqlite", garbage);
  ProgramRun r = RunTilenest({"--headless", "--data-dir", data, "--seconds", "4", "--dump", dir / "snap.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  EXPECT_NE(r.err.find("could not be read"), std::string::npos) << r.err;
  json snap = Snapshot(dir / "snap.json");
  EXPECT_EQ(snap["scene"], "Play");
  EXPECT_EQ(snap["game"]["currCoin"], 100);
  EXPECT_EQ(snap["game"]["currLevel"], 1);
  int kept = 0;
  for (const auto& e : fs::directory_iterator(data)) {
    const std::string name = e.path().filename();
    if (name.rfind("prefs.sqlite.", 0) != 0 || name.find("-wal") != std::string::npos) continue;
    ++kept;
    EXPECT_EQ(ReadFile(e.path()), garbage);
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;  // the message names where it went
  }
  EXPECT_EQ(kept, 1);
  // The fresh store works: a second start keeps what the first wrote.
  ASSERT_EQ(Prefs(data, {"set", "coin", "int", "250"}).status, 0);
  ProgramRun again = RunTilenest({"--headless", "--data-dir", data, "--seconds", "1", "--dump", dir / "again.json"});
  EXPECT_EQ(again.err.find("could not be read"), std::string::npos) << again.err;
  EXPECT_EQ(Snapshot(dir / "again.json")["game"]["currCoin"], 250);
}

TEST(ScenarioTest, ABrokenLevelFileIsNamedWithItsLineAndTheLevelStaysUnstarted) {
  const std::string floors = "floor 0 offset 0 0 origin 2 1\n| # # # |\n| # # # |\n| # # # |\nfloor 1 offset 0 0 origin 2 0\n| . . . |\n";
  struct Case {
    std::string text, says;
  } cases[] = {
      {"items 1 2 3\nfloor 0 offset 0 0 origin 2 1\n| # # # |\n| # x # |\n| # # # |\nfloor 1 offset 0 0 origin 2 0\n| . . . |\n",
       "Level1.txt:4: "},
      {"items 1 2 25\n" + floors, "Level1.txt:1: "},
      {"items 1 2 3\ntimeA soon\n" + floors, "Level1.txt:2: "},
      {"items 1 2 3\nfloor 0 offset 0 0 origin 2 1\n| # # # |\n| # . # |\n| # # # |\nfloor 1 offset 0 0 origin 2 0\n| . . . |\n",
       "Số phần tử phải là x3: 8"},
      {"", "Level1"},
  };
  for (const Case& c : cases) {
    LevelAssets assets({{1, c.text}});
    if (c.text.empty()) fs::remove(assets.LevelFile(1));  // no file at all
    tn::test::TempDir dir;
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Play", "--seconds", "2.5", "--dump", dir / "snap.json"});
    EXPECT_EQ(r.status, 0) << c.says << ": " << r.err;
    ExpectClean(r);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    json snap = Snapshot(dir / "snap.json");
    EXPECT_EQ(snap["game"]["gameState"], "START") << c.says;
    EXPECT_TRUE(snap["game"]["tiles"].empty()) << c.says;
    EXPECT_EQ(ObjectNamed(snap, "lockGroup")["active"], true) << c.says;  // input stays blocked
  }
}

// Autoplay ends each level with a verdict that agrees with the store: a win raises the
// level, and the boosters it reports are the ones taken from the counts.
TEST(ScenarioTest, AutoplayVerdictsAgreeWithTheStore) {
  for (int level : {4, 12}) {
    tn::test::TempDir dir;
    ASSERT_EQ(Prefs(dir.path(), {"set", "CURR_LEVEL", "int", std::to_string(level)}).status, 0);
    ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--seed", "11", "--autoplay"});
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectClean(r);
    json verdict = json::parse(r.out);
    EXPECT_EQ(verdict["level"], level);
    ASSERT_TRUE(verdict["result"] == "win" || verdict["result"] == "lose") << r.out;
    EXPECT_GE(verdict["stars"].get<int>(), 0);
    EXPECT_LE(verdict["stars"].get<int>(), 3);
    EXPECT_GT(verdict["picks"].get<int>(), 0);
    const bool won = verdict["result"] == "win";
    EXPECT_EQ(Stored(dir.path(), "CURR_LEVEL"), std::to_string(won ? level + 1 : level)) << r.out;
    const std::pair<const char*, int> boosters[] = {{"undo", 3}, {"suggest", 4}, {"shuffle", 4}};
    for (auto [name, start] : boosters) {
      std::string key = name;
      for (char& ch : key) ch = static_cast<char>(toupper(ch));
      std::string stored = Stored(dir.path(), key);
      const int left = stored.empty() ? start : std::stoi(stored);
      EXPECT_EQ(left, start - verdict["boosters"][name].get<int>()) << name << " " << r.out;
    }
  }
}

}  // namespace
