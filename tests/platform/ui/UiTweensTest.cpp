/*
 * Runs tweens on images, groups, labels, sprites and sliders by advancing engine time, then checks
 * the values they leave behind. One test samples linear tweens midway and all of them after their
 * end. The other covers the ways a tween stops early: an explicit kill and the destruction of its
 * target.
 */
#include <gtest/gtest.h>

#include "platform/tween/DOTo.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "UiFixture.h"

using namespace tn;

using UiTweensTest = UiFixture;

TEST_F(UiTweensTest, FadesColoursAndFillsReachTheirEnds) {
  auto* c = MakeCanvas("canvas");
  auto* img = MakeImage(c, "img");
  img->type = ImageType::Filled;
  auto* group = c->AddComponent<CanvasGroup>();
  auto* label = Make("label", c)->AddComponent<Text>();
  label->text = "+ 50";
  auto* sprite = Make("coin")->AddComponent<SpriteRenderer>();
  DOFade(*img, 0.2f, 1).SetEase(Ease::Linear);
  DOFillAmount(*img, 0, 1).SetEase(Ease::Linear);
  DOFade(*group, 0.5f, 1);
  DOColor(*label, Color::Hex(0x00ff00), 1);
  DOFade(*sprite, 0, 0.5f);
  // Linear easing makes the midpoint exact: alpha runs from 1 to 0.2, so 0.6 at half time. The
  // tweens without a set ease are checked at their ends.
  Seconds(0.5);
  EXPECT_NEAR(img->color.a, 0.6f, 0.03f);
  EXPECT_NEAR(img->fillAmount(), 0.5f, 0.03f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(img->color.a, 0.2f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_EQ(label->color, Color::Hex(0x00ff00));
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  EXPECT_FLOAT_EQ(ItemOf("img")->color.a, 0.1f);  // image alpha times group alpha
}

TEST_F(UiTweensTest, LoopingSliderStopsOnKillAndTweensDieWithTheirObject) {
  auto* c = MakeCanvas("canvas");
  auto* s = MakeImage(c, "slider", {0, 0}, {400, 40})->gameObject()->AddComponent<Slider>();
  int changes = 0;
  s->onValueChanged.AddListener([&](float) { ++changes; });
  DOValue(*s, 1, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  Seconds(1.5);
  // After 1.5 s the yoyo has gone up to 1 and halfway back.
  EXPECT_NEAR(s->value(), 0.5f, 0.03f);
  EXPECT_GT(changes, 50);
  EXPECT_EQ(DOKill(*s), 1);
  float held = s->value();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(s->value(), held);
  auto* img = MakeImage(c, "img");
  DOFade(*img, 0, 1);
  GameObject::Destroy(img->gameObject());
  // Runs past the fade's 1 s length, so a tween still alive would write to the image.
  Seconds(1.2);  // nothing touches the freed image
}
