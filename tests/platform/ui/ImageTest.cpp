#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"
#include "platform/ui/FillShape.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/Random.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace tn;

namespace {

float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

// A headless backend that knows one sprite's size.
struct SizedBackend : HeadlessBackend {
  Vec2 SpriteNativeSize(const std::string& path) override {
    return path == "Sprite/star" ? Vec2{64, 32} : Vec2{0, 0};
  }
};

}  // namespace

TEST(FillShapeTest, PolygonsCoverTheFilledPart) {
  using P = std::vector<Vec2>;
  EXPECT_EQ(FillPolygon(FillMethod::Horizontal, 0, 0.25f), (P{{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}));
  EXPECT_EQ(FillPolygon(FillMethod::Horizontal, 1, 0.25f), (P{{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}));
  EXPECT_EQ(FillPolygon(FillMethod::Vertical, 0, 0.5f), (P{{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}));
  EXPECT_TRUE(FillPolygon(FillMethod::Radial360, 0, 0).empty());
  EXPECT_EQ(FillPolygon(FillMethod::Radial360, 2, 1.5f).size(), 4u);
  // A quarter clockwise from the top reaches the right edge's middle.
  P q = FillPolygon(FillMethod::Radial360, 2, 0.25f);
  ASSERT_EQ(q.size(), 4u);
  EXPECT_NEAR(q[1].x, 0.5f, 1e-5);
  EXPECT_NEAR(q[1].y, 0, 1e-5);
  EXPECT_NEAR(q[3].x, 1, 1e-5);
  EXPECT_NEAR(q[3].y, 0.5f, 1e-5);
  for (float a : {0.125f, 0.25f, 0.5f, 0.75f}) {
    EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial360, 0, a)), a, 1e-4) << a;
    EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial360, 1, a, false)), a, 1e-4) << a;
  }
  // Counter-clockwise from the bottom goes right first.
  P ccw = FillPolygon(FillMethod::Radial360, 0, 0.25f, false);
  EXPECT_NEAR(ccw.back().x, 0.5f, 1e-5);
  EXPECT_NEAR(ccw.back().y, 1, 1e-5);
  EXPECT_NEAR(ccw[1].x, 1, 1e-5);
}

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
  EXPECT_LE(ItemOf("label")->fontSize * 0.6f * 10, 220 + 1e-3);
}

TEST_F(ImageTest, UiObjectsHaveTheWorldPositionTheyCover) {
  auto* cam = Make("cam")->AddComponent<Camera>();
  cam->orthographicSize = 8;
  auto* img = MakeImage(MakeCanvas("canvas"), "coin", {240, 120});  // 240 px right, 120 up
  Vec3 w = img->transform().position();
  EXPECT_NEAR(w.x, 2, 1e-4);
  EXPECT_NEAR(w.y, 1, 1e-4);
  EXPECT_EQ(img->transform().CanvasRect().minX, 540 + 240 - 50);
  img->transform().SetPosition({-1, 0.5f, 0});  // world moves of UI objects move their rect
  EXPECT_NEAR(img->transform().rect().anchoredPosition.x, -120, 1e-3);
  EXPECT_NEAR(img->transform().rect().anchoredPosition.y, 60, 1e-3);
  EXPECT_NEAR(img->transform().position().x, -1, 1e-4);
}

TEST(NativeSizeTest, ImagesAndSpritesTakeTheBackendsSize) {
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
  img->sprite = "Sprite/star";
  o->transform().rect().sizeDelta = {100, 100};
  img->preserveAspect = true;
  engine.Frame();
  const DrawItem& it = backend.lastFrame().items.at(0);
  EXPECT_EQ(it.size, (Vec2{100, 50}));
  auto* s = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  s->sprite = "Sprite/star";
  s->SetNativeSize(32);
  EXPECT_EQ(s->size, (Vec2{2, 1}));
}

TEST_F(ImageTest, ParticlesRepeatWithTheSameSeedAndDie) {
  auto run = [&](uint64_t seed) {
    engine.random().Seed(seed);
    auto* p = Make("fx")->AddComponent<ParticleEmitter>();
    p->bursts = {{0, 20}, {0.25f, 5}};
    p->gravity = {0, -9.8f};
    p->lifetime = {0.5f, 0.5f};
    p->startColor = Color::Hex(0xffcc00);
    p->endColor = Color::Hex(0xffcc00, 0);
    p->Play();
    Frames(1);
    Frames(20);
    std::vector<float> xs;
    for (auto& q : p->particles()) xs.push_back(q.offset.x);
    int drawn = 0;
    for (auto& it : engine.drawList().items) drawn += it.source == p->gameObject();
    EXPECT_EQ(drawn, p->particleCount());
    EXPECT_EQ(p->particleCount(), 25);
    Frames(40);
    EXPECT_FALSE(p->IsAlive());
    GameObject::Destroy(p->gameObject());
    Frames(1);
    return xs;
  };
  EXPECT_EQ(run(7), run(7));
}
