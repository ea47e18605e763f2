// Whole-game scenarios through the win and lose popups: the built program runs headless on
// tiny level files, is driven by taps on the popups' buttons, and is judged by its
// snapshots and its preference store. Coins must move exactly once per choice.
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

void Store(const std::string& dir, const std::string& key, int value) {
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir, "set", key, "int", std::to_string(value)}).status, 0);
}

// The first active object whose path ends with the given name.
json Active(const json& snap, const std::string& name) { return ObjectNamed(snap, name, true); }

std::string Tap(const json& at) {
  return "tap " + std::to_string(at[0].get<int>()) + " " + std::to_string(at[1].get<int>()) + "\n";
}

// Level 2: seven types, every tile free, so seven different taps fill the bar and lose.
// Level 5: one free triple, so three taps win. Level 6 follows the win.
const std::map<int, std::string> kLevels = {
    {2, "items 1 2 3 4 5 6 7\nfloor 0 offset 0 0 origin 3 1\n| # # # # # # # |\n| # # # # # # # |\n| # # # # # # # |\n"},
    {5, "items 1\nfloor 0 offset 0 0 origin 1 0\n| # # # |\n"},
    {6, "items 1 2\nfloor 0 offset 0 0 origin 2 0\n| # # # # # # |\n"},
};

// The built-in rewarded video's close button, shown once the video has played.
const json kVideoClose = json::array({990, 90});

class Scenario2PopupTest : public ::testing::Test {
 protected:
  Scenario2PopupTest() : assets_(kLevels) {}

