/*
 * Checks which object a screen point hits: the topmost one in drawing order that accepts the
 * pointer. Tests build canvases and images, then ask HitAt for a name. No frame is run in between,
 * so a hit must reflect the objects as they are at the moment of the call, including changes to
 * flags, groups and transforms made just before it.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"
#include "UiFixture.h"

using namespace tn;

using RaycastTest = UiFixture;

namespace {
// An empty string means nothing was hit, so misses can be compared like names.
std::string HitAt(Engine& e, Vec2 p) {
  GameObject* o = UiRaycast(e, p);
  return o ? o->name() : "";
}
}  // namespace

TEST_F(RaycastTest, TopmostInDrawingOrderWins) {
  auto* back = MakeCanvas("back", RenderMode::Overlay, 0);
  auto* front = MakeCanvas("front", RenderMode::Overlay, 5);
  auto* camera = MakeCanvas("cam", RenderMode::Camera, 100);
  MakeImage(camera, "camImage", {0, -500}, {1080, 400});  // screen-camera canvases sit below overlays
  MakeImage(front, "frontImage", {0, 0}, {50, 50});
  auto* panel = MakeImage(back, "panel", {0, 0}, {400, 400});
  MakeImage(panel->gameObject(), "child", {100, 0}, {100, 100});
  MakeImage(back, "sibling", {150, 0}, {100, 100});  // later sibling covers the child's right half
  Vec2 mid{540, 960};
  EXPECT_EQ(HitAt(engine, mid), "frontImage");
  // The child spans x 590 to 690 and the sibling 640 to 740. At 610 only the child lies over the
  // panel, while at 680 both do and the later sibling wins.
  EXPECT_EQ(HitAt(engine, {610, 960}), "child");
  EXPECT_EQ(HitAt(engine, {680, 960}), "sibling");
  EXPECT_EQ(HitAt(engine, {360, 960}), "panel");
  // The camera image is centred 500 below the middle and covers y 1260 to 1660, clear of both
  // overlays. Its canvas order of 100 would not lift it above them.
  EXPECT_EQ(HitAt(engine, {540, 1500}), "camImage");
  EXPECT_EQ(HitAt(engine, {540, 50}), "");
}

TEST_F(RaycastTest, TargetsGroupsAndActivationGateHits) {
  auto* c = MakeCanvas("canvas");
  MakeImage(c, "under");
  auto* over = MakeImage(c, "over");
  Vec2 mid{540, 960};
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> undo;
    const char* hit;
  };
  // Added before the cases, so the first one also shows that a group with default settings changes
  // nothing.
  auto* group = over->gameObject()->AddComponent<CanvasGroup>();
  std::vector<Case> cases{
      {"visible", [] {}, [] {}, "over"},
      {"not a target", [&] { over->raycastTarget = false; }, [&] { over->raycastTarget = true; }, "under"},
      {"inactive", [&] { over->gameObject()->SetActive(false); }, [&] { over->gameObject()->SetActive(true); }, "under"},
      {"disabled", [&] { over->SetEnabled(false); }, [&] { over->SetEnabled(true); }, "under"},
      {"group passes rays", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }, "under"},
      {"transparent still blocks", [&] { over->color.a = 0; }, [&] { over->color.a = 1; }, "over"},
      {"non-interactable still blocks", [&] { group->interactable = false; }, [&] { group->interactable = true; },
       "over"},
  };
  // Each change is undone before the next case, so every case differs from the starting state in
  // one thing only.
  for (auto& k : cases) {
    k.change();
    EXPECT_EQ(HitAt(engine, mid), k.hit) << k.what;
    k.undo();
  }
}

TEST_F(RaycastTest, LabelsLetThePointerThroughUnlessAsked) {
  auto* c = MakeCanvas("canvas");
  MakeImage(c, "button");
  auto* label = Make("label", c);
  auto* t = label->AddComponent<Text>();
  // The label lies over the button as a later sibling, but text is not a raycast target unless it
  // is switched on.
  t->text = "Play";
  EXPECT_EQ(HitAt(engine, {540, 960}), "button");
  t->raycastTarget = true;
  EXPECT_EQ(HitAt(engine, {540, 960}), "label");
}

TEST_F(RaycastTest, FullScreenBlockerSwallowsEverythingBelow) {
  auto* c = MakeCanvas("canvas");
  MakeImage(c, "button");
  auto* blocker = MakeImage(c, "blocker");
  auto& l = blocker->transform().rect();
  l.anchorMin = {0, 0};
  l.anchorMax = {1, 1};
  // Stretched over the whole canvas, so the points one pixel inside opposite corners must hit it
  // too.
  l.sizeDelta = {0, 0};
  blocker->color = Color::Clear();
  EXPECT_EQ(HitAt(engine, {540, 960}), "blocker");
  EXPECT_EQ(HitAt(engine, {1, 1}), "blocker");
  EXPECT_EQ(HitAt(engine, {1079, 1919}), "blocker");
}

TEST_F(RaycastTest, RotatedAndScaledRectsHitWhereDrawn) {
  auto* c = MakeCanvas("canvas");
  auto* bar = MakeImage(c, "bar", {0, 0}, {400, 20});
  bar->transform().SetLocalRotation(90);  // now a tall thin bar
  // Turned, the 400 x 20 bar covers y 760 to 1160 but only x 530 to 550, so 150 above the centre
  // hits and 150 beside it misses.
  EXPECT_EQ(HitAt(engine, {540, 960 - 150}), "bar");
  EXPECT_EQ(HitAt(engine, {540 + 150, 960}), "");
  bar->transform().SetLocalRotation(0);
  bar->transform().SetLocalScale(0.5f);
  // At half scale the bar reaches 100 pixels to each side: 90 is inside, and 150, which the
  // full-size bar would cover, is not.
  EXPECT_EQ(HitAt(engine, {540 + 90, 960}), "bar");
  EXPECT_EQ(HitAt(engine, {540 + 150, 960}), "");
}
