/*
 * Drives the rewarded video player through simulated presses, keys and frames, and checks what it
 * draws, when it may be closed and what it reports. Two callbacks count finishes and record each
 * close with its finished value, while a button underneath counts presses that leak through. The
 * tests advance the engine at sixty frames a second, so the frame counts below stand for seconds
 * of video.
 */
#include <string>

#include "ads/RewardedVideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"
#include "support/EngineFixture.h"

namespace {

using Player = RewardedVideoPlayer;

// A scene canvas with a full-screen button under the video, which must never be hit
// while the video shows.
class AdsVideoPlayerTest : public EngineFixture {
 protected:
  AdsVideoPlayerTest() {
    tn::GameObject* canvas = Make("SceneCanvas");
    canvas->transform().rect();
    auto* c = canvas->AddComponent<tn::Canvas>();
    // A high order on purpose: the video has to come out above even this canvas, both in drawing
    // and in taking presses.
    c->sortingOrder = 30000;
    canvas->AddComponent<tn::CanvasScaler>();
    tn::GameObject* under = Make("Under", canvas);
    under->transform().rect().sizeDelta = {1080, 1920};
    under->AddComponent<tn::Image>();
    under->AddComponent<tn::Button>()->onClick.AddListener([this] { ++underClicks; });
    Frames(1);
  }
  // Three seconds of video, with skipping possible after one when it is allowed at all.
  Player* Open(bool skippable) {
    Player::Options o;
    o.seconds = 3;
    o.skippable = skippable;
    o.skipAfter = 1;
    return Player::Open(o, [this] { ++finishes; }, [this](bool finished) { closes.push_back(finished); });
  }
  // Press and release fall on separate frames, so the engine sees the button go down before it
  // comes up.
  void Tap(tn::Vec2 p) {
    backend.Press(p);
    Frames(1);
    backend.Release(p);
    Frames(1);
  }
  // Screen centre of a part of the video on screen.
  tn::Vec2 ScreenPoint(const std::string& path) {
    tn::GameObject* o = Player::Showing()->gameObject()->Find(path);
    EXPECT_NE(o, nullptr) << path;
    tn::UiNodeState s;
    // The expectation above does not stop the helper. A missing part yields a point off the
    // screen, so the following tap lands on nothing.
    if (!o || !tn::UiWalker::StateOf(*o, s)) return {-1, -1};
    return tn::UiWalker::ScreenBounds(s, s.rect).Center();
  }
  std::string Countdown() {
    auto* t = Player::Showing()->gameObject()->Find("CountdownBadge/Countdown")->GetComponent<tn::Text>();
    return t->text;
  }

  int underClicks = 0;
  int finishes = 0;
  std::vector<bool> closes;
};

TEST_F(AdsVideoPlayerTest, CoversTheScreenCountsDownOnRealTimeAndClosesFromItsButton) {
  Open(false);
  engine.time().SetTimeScale(0);  // a paused game does not stop the video
  Frames(1);
  EXPECT_EQ(Countdown(), "3");
  // Drawn last, over the scene's canvas; a press beside the button reaches nothing.
  const auto& items = backend.lastFrame().items;
  ASSERT_FALSE(items.empty());
  // A match at position 0 means the path starts with that name, so the last item drawn belongs to
  // the video.
  EXPECT_EQ(items.back().source->Path().rfind("RewardedVideo", 0), 0u) << items.back().source->Path();
  Tap({540, 1500});
  EXPECT_EQ(underClicks, 0);

  // With the frames already run this makes 63, or 1.05 seconds: 1.95 remain, shown rounded up as
  // 2, and the bar stands at 0.35, within the tolerance around a third.
  Frames(60);
  EXPECT_EQ(Countdown(), "2");
  auto* fill = Player::Showing()->gameObject()->Find("Progress/Fill")->GetComponent<tn::Image>();
  EXPECT_NEAR(fill->fillAmount(), 1.0 / 3, 0.05);
  // 188 frames in all, about 3.13 seconds, just past the end of the video.
  Frames(125);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Countdown(), "");
  Frames(30);
  EXPECT_EQ(finishes, 1) << "finished once";

  Tap(ScreenPoint(RewardedVideoView::kCloseButton));
  EXPECT_EQ(closes, (std::vector<bool>{true}));
  EXPECT_EQ(Player::Showing(), nullptr);
  // The player stops counting as showing at once, but its object is gone only after another frame.
  Frames(1);
  EXPECT_EQ(engine.Find("RewardedVideo"), nullptr);
  Tap({540, 1500});
  EXPECT_EQ(underClicks, 1) << "the scene takes presses again";
}

// The two kinds differ in early closing: a rewarded video can be left at any time at the price of
// an unfinished close, while a skippable one ignores the back key until its delay has passed.
TEST_F(AdsVideoPlayerTest, RewardedClosesEarlyWithoutFinishingSkippableOnlyAfterItsDelay) {
  Player* p = Open(false);
  Frames(10);
  backend.Key(tn::Key::Escape);
  Frames(1);
  EXPECT_EQ(closes, (std::vector<bool>{false}));
  EXPECT_EQ(finishes, 0);
  // Gives the closed video a frame to go before the next one opens.
  Frames(1);

  p = Open(true);
  Frames(2);
  tn::GameObject* close = p->gameObject()->Find(RewardedVideoView::kCloseButton);
  EXPECT_FALSE(close->activeSelf());
  EXPECT_EQ(p->gameObject()->Find("Hint")->GetComponent<tn::Text>()->text, "Skip in 1");
  backend.Key(tn::Key::Escape);
  Frames(1);
  // The single entry is still the first video's close.
  EXPECT_EQ(closes.size(), 1u) << "no skip before the delay";
  // 63 frames since opening, 1.05 seconds, which is past the one-second skip delay.
  Frames(60);
  EXPECT_TRUE(close->activeSelf());
  Tap(ScreenPoint(RewardedVideoView::kCloseButton));
  EXPECT_EQ(closes, (std::vector<bool>{false, false}));
  EXPECT_EQ(underClicks, 0);
}

// Destroying the object bypasses the close button and the back key, yet whoever waits for the
// close must still hear of it, as not finished.
TEST_F(AdsVideoPlayerTest, TakenDownFromOutsideStillReportsItsCloseOnce) {
  Player* p = Open(false);
  Frames(2);
  tn::GameObject::Destroy(p->gameObject());
  Frames(1);
  EXPECT_EQ(closes, (std::vector<bool>{false}));
  EXPECT_EQ(Player::Showing(), nullptr);
}

}  // namespace
