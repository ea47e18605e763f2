/*
 * Checks how the star meter's score drains with time, refills on matches and costs stars. The
 * fixture builds a meter with three stars and a bar in the playing state; the tests then let
 * simulated time run, or set score, currStar and countDownTimeA directly to reach an edge at once.
 * The expected numbers rest on a drain of one point per second after five seconds without a match,
 * and on three points back per match.
 */
#include "platform/ui/Image.h"
#include "tile/BoardFixture.h"

namespace {

class StarGroupTest : public BoardFixture {
 protected:
  StarGroupTest() {
    tn::GameObject* o = Make("StarGroup");
    meter = o->AddComponent<StarGroup>();
    for (int i = 0; i < 3; ++i) {
      tn::Image* star = Make("Star" + std::to_string(i), o)->AddComponent<tn::Image>();
      star->sprite = "Sprite/ui/star_on";
      meter->listStars.push_back(star);
    }
    meter->imgProgress = Make("Bar", o)->AddComponent<tn::Image>();
    meter->spriteStar_Dark = "Sprite/ui/star_off";
    // Comes after the list is filled, because it places the stars along the bar.
    meter->InitStarGroup(ConfigLevelGame{});
    Config::gameState = Config::GAME_STATE::PLAYING;
  }
  StarGroup* meter = nullptr;
};

TEST_F(StarGroupTest, StarsSitAtTheirThresholdsOnTheBar) {
  EXPECT_NEAR(meter->listStars[0]->transform().rect().anchoredPosition.x, 0.25f * 573 - 286.5f, 1e-3);
  EXPECT_NEAR(meter->listStars[2]->transform().rect().anchoredPosition.x, 0.75f * 573 - 286.5f, 1e-3);
  EXPECT_EQ(meter->score, 100);
  EXPECT_EQ(meter->currStar, 3);
}

TEST_F(StarGroupTest, AStarIsLostOnlyBelowItsThreshold) {
  struct Case {
    float score;
    int stars;
  };
  for (Case c : {Case{75.0f, 3}, Case{74.5f, 3}, Case{74.0f, 2}, Case{49.5f, 2}}) {
    meter->InitStarGroup(ConfigLevelGame{});
    meter->currStar = c.score < 50 ? 2 : 3;
    meter->score = c.score;
    // A tick of zero time tests the thresholds without draining: the third star survives 74.5 but
    // not 74, and 49.5 still leaves two stars.
    meter->Tick(0);
    EXPECT_EQ(meter->currStar, c.stars) << c.score;
  }
}

TEST_F(StarGroupTest, ScoreDrainsAfterTheGraceTimeAndTheLostStarDarkens) {
  Seconds(4.95);
  EXPECT_EQ(meter->score, 100);
  // 30.4 s in all, less 5 s of grace, drains 25.4 points.
  Seconds(25.45);  // 74.6
  EXPECT_EQ(meter->currStar, 3);
  EXPECT_NEAR(meter->imgProgress->fillAmount(), 0.746f, 0.003f);
  Seconds(0.7);  // 73.9
  EXPECT_EQ(meter->currStar, 2);
  Seconds(0.12);
  EXPECT_EQ(meter->listStars[2]->sprite, "Sprite/ui/star_off");
  EXPECT_EQ(meter->listStars[1]->sprite, "Sprite/ui/star_on");
  Seconds(0.3);
  EXPECT_NEAR(meter->listStars[2]->transform().localScale().x, 1.0f, 1e-4);
}

TEST_F(StarGroupTest, DrainPausesOutsidePlayAndDuringATutorial) {
  Config::gameState = Config::GAME_STATE::PAUSE;
  Seconds(7);
  EXPECT_EQ(meter->score, 100);
  Config::gameState = Config::GAME_STATE::PLAYING;
  levelNumber = 1;  // tutorial 1 due
  Seconds(7);
  EXPECT_EQ(meter->score, 100);
  levelNumber = 5;
  // Five seconds of grace and one of drain: the two stretches before did not use up the grace time
  // either.
  Seconds(6);
  EXPECT_NEAR(meter->score, 99, 0.05);
}

TEST_F(StarGroupTest, AMatchRefillsButNeverBringsBackALostStar) {
  meter->currStar = 2;
  meter->score = 73;
  meter->AddScore();
  // 73 + 3 would pass the lost star's threshold of 75, so the refill stops just below it.
  EXPECT_NEAR(meter->score, 74.99f, 1e-4);
  meter->currStar = 3;
  meter->score = 99;
  meter->AddScore();
  EXPECT_EQ(meter->score, 100);
  meter->score = 60;
  meter->AddScore();
  EXPECT_EQ(meter->score, 63);
  Seconds(0.25);
  EXPECT_NEAR(meter->imgProgress->fillAmount(), 0.63f, 1e-4);
}

TEST_F(StarGroupTest, AMatchRestartsTheGraceTime) {
  Seconds(6);
  EXPECT_NEAR(meter->score, 99, 0.05);
  meter->AddScore();
  Seconds(4.9);
  EXPECT_EQ(meter->score, 100);
}

TEST_F(StarGroupTest, AnEmptyMeterStopsForGood) {
  // Past the grace time already, so the last half point drains within the second.
  meter->countDownTimeA = 10;
  meter->score = 0.5f;
  meter->currStar = 0;
  Seconds(1);
  EXPECT_EQ(meter->score, 0);
  EXPECT_FALSE(meter->isCountDownTime);
  meter->AddScore();
  EXPECT_EQ(meter->score, 0);
}

}  // namespace
