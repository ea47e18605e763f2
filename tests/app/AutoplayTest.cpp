/*
 * Lets the autoplay bot play a stored level in the real play scene and checks its result line
 * against the saved progress. The bot's input events go through the test backend like a player's,
 * and frames run until it asks the device to quit.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/play/Autoplay.h"
#include "scenes/play/PlayScene.h"
#include "shell/Config.h"
#include "shell/SettingKwUIButton.h"
#include "support/EngineFixture.h"

namespace {

class AutoplayTest : public EngineFixture {
 protected:
  AutoplayTest() {
    RegisterPlayScene(engine);
  }
  // The configuration and the settings button keep static state that outlives the engine, so it is
  // reset for the next test.
  ~AutoplayTest() override {
    Config::ResetState();
    SettingKwUIButton::Reset();
  }
  // Plays the stored level to its end; returns the result line.
  std::string Play(int level, uint64_t seed) {
    engine.prefs().SetInt(Config::CURR_LEVEL, level);
    // The level and the seed must be in place before the scene loads, so that loading sees them
    // and the run can be repeated.
    engine.random().Seed(seed);
    engine.scenes().LoadScene("Play");
    Autoplay* bot = Autoplay::Install([this](const tn::InputEvent& e) { backend.Push(e); });
    std::string line;
    bot->onFinished = [&](const std::string& l) { line = l; };
    // At most 18000 frames, five minutes of play at sixty a second. A bot that never finishes
    // leaves the line empty, which the test catches first.
    for (int i = 0; i < 60 * 300 && !engine.device().quitRequested(); ++i) {
      engine.Frame();
      const bool over = Config::gameState == Config::GAME_STATE::WIN || Config::gameState == Config::GAME_STATE::LOSE;
      // Keeps the moment of the first verdict only; a negative value means none yet.
      if (verdictAt < 0 && over) verdictAt = engine.time().time();
    }
    return line;
  }
  double verdictAt = -1;
};

TEST_F(AutoplayTest, PlaysALevelToItsEndThroughTapsAndReportsIt) {
  const std::string line = Play(4, 5);
  ASSERT_FALSE(line.empty());
  nlohmann::json r = nlohmann::json::parse(line);
  EXPECT_EQ(r["level"], 4);
  EXPECT_EQ(r["result"], "win");
  EXPECT_EQ(r["stars"], 3);
  EXPECT_GT(r["picks"].get<int>(), 0);
  // Tutorial 4 is answered by pressing shuffle.
  EXPECT_GE(r["boosters"]["shuffle"].get<int>(), 1);
  EXPECT_EQ(engine.prefs().GetInt(Config::TUT_4, 0), 1);
  // Winning level 4 moves the stored level on to 5.
  EXPECT_EQ(engine.prefs().GetInt(Config::CURR_LEVEL, 0), 5);
  // Two more seconds of game time ran after the verdict.
  EXPECT_NEAR(engine.time().time() - verdictAt, 2.0, 0.05);
  // Compares the raw start of the line, since parsing would hide a change in key order or spacing.
  EXPECT_EQ(line.rfind("{\"level\": 4, \"result\": \"win\", \"stars\": 3, \"picks\": ", 0), 0u) << line;
}

}  // namespace