  ProgramRun Run(const std::string& data, const std::string& script, const std::vector<std::string>& extra = {}) {
    WriteFile(dir_ / "s.txt", script);
    std::vector<std::string> args{"--headless", "--data-dir", data, "--seed", "5", "--scene", "Play", "--script", dir_ / "s.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    ProgramRun r = RunTilenest(args);
    EXPECT_EQ(r.status, 0) << r.err;
    ExpectClean(r);
    return r;
  }

  // Taps that pick seven different types (a full bar) or every tile of the level.
  std::string Picks(int level, bool sevenTypes) {
    const std::string data = dir_ / ("look" + std::to_string(level));
    Store(data, "CURR_LEVEL", level);
    Store(data, "new_booster_UNDO", 1);  // introduced before
    Run(data, "wait 2.5\ndump " + dir_ / "look.json\n");
    json board = Snapshot(dir_ / "look.json");
    EXPECT_EQ(board["game"]["gameState"], "PLAYING");
    std::string taps;
    std::set<int> seen;
    for (const auto& t : board["game"]["tiles"])
      if (!sevenTypes || seen.insert(t["type"].get<int>()).second) taps += Tap(t["screen"]) + (sevenTypes ? "" : "wait 0.3\n");
    return taps;
  }

  LevelAssets assets_;
  tn::test::TempDir dir_;
};

// Each way out of the lose popup: coins with exactly the price and one short, a video that
// plays and one that does not load, and "no thanks" then restart or home.
TEST_F(Scenario2PopupTest, LosePopupContinuesChargeOnceOrKeepTheLevelLost) {
  const std::string fill = "wait 2.5\n" + Picks(2, true) + "wait 2\ndump " + dir_ / "lost.json\n";
  const json coinButton = json::array({540, 1050}), videoButton = json::array({540, 865});
  const json noThanks = json::array({540, 1325}), restart = json::array({540, 1060}), home = json::array({540, 1235});
  struct Case {
    const char* name;
    int coins;
    std::string then;
    const char* adsFill;
    const char *scene, *state;
    int coinsAfter;
    const char* shown;  // an object that must be up at the end
  } cases[] = {
      {"coins, exactly the price", 100, Tap(coinButton) + "wait 2\n", "1", "Play", "PLAYING", 0, nullptr},
      {"coins, one short", 99, Tap(coinButton) + "wait 1\n", "1", "Play", "LOSE", 99, "ShopPopup2"},
      {"video played", 100, Tap(videoButton) + "wait 40\n" + Tap(kVideoClose) + "wait 1\n", "1", "Play", "PLAYING", 100, nullptr},
      {"no video", 100, Tap(videoButton) + "wait 0.5\n", "0", "Play", "LOSE", 100, "txtContent"},
      {"no thanks, restart", 100, "wait 3\n" + Tap(noThanks) + "wait 1\n" + Tap(restart) + "wait 3\n", "1", "Play", "PLAYING", 100, nullptr},
      {"no thanks, home", 100, "wait 3\n" + Tap(noThanks) + "wait 1\n" + Tap(home) + "wait 4\n", "1", "Menu", nullptr, 100, nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string data = dir_ / ("lose" + std::to_string(n++));
    Store(data, "CURR_LEVEL", 2);
    Store(data, "new_booster_UNDO", 1);  // introduced before
    Store(data, "coin", c.coins);
    Run(data, fill + c.then + "dump " + dir_ / "end.json\n", {"--ads-fill", c.adsFill});
    json lost = Snapshot(dir_ / "lost.json"), end = Snapshot(dir_ / "end.json");
    ASSERT_EQ(lost["game"]["gameState"], "LOSE") << c.name;
    EXPECT_EQ(Active(lost, "btnContinue_Coin")["screen"], coinButton) << c.name;
    EXPECT_EQ(Active(lost, "btnContinue_Video")["screen"], videoButton) << c.name;
    EXPECT_EQ(end["scene"], c.scene) << c.name;
    if (c.state) {
      EXPECT_EQ(end["game"]["gameState"], c.state) << c.name;
    }
    EXPECT_EQ(end["game"]["currCoin"], c.coinsAfter) << c.name;
    EXPECT_EQ(Stored(data, "coin"), std::to_string(c.coinsAfter)) << c.name;
    if (c.shown) {
      EXPECT_FALSE(Active(end, c.shown).is_null()) << c.name;
    }
    if (c.state && std::string(c.state) == "PLAYING") {  // the bar is empty and every tile is back on the board
      EXPECT_EQ(end["game"]["slots"], json::array()) << c.name;
      EXPECT_EQ(end["game"]["tiles"].size(), 21u) << c.name;
      EXPECT_TRUE(Active(end, "LosePopup2").is_null()) << c.name;
    }
    if (std::string(c.name) == "no video") {
      EXPECT_EQ(Active(end, "txtContent")["text"], "No Video Available!");
    }
    EXPECT_EQ(Stored(data, "CURR_LEVEL"), "2") << c.name;
  }
}

// A win credits its coins once, a doubled claim by video adds them once more however often
// it is tapped, Next opens the next level, and the next start keeps level, stars and coins.
TEST_F(Scenario2PopupTest, WinPopupCreditsOnceDoublesByVideoAndMovesOn) {
  const std::string win = "wait 2.5\n" + Picks(5, false) + "wait 3\ndump " + dir_ / "won.json\n";
  const json claim = json::array({540, 900}), next = json::array({540, 1070});
  for (const char* adsFill : {"1", "0"}) {
    const bool video = std::string(adsFill) == "1";
    // Once the x-reward is used, the panel closes its row: Next rises into its place.
    const json nextAfterClaim = video ? claim : next;
    const std::string data = dir_ / (std::string("win") + adsFill);
    Store(data, "CURR_LEVEL", 5);
    Run(data,
        win + Tap(claim) + "wait 0.3\n" + Tap(claim) + "wait 40\n" + Tap(kVideoClose) + "wait 1\ndump " + dir_ / "claimed.json\n" +
            Tap(nextAfterClaim) + "wait 3\ndump " + dir_ / "next.json\n",
        {"--ads-fill", adsFill});
    json won = Snapshot(dir_ / "won.json"), claimed = Snapshot(dir_ / "claimed.json"), after = Snapshot(dir_ / "next.json");
    ASSERT_EQ(won["game"]["gameState"], "WIN") << adsFill;
    EXPECT_EQ(Active(won, "btnClaimxReward")["screen"], claim);
    EXPECT_EQ(Active(won, "btnNextLevel")["screen"], next);
    const int prize = std::stoi(Active(won, "Complete_CoinGroup/txtCoin")["text"].get<std::string>());
    EXPECT_GT(prize, 0);
    EXPECT_EQ(won["game"]["currCoin"], 100 + prize) << adsFill;
    const int total = 100 + (video ? 2 : 1) * prize;
    EXPECT_EQ(claimed["game"]["currCoin"], total) << adsFill;
    EXPECT_EQ(Active(claimed, "btnClaimxReward").is_null(), video) << adsFill;
    EXPECT_EQ(after["scene"], "Play") << adsFill;
    EXPECT_EQ(after["game"]["gameState"], "PLAYING") << adsFill;
    EXPECT_EQ(after["game"]["currLevel"], 6) << adsFill;
    EXPECT_TRUE(Active(after, "WinPopup2").is_null()) << adsFill;
    EXPECT_EQ(Stored(data, "coin"), std::to_string(total)) << adsFill;
    EXPECT_EQ(Stored(data, "CURR_LEVEL"), "6") << adsFill;
    // A fresh start on the same data keeps what the win stored.
    ProgramRun again = RunTilenest({"--headless", "--data-dir", data, "--scene", "Play", "--seconds", "3", "--dump", dir_ / "again.json"});
    ASSERT_EQ(again.status, 0) << again.err;
    json snap = Snapshot(dir_ / "again.json");
    EXPECT_EQ(snap["game"]["currCoin"], total);
    EXPECT_EQ(snap["game"]["currLevel"], 6);
    EXPECT_NE(Stored(data, "levelStar").find("\"5_"), std::string::npos) << Stored(data, "levelStar");
  }
}

// The pause popup's ways back to play, its switches kept in the store, and a booster bought
// at a count of zero: the price is taken once, the count rises, and closing returns to play.
TEST_F(Scenario2PopupTest, PauseAndBoosterPopupsReturnToPlayAndKeepTheirChoices) {
  const std::string pause = "wait 2.5\ntap 104 112\nwait 1\n", buy = "wait 2.5\ntap 540 1730\nwait 2\n";
  struct Case {
    const char* name;
    std::string script;
    int coins, suggest;
    const char *scene, *state, *sound;
    int coinsAfter, suggestAfter;
  } cases[] = {
      {"continue", pause + "tap 540 890\nwait 1\n", 100, 4, "Play", "PLAYING", "", 100, 4},
      {"close", pause + "tap 910 420\nwait 1\n", 100, 4, "Play", "PLAYING", "", 100, 4},
      {"switches off", pause + "tap 310 670\nwait 0.5\ntap 540 670\nwait 0.5\ntap 540 890\nwait 1\n", 100, 4, "Play", "PLAYING", "0", 100, 4},
      {"restart", pause + "tap 540 1070\nwait 3\n", 100, 4, "Play", "PLAYING", "", 100, 4},
      {"home", pause + "tap 540 1250\nwait 4\n", 100, 4, "Menu", nullptr, "", 100, 4},
      {"buy then close", buy + "tap 540 1155\nwait 1.5\ntap 910 490\nwait 1.5\n", 500, 0, "Play", "PLAYING", "", 470, 1},
      {"buy one short", buy + "tap 540 1155\nwait 1.5\n", 29, 0, "Play", "SHOP", "", 29, 0},
      {"close unbought", buy + "tap 910 490\nwait 1.5\n", 500, 0, "Play", "PLAYING", "", 500, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string data = dir_ / ("pause" + std::to_string(n++));
    Store(data, "CURR_LEVEL", 6);
    Store(data, "coin", c.coins);
    Store(data, "SUGGEST", c.suggest);
    Run(data, c.script + "dump " + dir_ / "end.json\n");
    json end = Snapshot(dir_ / "end.json");
    EXPECT_EQ(end["scene"], c.scene) << c.name;
    if (c.state) {
      EXPECT_EQ(end["game"]["gameState"], c.state) << c.name;
    }
    EXPECT_EQ(end["game"]["currCoin"], c.coinsAfter) << c.name;
    EXPECT_EQ(Stored(data, "coin"), std::to_string(c.coinsAfter)) << c.name;
    EXPECT_EQ(Stored(data, "SUGGEST"), std::to_string(c.suggestAfter)) << c.name;
    EXPECT_EQ(Stored(data, "sound"), c.sound) << c.name;
    EXPECT_EQ(Stored(data, "music"), c.sound) << c.name;
    if (std::string(c.scene) == "Play") {
      EXPECT_EQ(end["game"]["tiles"].size(), 6u) << c.name;
    }
    if (c.state && std::string(c.state) == "PLAYING") {
      EXPECT_TRUE(Active(end, "PausePopup2").is_null()) << c.name;
      EXPECT_TRUE(Active(end, "BuyItemPopup").is_null()) << c.name;
    }
    if (std::string(c.name) == "buy one short") {
      EXPECT_FALSE(Active(end, "ShopPopup2").is_null());
      EXPECT_FALSE(Active(end, "BuyItemPopup").is_null());
    }
  }
}

// From the menu: a full star chest opened and claimed by video credits its rewards once and
// empties; a spin for coins charges its price once, and one coin short opens the shop.
TEST_F(Scenario2PopupTest, MenuChestAndSpinChargeAndCreditOnce) {
  const std::string data = dir_ / "chest";
  Store(data, "chest_countStar", 15);
  WriteFile(dir_ / "c.txt", "wait 2\ntap 940 350\nwait 8\ndump " + dir_ / "chest.json\n" + "tap 540 1065\nwait 0.3\ntap 540 1065\nwait 40\n" +
                                Tap(kVideoClose) + "wait 3\ndump " + dir_ / "claimed.json\n");
  ProgramRun r = RunTilenest({"--headless", "--data-dir", data, "--scene", "Menu", "--ads-fill", "1", "--script", dir_ / "c.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectClean(r);
  json chest = Snapshot(dir_ / "chest.json");
  ASSERT_EQ(chest["scene"], "Menu");
  EXPECT_EQ(Active(chest, "ChestPopup/popup/btnWatchAds")["screen"], json::array({540, 1065}));
  const int coins = 100;  // what a new player holds
  json claimed = Snapshot(dir_ / "claimed.json");
  EXPECT_TRUE(Active(claimed, "ChestPopup").is_null());
  EXPECT_EQ(Stored(data, "chest_countStar"), "0");
  const int gained = claimed["game"]["currCoin"].get<int>() - coins;
  int boosters = 0;  // boosters gained over a new player's 3 undo, 4 suggest and 4 shuffle
  for (auto [key, start] : {std::pair<const char*, int>{"UNDO", 3}, {"SUGGEST", 4}, {"SHUFFLE", 4}}) {
    const std::string v = Stored(data, key);
    boosters += (v.empty() ? start : std::stoi(v)) - start;
  }
  int shown = 0;  // the rewards the popup listed, counted once each
  for (const auto& o : chest["objects"]) {
    const std::string p = o["path"];
    if (o["active"] == true && p.find("contentReward/RewardItem/txtCountItem") != std::string::npos)
      shown += std::stoi(o["text"].get<std::string>().substr(1));
  }
  EXPECT_GT(gained, 0);
  EXPECT_EQ(Stored(data, "coin"), std::to_string(claimed["game"]["currCoin"].get<int>()));
  EXPECT_EQ(gained + boosters, shown) << "coins and boosters credited once each";

  for (int start : {150, 149}) {
    const std::string spin = dir_ / ("spin" + std::to_string(start));
    Store(spin, "coin", start);
    WriteFile(dir_ / "s.txt", "wait 2\ntap 140 600\nwait 2\ntap 540 1465\nwait 0.2\ntap 540 1465\nwait 10\ndump " + dir_ / "spin.json\n");
    ProgramRun s = RunTilenest({"--headless", "--data-dir", spin, "--scene", "Menu", "--script", dir_ / "s.txt"});
    ASSERT_EQ(s.status, 0) << s.err;
    ExpectClean(s);
    json snap = Snapshot(dir_ / "spin.json");
    if (start == 149) {
      EXPECT_EQ(Stored(spin, "coin"), "149");
      EXPECT_FALSE(Active(snap, "ShopPopup2").is_null());
      continue;
    }
    EXPECT_EQ(Stored(spin, "coin"), "0");  // the prize waits for Collect
    EXPECT_FALSE(Active(snap, "RewardPopup").is_null());
  }
}

}  // namespace
