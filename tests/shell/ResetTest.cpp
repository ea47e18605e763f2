/*
 * Fills the shell's static fields with leftovers, builds an engine and expects the start values
 * back. No reset is called by hand, so building the engine must do it, and the leftovers have to
 * be set first.
 */
#include <gtest/gtest.h>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Engine.h"
#include "shell/Config.h"
#include "shell/GameManager1.h"
#include "shell/LoadingScene.h"
#include "shell/SettingKwUIButton.h"
#include "shell/SoundManager.h"
#include "shell/TimeStamps.h"

namespace {

// What one run leaves in the shell's static state is gone when the next engine starts.
TEST(ShellResetTest, ANewEngineStartsFromTheShellsStartValues) {
  Config::currCoin = 999;
  Config::gameState = Config::GAME_STATE::WIN;
  Config::isShowTut3 = true;
  GameManager1::gamePaused = true;
  GameManager1::gameSpeed = 2;
  SettingKwUIButton::isClickAvaiable = false;
  LoadingScene::SceneNumber = 3;
  LoadingScene::isLoading = true;
  // A made-up address that may be compared and overwritten but must not be dereferenced, by the
  // reset either.
  static SoundManager* const stale = reinterpret_cast<SoundManager*>(0x10);
  SoundManager::instance = stale;
  TimeStamps::SetNowForTest(TimeStamps::kEpoch2020 + 50);

  tn::HeadlessBackend backend;
  tn::Engine engine(backend);
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
  EXPECT_FALSE(Config::isShowTut3);
  EXPECT_FALSE(GameManager1::gamePaused);
  EXPECT_EQ(GameManager1::gameSpeed, 0.5f);
  EXPECT_TRUE(SettingKwUIButton::isClickAvaiable);
  EXPECT_EQ(LoadingScene::SceneNumber, 0);
  EXPECT_FALSE(LoadingScene::isLoading);
  EXPECT_EQ(SoundManager::instance, nullptr);
  // With the test clock still in force, Now would give 50, the seconds set past kEpoch2020.
  EXPECT_NE(TimeStamps::Now(), 50) << "the clock is the system's again";
}

}  // namespace
