// The real program killed right after each of its commits (--kill-at N), one run per
// commit: every time, the store must hold each player action whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "Scenario.h"
#include "room/core/RoomDef.h"
#include "room/rooms/ShippedRooms.h"

using namespace scenario;

namespace {

namespace fs = std::filesystem;
using StoreRows = std::map<std::string, std::string>;

// Every stored key and its value, as `prefs list` prints them.
StoreRows ReadStore(const std::string& dir) {
  StoreRows out;
  std::istringstream lines(RunTilenest({"prefs", "--data-dir", dir, "list"}).out);
  for (std::string line; std::getline(lines, line);) {
    size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    out[line.substr(0, a)] = line.substr(b + 1);
  }
  return out;
}

int IntOf(const StoreRows& s, const std::string& key, int def) {
  auto it = s.find(key);
  return it == s.end() ? def : std::stoi(it->second);
}

void SetInt(const std::string& dir, const std::string& key, int v) {
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir, "set", key, "int", std::to_string(v)}).status, 0);
}

// What the store must look like after a kill: an empty text when it hangs together.
using Check = std::function<std::string(const StoreRows&)>;

// Runs args on a fresh copy of the store in base with --kill-at 1, 2, ... until a run
// ends by itself; checks the store after every kill and after the last run. Returns
// how many kill points there were.
int KillAtEveryCommit(const std::string& base, const std::vector<std::string>& args, const Check& check) {
  for (int n = 1; n < 200; ++n) {
    tn::test::TempDir dir;
    fs::copy(base, dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<std::string> all{"--headless", "--data-dir", dir.path(), "--kill-at", std::to_string(n)};
    all.insert(all.end(), args.begin(), args.end());
    ProgramRun run = RunTilenest(all);
    std::string problem = check(ReadStore(dir.path()));
    EXPECT_EQ(problem, "") << "killed after commit " << n;
    if (run.status != -1) {
      EXPECT_EQ(run.status, 0) << run.err;
      return n - 1;
    }
  }
  ADD_FAILURE() << "the run never ended on its own";
  return 0;
}

std::string WriteScript(const std::string& dir, const std::string& text) {
  const std::string file = dir + "/script.txt";
  WriteFile(file, text);
  return file;
}

}  // namespace

// A room's cleaning and two items, each paid, given a look and ticked; then one look
// changed again. Coins plus the prices of the done tasks stay what they were, the
// counter counts the done tasks (in order), and a look is stored with its flag.
TEST(KillPointTest, RoomPaymentsAndLooksAreWholeAtEveryCommit) {
  const RoomDef& d = GuestRoomDef();
  tn::test::TempDir base, io;
  constexpr int kCoins = 5000;
  SetInt(base.path(), "coin", kCoins);
  std::ostringstream s;
  s << "wait 1\n";
  for (int c = 0; c <= 2; ++c) {
    const std::string t = "Tasks/" + d.doneKeys[static_cast<size_t>(c)];
    s << "tap @" << t << "/FrontBtn\nwait 0.5\n";
    s << "drag @" << t << "/DragPopUp/" << c << " @" << t << "/DragPopUp/Target 0.3\nwait 1.6\n";
    if (c == 0) continue;
    s << "tap @Grids/Grid" << c - 1 << "/Variant" << c << "\nwait 0.3\n";
    s << "tap @Grids/Grid" << c - 1 << "/Tick\nwait 0.6\n";
  }
  const std::string script = WriteScript(io.path(), s.str());
  Check check = [&](const StoreRows& st) -> std::string {
    int paid = 0, done = 0;
    bool gap = false;
    for (int c = 0; c <= d.N(); ++c) {
      if (IntOf(st, d.doneKeys[static_cast<size_t>(c)], 0) != 1) {
        gap = true;
        continue;
      }
      if (gap) return "task " + std::to_string(c) + " done after an undone one";
      paid += d.Price(c);
      ++done;
    }
    if (IntOf(st, "coin", 100) + paid != kCoins) return "coins and prices paid do not add up";
    if (IntOf(st, d.taskKey, 0) != done) return "the counter is not the number of done tasks";
    for (int c = 1; c <= d.N(); ++c) {
      const RoomItemDef& item = *d.Item(c);
      if ((IntOf(st, item.flagKey, 0) == 1) != (st.count(item.indexKey) == 1)) return "look flag without its index: " + item.flagKey;
    }
    if (IntOf(st, "StarterCoinGiven", 0) == 1 && !st.count("CurrentCoinAmount")) return "starter coins marked, not given";
    return "";
  };
  int points = KillAtEveryCommit(base.path(), {"--scene", d.scene, "--seed", "7", "--script", script}, check);
  EXPECT_GE(points, 3);
  std::printf("room: %d kill points\n", points);
}

