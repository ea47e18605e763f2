// A short monkey run under the sanitizers: seeded random input across the scenes it
// reaches, every invariant held after every event, one JSON line on stdout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Program.h"
#include "Scenario.h"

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

}  // namespace
