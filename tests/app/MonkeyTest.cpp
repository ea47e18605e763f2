// A short monkey run under the sanitizers: seeded random input across the scenes it
// reaches, every invariant held after every event, one JSON line on stdout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Program.h"
#include "Scenario.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomRegistry.h"

namespace {

TEST(MonkeyTest, RandomInputBreaksNoInvariant) {
  tn::test::TempDir dir;
  ProgramRun run = RunTilenest({"--headless", "--data-dir", dir.path(), "--monkey", "2500", "--seed", "7"});
  scenario::ExpectClean(run);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  nlohmann::json r = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(r.is_object()) << run.out;
  EXPECT_TRUE(r["broken"].is_null()) << r["broken"].dump();
  EXPECT_EQ(r["events"], 2500);
  const auto& scenes = r["scenes"];
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Play"), scenes.end()) << scenes.dump();
  EXPECT_GE(r["popups"].size(), 3u) << r["popups"].dump();
}

// The same seed on the same store repeats the run.
TEST(MonkeyTest, TheSameSeedRepeatsTheRun) {
  std::string out[2];
  for (std::string& o : out) {
    tn::test::TempDir dir;
    o = RunTilenest({"--headless", "--data-dir", dir.path(), "--monkey", "400", "--seed", "3"}).out;
  }
  EXPECT_EQ(out[0], out[1]);
  EXPECT_NE(out[0], "");
}

// What is wrong with a room's stored progress, read as `prefs list` prints it: the
// counter must count the done tasks, a task be done only where it could be in play,
// and a look be stored only for a paid item. Empty when it hangs together.
std::string RoomStoreProblem(const std::string& list, const RoomDef& d) {
  auto value = [&](const std::string& key) -> int {
    size_t at = list.find(key + "\tint\t");
    if (at == std::string::npos || (at > 0 && list[at - 1] != '\n')) return 0;
    return std::stoi(list.substr(at + key.size() + 5));
  };
  int done = 0;
  for (size_t c = 0; c < d.doneKeys.size(); ++c) {
    if (value(d.doneKeys[c]) != 1) continue;
    if (static_cast<int>(c) > done + 1) return d.doneKeys[c] + " done out of reach";
    ++done;
  }
  if (value(d.taskKey) != done) return d.taskKey + " is not the number of done tasks";
  for (int c = 1; c <= d.N(); ++c)
    if (value(d.Item(c)->flagKey) == 1 && value(d.doneKeys[static_cast<size_t>(c)]) != 1)
      return "a look for " + d.Item(c)->object + ", not paid for";
  return "";
}

// The room mode pays tasks and holds the rooms' invariants; killed at commits between
// runs on one store, every run leaves every room's progress whole.
TEST(MonkeyTest, RoomsArePaidAndStayWholeAcrossKills) {
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "coin", "int", "100000"}).status, 0);
  const std::vector<std::string> run{"--headless", "--data-dir", dir.path(), "--scene", "3.Guest Room", "--monkey", "3000"};
  int seed = 20;
  for (const char* killAt : {"3", "9", "17", "40"}) {
    std::vector<std::string> args = run;
    args.insert(args.end(), {"--seed", std::to_string(++seed), "--kill-at", killAt});
    ProgramRun killed = RunTilenest(args);
    EXPECT_EQ(killed.status, -1) << "killed at commit " << killAt << ": " << killed.out;
    const std::string list = RunTilenest({"prefs", "--data-dir", dir.path(), "list"}).out;
    for (const RoomDef* d : RoomRegistry::Rooms()) EXPECT_EQ(RoomStoreProblem(list, *d), "") << "after commit " << killAt;
  }
  std::vector<std::string> args = run;
  args.insert(args.end(), {"--seed", "5"});
  ProgramRun last = RunTilenest(args);
  scenario::ExpectClean(last);
  EXPECT_EQ(last.status, 0) << last.out << last.err;
  nlohmann::json r = nlohmann::json::parse(last.out, nullptr, false);
  ASSERT_TRUE(r.is_object()) << last.out;
  EXPECT_TRUE(r["broken"].is_null()) << r["broken"].dump();
  EXPECT_GE(r["tasksPaid"], 2) << last.out;
  const std::string list = RunTilenest({"prefs", "--data-dir", dir.path(), "list"}).out;
  for (const RoomDef* d : RoomRegistry::Rooms()) EXPECT_EQ(RoomStoreProblem(list, *d), "");
}

}  // namespace