// A won level: the level, its stars, the chest and the coins all or none.
TEST(KillPointTest, AWinIsWholeAtEveryCommit) {
  tn::test::TempDir base;
  SetInt(base.path(), "CURR_LEVEL", 10);
  SetInt(base.path(), "coin", 500);
  Check check = [](const StoreRows& st) -> std::string {
    bool level = IntOf(st, "CURR_LEVEL", 1) == 11;
    bool coins = IntOf(st, "coin", 100) > 500;
    bool stars = st.count("levelStar") && st.at("levelStar").find("\"10_") != std::string::npos;
    bool chest = IntOf(st, "chest_countStar", 0) > 0;
    if (level == coins && coins == stars && stars == chest) return "";
    return "half a win: level " + std::to_string(level) + " coins " + std::to_string(coins) + " stars " +
           std::to_string(stars) + " chest " + std::to_string(chest);
  };
  int points = KillAtEveryCommit(base.path(), {"--autoplay", "--seed", "3"}, check);
  EXPECT_GE(points, 1);
  std::printf("win: %d kill points\n", points);
}

// A booster bought in the shop: the coins go exactly when the boosters come.
TEST(KillPointTest, APurchaseIsWholeAtEveryCommit) {
  tn::test::TempDir base, io;
  SetInt(base.path(), "CURR_LEVEL", 10);
  SetInt(base.path(), "coin", 500);
  const std::string script = WriteScript(
      io.path(),
      "wait 1\ntap @Canvas/Menu/btnShop\nwait 1\ntap @PopupCanvas/ShopPopup2/popup/scrollView/Content/ItemShop_Undo3/btnBuy\nwait 1\n");
  Check check = [](const StoreRows& st) -> std::string {
    int coin = IntOf(st, "coin", 100), undo = IntOf(st, "UNDO", 3);
    if (coin == 500 && undo == 3) return "";
    if (coin < 500 && undo == 6) return "";
    return "coins " + std::to_string(coin) + " with " + std::to_string(undo) + " undos";
  };
  int points = KillAtEveryCommit(base.path(), {"--scene", "Menu", "--script", script}, check);
  EXPECT_GE(points, 1);
  std::printf("purchase: %d kill points\n", points);
}

// A spin for coins: the price, the spin's time and its prize (credited, or kept to be
// credited at the next start) all or none; a run after a kill credits a kept prize.
TEST(KillPointTest, ASpinIsWholeAtEveryCommit) {
  tn::test::TempDir base, io;
  SetInt(base.path(), "CURR_LEVEL", 10);
  SetInt(base.path(), "coin", 500);
  const std::string script = WriteScript(io.path(),
                                         "wait 1\ntap @Canvas/Menu/SpinButton\nwait 2.5\n"
                                         "tap @PopupCanvas/SpinPopup/popup/btnCoin\nwait 7\n"
                                         "tap @PopupCanvas/RewardPopup/popup/btnClose\nwait 1\n");
  auto prizes = [](const StoreRows& st) {
    return IntOf(st, "coin", 100) - 350 + IntOf(st, "UNDO", 3) - 3 + IntOf(st, "SUGGEST", 4) - 4 +
           IntOf(st, "SHUFFLE", 4) - 4;
  };
  Check check = [&](const StoreRows& st) -> std::string {
    bool spun = st.count("spin_lastTime") == 1;
    bool kept = st.count("spin_prize") == 1;
    if (!spun) return IntOf(st, "coin", 100) == 500 && !kept ? "" : "a spin's price or prize without its spin";
    if (kept) return IntOf(st, "coin", 100) == 350 ? "" : "a kept prize with the wrong balance";
    return prizes(st) > 0 ? "" : "a spin paid without its prize";
  };
  int points = KillAtEveryCommit(base.path(), {"--scene", "Menu", "--seed", "5", "--script", script}, check);
  EXPECT_GE(points, 2);
  std::printf("spin: %d kill points\n", points);
}
