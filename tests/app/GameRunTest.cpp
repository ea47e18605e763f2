#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Program.h"

namespace {

// A run started on the Play scene, without the boot loader, still plays on the stored
// progress: it shows the stored balance, and so a win adds to it instead of replacing it.
TEST(StoredProgressTest, AStartOnPlayUsesTheStoredBalance) {
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "coin", "int", "500"}).status, 0);
  const std::string dump = dir.path() + "/play.json";
  ProgramRun play = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Play", "--seconds", "0.5",
                                 "--dump", dump});
  ASSERT_EQ(play.status, 0) << play.err;
  std::ifstream in(dump);
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(json.find("\"currCoin\":500"), std::string::npos) << json.substr(0, 200);
}


// Autoplay with no level to play ends soon with a failure instead of running forever.
TEST(AutoplayGiveUpTest, NoLevelInPlayEndsWithAFailure) {
  tn::test::TempDir dir;
  ProgramRun run = RunTilenest({"--headless", "--data-dir", dir.path(), "--autoplay", "--scene", "Demo"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("autoplay: giving up"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
