// The program as a desktop user meets it: no display, a broken assets folder, the data
// folder it makes.
#include <gtest/gtest.h>

#include <filesystem>

#include "Program.h"
#include "platform/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using tn::test::ScopedEnv;


TEST(DesktopRunTest, WithoutADisplayTheWindowedGameSaysSoAndExitsTwo) {
  tn::test::TempDir data;
  ScopedEnv x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  // Were the window opened unseen, the run would last its 30 s and end with 0.
  ProgramRun run = RunTilenest({"--data-dir", data.path(), "--seconds", "30"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tilenest: no display: set DISPLAY or use --headless\n");
  // Headless needs none.
  EXPECT_EQ(RunTilenest({"--headless", "--data-dir", data.path()}).status, 0);
}

TEST(DesktopRunTest, AnAssetsFolderWithoutTheFilesTheGameNeedsIsNamedAndExitsOne) {
  tn::test::TempDir assets, data;
  fs::create_directories(assets / "Sprite");
  fs::create_directories(assets / "DM_Level");
  ScopedEnv env("TILENEST_ASSETS", assets.path().c_str());
  ProgramRun run = RunTilenest({"--headless", "--data-dir", data.path(), "--seconds", "30"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("the assets folder " + assets.path() + " lacks files the game needs: Sprite/bg/loading Sprite/bg/menu"),
            std::string::npos)
      << run.err;
}

TEST(DesktopRunTest, TheDataFolderItMakesIsTheUsersAlone) {
  tn::test::TempDir home;
  ProgramRun run = RunTilenest({"--headless", "--data-dir", home / "a/tilenest"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(fs::status(home / "a").permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(home / "a/tilenest").permissions(), fs::perms(0700));
}

}  // namespace
