/*
 * Checks the list of draw items the engine builds for a frame: their order across sprites,
 * canvases and the immediate pass, and the place, size and colour each one gets. A test sets up
 * objects, then reads names in drawing order through Drawn, which runs a frame itself, or looks up
 * one object's item with ItemOf after a frame has run. Draw items are in screen pixels with y
 * growing downward from the top of a 1080 x 1920 screen, while canvas and world y grow upward, so
 * expected values subtract upward offsets from the centre at (540, 960).
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/SortingLayers.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace tn;

namespace {

struct DrawListTest : UiFixture {
  // The position in this list is the layer number that draw items carry: Floor2 is 2 and UI_Layer
  // is 3. Reordering the names changes both the drawing order and those checks.
  DrawListTest() { engine.sortingLayers().Set({"Default", "Floor1", "Floor2", "UI_Layer"}); }
  // Only z differs between sprites made here, so a sorting test is never affected by x or y.
  SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order, float z = 0,
                         GameObject* parent = nullptr) {
    auto* o = Make(name, parent);
    o->transform().SetLocalPosition({0, 0, z});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
};

// Paints a full-screen texture at a depth from its OnGUI.
struct Painter : Component {
  int depth;
  std::string path;
  Painter(int d, std::string p) : depth(d), path(std::move(p)) {}
  void OnGUI() override {
    // Gui::depth is shared by all painters, so each sets its own before drawing and does not rely
    // on what another left there.
    Gui::depth = depth;
    Gui::DrawTexture({0, 0, 1080, 1920}, path);
  }
};

}  // namespace

TEST_F(DrawListTest, WorldSpritesSortByLayerOrderDepthThenCreation) {
  // Created first and given the lowest order, yet drawn last, because the layer is compared before
  // anything else.
  Sprite("top", "Floor2", -10);
  Sprite("b", "Floor1", 5);
  Sprite("c", "Floor1", 5);
  Sprite("near", "Floor1", 5, -1);  // nearer the camera: drawn over its equals
  Sprite("far", "Floor1", 5, 1);
  Sprite("low", "Floor1", 4);
  Sprite("back", "Default", 100);
  Sprite("unknown", "NoSuchLayer", 101);  // falls back to Default
  // Default comes first with orders 100 and 101, then Floor1 with 4 before 5. The four sprites at
  // order 5 are split by z: 1, then 0, then -1. Only b and c tie on everything, and they keep the
  // order they were created in.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "unknown", "low", "far", "b", "c", "near", "top"}));
  EXPECT_EQ(ItemOf("top")->layer, 2);
  EXPECT_EQ(ItemOf("top")->order, -10);
}

TEST_F(DrawListTest, ChangingLayerOrOrderResortsNextFrame) {
  auto* a = Sprite("a", "Floor1", 0);
  Sprite("b", "Floor1", 1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b"}));
  // Order 50 now beats b's 1 within the same layer. Moving a to Default below puts it underneath
  // again although its order is still 50.
  a->sortingOrder += 50;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "a"}));
  a->sortingLayerName = "Default";
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b"}));
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b"}));
}

TEST_F(DrawListTest, CanvasesSortAmongSpritesAndOverlaysDrawLast) {
  // The order of -50 does not pull the overlay below the others: its image is still expected last.
  auto* overlay = MakeCanvas("overlay", RenderMode::Overlay, -50);
  MakeImage(overlay, "hud");
  auto* cam = MakeCanvas("camCanvas", RenderMode::Camera, 0, "Floor1");
  MakeImage(cam, "panel");
  auto* label = Make("label", cam->Find("panel"));
  label->AddComponent<Text>()->text = "12";
  MakeImage(cam, "second");  // later sibling: over the panel and its label
  auto* nested = Make("nested", cam);
  auto* nc = nested->AddComponent<Canvas>();
  // With its own sorting the nested canvas leaves its parent's place in Floor1 and competes in
  // Floor2, where it lands above the sprite of order -5.
  nc->overrideSorting = true;
  nc->sortingLayerName = "Floor2";
  MakeImage(nested, "popup");
  Sprite("tileBelow", "Floor1", -1);
  Sprite("tileAbove", "Floor1", 1);
  Sprite("floor2", "Floor2", -5);
  // The camera canvas sorts as one block at order 0 in Floor1, so its whole content falls between
  // the tiles of order -1 and 1. Inside the block, hierarchy order decides.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"tileBelow", "panel", "label", "second", "tileAbove", "floor2", "popup",
                                               "hud"}));
  nc->overrideSorting = false;  // now part of its parent canvas, in hierarchy order
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"tileBelow", "panel", "label", "second", "popup", "tileAbove", "floor2",
                                               "hud"}));
}

TEST_F(DrawListTest, ScalerPlacesImagesInLogicalPixels) {
  auto* c = MakeCanvas("canvas");
  MakeImage(c, "mid", {100, 50}, {200, 100});
  auto* corner = MakeImage(c, "corner", {0, 0}, {100, 100});
  auto& l = corner->transform().rect();
  l.anchorMin = l.anchorMax = {0, 1};  // top left
  // With anchor and pivot both at the top left, the image hangs from the screen corner and its
  // centre is half its size in, at (50, 50).
  l.pivot = {0, 1};
  Frames(1);
  // 540 + 100 across and 960 - 50 down, since an anchored y of 50 means up.
  EXPECT_EQ(ItemOf("mid")->center, (Vec2{640, 910}));
  EXPECT_EQ(ItemOf("mid")->size, (Vec2{200, 100}));
  EXPECT_EQ(ItemOf("corner")->center, (Vec2{50, 50}));

  // A wider screen matched by height: 2048 / 1920 canvas units to pixels.
  backend.device().SetScreenSize({1536, 2048});
  // A value of 1 takes the scale from the height alone, so the wider screen adds room at the sides
  // and does not enlarge the images.
  c->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  Frames(1);
  float k = 2048.0f / 1920.0f;
  // k is about 1.0667, so the offset of (100, 50) becomes about (106.7, 53.3) pixels from the new
  // centre (768, 1024), giving roughly (874.7, 970.7).
  EXPECT_NEAR(ItemOf("mid")->center.x, 768 + 100 * k, 1e-3);
  EXPECT_NEAR(ItemOf("mid")->center.y, 1024 - 50 * k, 1e-3);
  EXPECT_NEAR(ItemOf("mid")->size.x, 200 * k, 1e-3);
  EXPECT_NEAR(ItemOf("corner")->center.x, 50 * k, 1e-3);
  EXPECT_NEAR(ItemOf("corner")->center.y, 50 * k, 1e-3);
}

TEST_F(DrawListTest, ParentScaleAndRotationCarryChildren) {
  auto* c = MakeCanvas("canvas");
  auto* popup = MakeImage(c, "popup", {0, 0}, {400, 400});
  MakeImage(popup->gameObject(), "child", {100, 0}, {50, 50});
  popup->transform().SetLocalScale(0.5f);
  Frames(1);
  // The parent's scale shrinks the child's offset as well as its size: 540 + 100 * 0.5 = 590, and
  // 50 * 0.5 = 25.
  EXPECT_EQ(ItemOf("child")->center, (Vec2{590, 960}));
  EXPECT_EQ(ItemOf("child")->size, (Vec2{25, 25}));
  popup->transform().SetLocalScale(1);
  popup->transform().SetLocalRotation(90);
  Frames(1);
  // The offset (100, 0) turns into (0, 100), which is straight up: 960 - 100 = 860.
  EXPECT_NEAR(ItemOf("child")->center.x, 540, 1e-3);
  EXPECT_NEAR(ItemOf("child")->center.y, 860, 1e-3);  // turned up (counter-clockwise)
  EXPECT_NEAR(ItemOf("child")->rotation, 90, 1e-3);
}

TEST_F(DrawListTest, CanvasGroupsMultiplyAlphaAndHideAtZero) {
  auto* c = MakeCanvas("canvas");
  auto* panel = MakeImage(c, "panel");
  auto* g1 = panel->gameObject()->AddComponent<CanvasGroup>();
  g1->alpha = 0.5f;
  auto* inner = MakeImage(panel->gameObject(), "inner");
  inner->color = Color::Hex(0xff0000, 0.8f);
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(ItemOf("panel")->color.a, 0.5f);
  // The image's own alpha is multiplied by the group on its object and the one on its parent: 0.8
  // * 0.5 * 0.5 = 0.2. The colour channels are left alone.
  EXPECT_FLOAT_EQ(ItemOf("inner")->color.a, 0.2f);
  EXPECT_FLOAT_EQ(ItemOf("inner")->color.r, 1);
  g1->alpha = 0;
  // A group at zero alpha yields no items at all for its object and children, rather than
  // invisible ones.
  EXPECT_EQ(Drawn(), std::vector<std::string>{});
}

TEST_F(DrawListTest, SpritesFollowTheCamera) {
  auto* cam = Make("cam")->AddComponent<Camera>();
  // orthographicSize is half the visible height, so 8 shows 16 world units.
  cam->orthographicSize = 8;  // 1920 / 16 = 120 pixels per unit
  cam->transform().SetLocalPosition({1, 0, -10});
  auto* s = Sprite("tile", "Default", 0);
  s->size = {1.2f, 1.2f};
  s->transform().SetLocalPosition({2, 1, 0});
  // A negative x scale mirrors the sprite. The item keeps a positive width and reports the
  // mirroring in flipX.
  s->transform().SetLocalScale({-1, 1, 1});
  Frames(1);
  const DrawItem* it = ItemOf("tile");
  // The tile is at (2, 1) and the camera at (1, 0), so it is one unit right and one up from the
  // centre, 120 pixels each way. Its width is 1.2 * 120 = 144.
  EXPECT_NEAR(it->center.x, 540 + 120, 1e-3);
  EXPECT_NEAR(it->center.y, 960 - 120, 1e-3);
  EXPECT_NEAR(it->size.x, 144, 1e-3);
  EXPECT_TRUE(it->flipX);
}

TEST_F(DrawListTest, ImmediatePassDrawsOverEverythingLowestDepthOnTop) {
  auto* c = MakeCanvas("canvas", RenderMode::Overlay, 1000);
  MakeImage(c, "hud");
  // Created before flash but expected after it, so depth decides here and not creation order. Both
  // land above a canvas of order 1000.
  Make("fader")->AddComponent<Painter>(-1000, "fader");
  Make("flash")->AddComponent<Painter>(0, "flash");
  Frames(1);
  auto& items = engine.drawList().items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].source->name(), "hud");
  EXPECT_EQ(items[1].sprite, "flash");
  EXPECT_EQ(items[2].sprite, "fader");
  EXPECT_EQ(items[2].kind, DrawItem::Kind::ScreenTexture);
  EXPECT_EQ(items[2].size, (Vec2{1080, 1920}));
}

// Paints from its OnGUI and counts the passes, as a fade that advances there would.
struct CountingPainter : Painter {
  int passes = 0;
  CountingPainter() : Painter(0, "flash") {}
  void OnGUI() override {
    ++passes;
    Painter::OnGUI();
  }
};

// A backend that draws nothing gets only the frame's size, yet OnGUI handlers run every
// frame; the first frame it wants again is the whole list.
TEST_F(DrawListTest, UnseenFramesKeepTheSizeAndStillRunTheImmediatePass) {
  auto* c = MakeCanvas("canvas", RenderMode::Overlay);
  MakeImage(c, "hud");
  Sprite("tile", "Floor1", 0);
  auto* painter = Make("painter")->AddComponent<CountingPainter>();
  auto* off = Make("off")->AddComponent<CountingPainter>();
  // An inactive object must get no OnGUI call, whether or not the backend wants the list.
  off->gameObject()->SetActive(false);
  backend.SetWantsDrawList(false);
  Frames(3);
  EXPECT_EQ(painter->passes, 3);
  EXPECT_EQ(off->passes, 0);
  const DrawList& unseen = backend.lastFrame();
  EXPECT_TRUE(unseen.items.empty());
  EXPECT_EQ(unseen.width, engine.device().width());
  EXPECT_EQ(unseen.height, engine.device().height());
  backend.SetWantsDrawList(true);
  // This call runs a fourth frame, which the pass count below includes. The painter's texture is
  // listed as "<gui>" and follows the overlay.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"tile", "hud", "<gui>"}));
  EXPECT_EQ(painter->passes, 4);
}

TEST_F(DrawListTest, WorldCanvasesSitInTheWorld) {
  auto* cam = Make("cam")->AddComponent<Camera>();
  cam->orthographicSize = 8;  // 120 pixels per unit
  auto* c = Make("sign");
  auto* canvas = c->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::World;
  c->transform().rect().sizeDelta = {200, 100};
  c->transform().SetLocalPosition({2, -1, 0});
  c->transform().SetLocalScale(0.01f);  // 100 canvas units per world unit
  auto* img = MakeImage(c, "board");
  auto& l = img->transform().rect();
  // Anchors at opposite corners with a zero sizeDelta make the image exactly as large as the
  // canvas, so its item shows the canvas's own size.
  l.anchorMin = {0, 0};
  l.anchorMax = {1, 1};
  l.sizeDelta = {0, 0};
  Frames(1);
  const DrawItem* it = ItemOf("board");
  ASSERT_NE(it, nullptr);
  // The canvas is 2 units right of and 1 below the camera, so 240 pixels right and 120 down. Its
  // 200 x 100 canvas units scale to 2 x 1 world units, or 240 x 120 pixels.
  EXPECT_NEAR(it->center.x, 540 + 240, 1e-3);
  EXPECT_NEAR(it->center.y, 960 + 120, 1e-3);
  EXPECT_NEAR(it->size.x, 240, 1e-3);
  EXPECT_NEAR(it->size.y, 120, 1e-3);
  EXPECT_NEAR(img->transform().position().x, 2, 1e-4);
}

TEST_F(DrawListTest, ParticlesUnderACanvasDrawInHierarchyOrder) {
  auto* c = MakeCanvas("canvas");
  MakeImage(c, "back");
  auto* fxObj = Make("confetti", c);
  fxObj->transform().rect().anchoredPosition = {100, 0};
  auto* fx = fxObj->AddComponent<ParticleEmitter>();
  // No speed and equal start and end sizes keep the particles from moving or resizing during the
  // frame Drawn runs, so position and size can be compared exactly.
  fx->speed = {0, 0};
  fx->startSize = 30;
  fx->endSize = 30;
  fx->Emit(2);
  MakeImage(c, "front");
  auto drawn = Drawn();
  // Each particle is an item of its own, and both sit between the siblings before and after the
  // emitter.
  EXPECT_EQ(drawn, (std::vector<std::string>{"back", "confetti", "confetti", "front"}));
  EXPECT_EQ(engine.drawList().items[1].center, (Vec2{640, 960}));
  EXPECT_EQ(engine.drawList().items[1].size, (Vec2{30, 30}));
}

TEST_F(DrawListTest, SpritesBelowACanvasDrawInTheWorldWhereTheirParentIs) {
  auto* img = MakeImage(MakeCanvas("canvas"), "slot", {120, 0});
  // A sprite is sorted by its own layer even under a canvas. Its zero local position puts it where
  // the slot is, 120 pixels right of the centre.
  Sprite("hand", "UI_Layer", 0, 0, img->gameObject());
  Frames(1);
  const DrawItem* it = ItemOf("hand");
  ASSERT_NE(it, nullptr);
  EXPECT_NEAR(it->center.x, 660, 1e-3);
  EXPECT_NEAR(it->center.y, 960, 1e-3);
  EXPECT_EQ(it->layer, 3);
}
