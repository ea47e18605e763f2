// The countdown display: hh:mm:ss text, the fill of its image and one end call.
#include <gtest/gtest.h>

#include "meta/shop/CountDownTimeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class ShopCountDownTest : public EngineFixture {
 protected:
  // This hides the fixture's own Make, which is why the calls inside name EngineFixture. Each call
  // adds a callback that counts into ends.
  CountDownTimeGroup* Make() {
    tn::GameObject* o = EngineFixture::Make("CountDownTimeGroup");
    auto* c = o->AddComponent<CountDownTimeGroup>();
    c->UseText = true;
    c->timeTxt = EngineFixture::Make("timeTxt", o)->AddComponent<tn::Text>();
    c->UseImage = true;
    c->timeImg = EngineFixture::Make("timeImg", o)->AddComponent<tn::Image>();
    c->InitCallBack([this](Config::COUNTDOWN_TIME_TYPE t) {
      EXPECT_EQ(t, Config::COUNTDOWN_TIME_TYPE::END);
      ++ends;
    });
    return c;
  }
  int ends = 0;
};

TEST_F(ShopCountDownTest, TextShowsHoursMinutesAndSecondsLeft) {
  CountDownTimeGroup* c = Make();
  struct Case {
    float seconds;
    const char* text;
  };
  // 3725 is 1 x 3600 + 2 x 60 + 5. A started second is cut off, not rounded, so 59.9 shows 59, and
  // 360000 gives 100 hours: the hours neither wrap at 24 nor stop at two digits.
  for (Case k : {Case{3725, "01:02:05"}, Case{59.9f, "00:00:59"}, Case{0, "00:00:00"}, Case{360000, "100:00:00"}}) {
    c->InitCountDownTimeGroup(k.seconds);
    EXPECT_EQ(c->timeTxt->text, k.text) << k.seconds;
  }
}

TEST_F(ShopCountDownTest, CountingRunsOnlyWhileStartedAndRedrawsTextAndFill) {
  CountDownTimeGroup* c = Make();
  c->InitCountDownTimeGroup(10);
  Frames(3);
  EXPECT_FLOAT_EQ(c->countTime, 10) << "not counting before it is started";
  c->StartCountDownTime();
  Seconds(1.05);
  // 10 - 1.05 leaves 8.95, shown as 08. The tolerance allows for time advancing in whole frames.
  EXPECT_NEAR(c->countTime, 8.95f, 0.05f);
  EXPECT_EQ(c->timeTxt->text, "00:00:08");
  // The fill is the share of the initial time still left, here about 0.895.
  EXPECT_NEAR(c->timeImg->fillAmount(), c->countTime / 10, 1e-4f);
  c->StopCountDownTime();
  const float stopped = c->countTime;
  Frames(10);
  EXPECT_FLOAT_EQ(c->countTime, stopped);
  EXPECT_EQ(ends, 0);
}

TEST_F(ShopCountDownTest, AnEmptyCountdownEndsInTheNextFrameAndCallsBackOnce) {
  CountDownTimeGroup* c = Make();
  c->InitCountDownTimeGroup(0);
  EXPECT_FLOAT_EQ(c->timeImg->fillAmount(), 0) << "no division by zero";
  c->StartCountDownTime();
  Frames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(c->isStartCountTime);
  EXPECT_EQ(c->timeTxt->text, "00:00:00");
  // More frames show that the end is not reported again once isStartCountTime is false.
  Frames(5);
  EXPECT_EQ(ends, 1);
}

}  // namespace
