/*
 * Checks what images and labels pass on to their draw items, such as fill, font size and fitted
 * size, and how UI rects map to world positions and back. Most tests use the shared fixture and
 * run a frame before reading an item. The native size test builds its own engine, because it needs
 * a backend that reports a sprite size.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace tn;

namespace {

// A headless backend that knows one sprite's size.
struct SizedBackend : HeadlessBackend {
  // A zero size stands for an unknown sprite; callers then leave the current size as it is.
  Vec2 SpriteNativeSize(const std::string& path) override {
    return path == "Sprite/star" ? Vec2{64, 32} : Vec2{0, 0};
  }
};

}  // namespace

using ImageTest = UiFixture;

TEST_F(ImageTest, FilledImagesCarryTheClampedFill) {
  auto* img = MakeImage(MakeCanvas("canvas"), "bar");
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Horizontal;
  img->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-2);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  img->SetFillAmount(0.4f);
  Frames(1);
  EXPECT_EQ(ItemOf("bar")->fill, FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(ItemOf("bar")->fillAmount, 0.4f);
  // A simple image reports no fill method, even though an amount of 0.4 was set before.
  img->type = ImageType::Simple;
  Frames(1);
  EXPECT_EQ(ItemOf("bar")->fill, FillMethod::None);
}

TEST_F(ImageTest, TextBestFitShrinksToTheRect) {
  auto* o = Make("label", MakeCanvas("canvas"));
  auto* t = o->AddComponent<Text>();
  o->transform().rect().sizeDelta = {220, 100};
  t->text = "Level 1000";
  t->fontSize = 60;
  t->bold = true;
  Frames(1);
  EXPECT_FLOAT_EQ(ItemOf("label")->fontSize, 60);
  EXPECT_TRUE(ItemOf("label")->bold);
  t->bestFit = true;
  t->maxSize = 60;
  Frames(1);
  EXPECT_LT(ItemOf("label")->fontSize, 60);
  // The ten characters are taken as 0.6 of the font size wide each, so the size may be at most 220
  // / 6, about 36.7.
  EXPECT_LE(ItemOf("label")->fontSize * 0.6f * 10, 220 + 1e-3);
}

TEST_F(ImageTest, UiObjectsHaveTheWorldPositionTheyCover) {
  auto* cam = Make("cam")->AddComponent<Camera>();
  cam->orthographicSize = 8;
  auto* img = MakeImage(MakeCanvas("canvas"), "coin", {240, 120});  // 240 px right, 120 up
  Vec3 w = img->transform().position();
  // A size of 8 shows 16 units over 1920 pixels, or 120 pixels per unit, so 240 and 120 pixels
  // become 2 and 1.
  EXPECT_NEAR(w.x, 2, 1e-4);
  EXPECT_NEAR(w.y, 1, 1e-4);
  // CanvasRect is in pixels: the centre at 780 less half the image's width of 100.
  EXPECT_EQ(img->transform().CanvasRect().minX, 540 + 240 - 50);
  img->transform().SetPosition({-1, 0.5f, 0});  // world moves of UI objects move their rect
  EXPECT_NEAR(img->transform().rect().anchoredPosition.x, -120, 1e-3);
  EXPECT_NEAR(img->transform().rect().anchoredPosition.y, 60, 1e-3);
  EXPECT_NEAR(img->transform().position().x, -1, 1e-4);
}

TEST(NativeSizeTest, ImagesAndSpritesTakeTheBackendsSize) {
  // Declared before the engine built on it, so it is also destroyed after it.
  SizedBackend backend;
  Engine engine(backend);
  engine.scenes().Register("Test", [](Scene&) {});
  engine.scenes().LoadScene("Test");
  engine.Frame();
  auto* canvas = GameObject::Create("canvas");
  canvas->AddComponent<Canvas>();
  auto* o = GameObject::Create("star", canvas);
  auto* img = o->AddComponent<Image>();
  img->SetSprite("Sprite/star", true);
  EXPECT_EQ(o->transform().rect().sizeDelta, (Vec2{64, 32}));
  img->SetSprite("Sprite/unknown", true);  // unknown: the size stays
  EXPECT_EQ(o->transform().rect().sizeDelta, (Vec2{64, 32}));
  // Assigning the field changes the picture only; SetSprite with true is what also resizes the
  // rect.
  img->sprite = "Sprite/star";
  o->transform().rect().sizeDelta = {100, 100};
  img->preserveAspect = true;
  engine.Frame();
  const DrawItem& it = backend.lastFrame().items.at(0);
  // The 64 x 32 sprite is twice as wide as tall, so the largest fit in 100 x 100 is 100 x 50. The
  // rect itself is not what gets drawn.
  EXPECT_EQ(it.size, (Vec2{100, 50}));
  auto* s = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  s->sprite = "Sprite/star";
  // The argument is pixels per world unit: 64 / 32 = 2 and 32 / 32 = 1.
  s->SetNativeSize(32);
  EXPECT_EQ(s->size, (Vec2{2, 1}));
}
