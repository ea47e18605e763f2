#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "UiFixture.h"

using namespace tn;

namespace {

// A 600 x 800 viewport in the middle of the screen (y 560..1360) holding a 2000 tall
// list of buttons, top-aligned.
struct ScrollRectTest : UiFixture {
  ScrollRectTest() {
    auto* c = MakeCanvas("canvas");
    auto* view = MakeImage(c, "view", {0, 0}, {600, 800});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = MakeImage(view->gameObject(), "content", {0, 0}, {600, 2000});
    auto& l = content->transform().rect();
    l.anchorMin = l.anchorMax = {0.5f, 1};
    l.pivot = {0.5f, 1};
    scroll->content = content->gameObject();
    for (int i = 0; i < 10; ++i) {
      auto* item = MakeImage(content->gameObject(), "item" + std::to_string(i), {0, -100.0f - 200 * i}, {500, 180});
      auto& il = item->transform().rect();
      il.anchorMin = il.anchorMax = {0.5f, 1};
      item->gameObject()->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    Frames(1);
  }
  float ContentTop() { return ItemOf("content")->center.y - ItemOf("content")->size.y / 2; }
  void Drag(Vec2 from, Vec2 to, int steps) {
    backend.Press(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      backend.Move(from + (to - from) * (float(i) / steps));
      Frames(1);
    }
    backend.Release(to);
    Frames(1);
  }
  ScrollRect* scroll;
  std::vector<int> clicked;
};

}  // namespace

TEST_F(ScrollRectTest, DragFromAButtonScrollsWithoutClicking) {
  EXPECT_FLOAT_EQ(ContentTop(), 560);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->inertia = false;
  Drag({540, 1200}, {540, 900}, 6);  // up by 300
  EXPECT_TRUE(clicked.empty());
  EXPECT_NEAR(ContentTop(), 260, 1e-3);
  // A tap still clicks the item under it.
  backend.Press({540, 900});
  Frames(1);
  backend.Release({540, 900});
  Frames(1);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], 3);  // content y 640 from the top: the fourth item
}

TEST_F(ScrollRectTest, ClampedAtBothEnds) {
  scroll->inertia = false;
  Drag({540, 700}, {540, 1300}, 4);  // pull down past the top
  EXPECT_FLOAT_EQ(ContentTop(), 560);
  Drag({540, 1350}, {540, -3000}, 8);  // far past the bottom
  EXPECT_NEAR(ContentTop(), 560 - 1200, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frames(1);
  EXPECT_NEAR(ContentTop(), 560 - 600, 1e-3);
}

TEST_F(ScrollRectTest, FlickGlidesThenStopsInsideTheLimits) {
  Drag({540, 1300}, {540, 1000}, 3);  // fast upward flick
  float afterRelease = ContentTop();
  EXPECT_GT(std::fabs(scroll->velocity().y), 100);
  Seconds(0.5);
  EXPECT_LT(ContentTop(), afterRelease);
  Seconds(5);
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
  EXPECT_GE(ContentTop(), 560 - 1200 - 1e-3);
}

TEST_F(ScrollRectTest, ViewportClipsTheContent) {
  Frames(1);
  const DrawItem* first = ItemOf("item0");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->clipped);
  EXPECT_FLOAT_EQ(first->clip.minY, 560);
  EXPECT_FLOAT_EQ(first->clip.maxY, 1360);
  EXPECT_EQ(ItemOf("item9"), nullptr);  // wholly outside: not drawn
  // Items outside the viewport take no taps either.
  backend.Press({540, 1500});
  Frames(1);
  backend.Release({540, 1500});
  Frames(1);
  EXPECT_TRUE(clicked.empty());
}
