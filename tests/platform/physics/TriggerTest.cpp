/*
 * Drives whole engine frames to check what scripts hear from colliders: trigger enter and exit
 * between overlapping boxes, and mouse events on the box under the pointer. Small probe components
 * count the callbacks, and the tests compare the counts after changing objects or feeding presses
 * and releases to the fake backend. New overlaps are looked for after a frame has run, while exits
 * caused by deactivating, destroying or disabling are expected at once. Raycasts are also checked
 * directly, without a frame.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "support/EngineFixture.h"

using namespace tn;

namespace {

struct Overlaps : Component {
  int enters = 0, exits = 0;
  void OnTriggerEnter2D(BoxCollider2D& other) override { ++enters; }
  void OnTriggerExit2D(BoxCollider2D& other) override { ++exits; }
};

struct Clicks : Component {
  int downs = 0, ups = 0, asButton = 0, enters = 0, exits = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUp() override { ++ups; }
  void OnMouseUpAsButton() override { ++asButton; }
  void OnMouseEnter() override { ++enters; }
  void OnMouseExit() override { ++exits; }
};

}  // namespace

class TriggerTest : public EngineFixture {
 protected:
  // Leaves the collider at its default size, which the tests' numbers take as one unit a side,
  // centred on the object.
  GameObject* Box(const std::string& name, Vec3 pos, bool trigger = true) {
    auto* o = Make(name);
    o->transform().SetLocalPosition(pos);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->isTrigger = trigger;
    return o;
  }
};

TEST_F(TriggerTest, ActivationReportsExistingOverlapsAndDeactivationEndsThem) {
  auto* low = Box("low", {0, 0, 0});
  auto* lowProbe = low->AddComponent<Overlaps>();
  auto* high = Box("high", {0.5f, 0.5f, 0});
  high->SetActive(false);
  Frames(1);
  EXPECT_EQ(lowProbe->enters, 0);
  high->SetActive(true);
  // The probe joins after activation but before the frame, and still hears the enter because
  // overlaps are reported when the frame runs.
  auto* highProbe = high->AddComponent<Overlaps>();
  Frames(1);
  EXPECT_EQ(lowProbe->enters, 1);
  EXPECT_EQ(highProbe->enters, 1);
  high->SetActive(false);
  EXPECT_EQ(lowProbe->exits, 1);  // reported to the one that stays, at once
  EXPECT_EQ(highProbe->exits, 0);
  // Further frames must not report the same exit a second time.
  Frames(2);
  EXPECT_EQ(lowProbe->exits, 1);
}

TEST_F(TriggerTest, DestroyAndDisableEndOverlaps) {
  auto* a = Box("a", {0, 0, 0});
  auto* probe = a->AddComponent<Overlaps>();
  auto* b = Box("b", {0.2f, 0, 0});
  auto* c = Box("c", {-0.2f, 0, 0});
  Frames(1);
  EXPECT_EQ(probe->enters, 2);
  GameObject::Destroy(b);
  c->GetComponent<BoxCollider2D>()->SetEnabled(false);
  // No frame has run since the destroy and the disable, so both exits must have been delivered
  // inside those calls.
  EXPECT_EQ(probe->exits, 2);
  Frames(1);
  c->GetComponent<BoxCollider2D>()->SetEnabled(true);
  Frames(1);
  // Two enters from the start plus one for c coming back; b is destroyed and adds none.
  EXPECT_EQ(probe->enters, 3);
}

TEST_F(TriggerTest, TouchingEdgesDoNotOverlapAndMovesAreSeen) {
  auto* a = Box("a", {0, 0, 0});
  auto* probe = a->AddComponent<Overlaps>();
  // Box a ends at x = 0.5 and b starts at 1 - 0.5 = 0.5, so they share only an edge. At 0.9 b
  // starts at 0.4 and the interiors meet.
  auto* b = Box("b", {1, 0, 0});
  Frames(1);
  EXPECT_EQ(probe->enters, 0);
  b->transform().SetLocalPosition({0.9f, 0, 0});
  Frames(1);
  EXPECT_EQ(probe->enters, 1);
  b->transform().SetLocalPosition({3, 0, 0});
  Frames(1);
  EXPECT_EQ(probe->exits, 1);
}

TEST_F(TriggerTest, PointerReachesTheNearestCollider) {
  auto* cam = Make("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;
  // The far box is made first, so winning by creation order would give the wrong answer; the
  // smaller z must decide.
  auto* far = Box("far", {0, 0, 10}, false);
  auto* near = Box("near", {0, 0, 5}, false);
  auto* farClicks = far->AddComponent<Clicks>();
  auto* nearClicks = near->AddComponent<Clicks>();
  Vec2 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 540);
  EXPECT_FLOAT_EQ(centre.y, 960);
  backend.Press(centre);
  Frames(1);
  backend.Release(centre);
  Frames(1);
  EXPECT_EQ(nearClicks->downs, 1);
  EXPECT_EQ(nearClicks->asButton, 1);
  EXPECT_EQ(nearClicks->enters, 1);
  // The pointer never moved off the box: letting go is enough to end the hover.
  EXPECT_EQ(nearClicks->exits, 1);
  EXPECT_EQ(farClicks->downs, 0);
  near->GetComponent<BoxCollider2D>()->SetEnabled(false);
  // Press and release both arrive before one frame, and the pair must still count as a full click
  // on the box now exposed.
  backend.Press(centre);
  backend.Release(centre);
  Frames(1);
  EXPECT_EQ(farClicks->asButton, 1);
}

TEST_F(TriggerTest, ReleaseAwayFromThePressedColliderIsNotAClick) {
  auto* cam = Make("Camera")->AddComponent<Camera>();
  auto* box = Box("box", {0, 0, 0}, false);
  auto* clicks = box->AddComponent<Clicks>();
  Vec2 centre = cam->WorldToScreenPoint({0, 0, 0});
  backend.Press(centre);
  Frames(1);
  backend.Move({10, 10});
  backend.Release({10, 10});
  Frames(1);
  EXPECT_EQ(clicks->downs, 1);
  // The pressed collider still gets its mouse up although the pointer is elsewhere; only the
  // button click requires releasing over it.
  EXPECT_EQ(clicks->ups, 1);
  EXPECT_EQ(clicks->asButton, 0);
}

TEST_F(TriggerTest, PointerHitsAndTriggersFollowAMovedOrScaledParent) {
  auto* holder = Make("holder");
  auto* target = Make("target", holder);
  auto* hit = target->AddComponent<BoxCollider2D>();
  // These raycasts run with no frame between the changes, so each must see the current transforms
  // and enabled state by itself.
  EXPECT_EQ(engine.physics().Raycast({5, 0}), nullptr);
  holder->transform().SetLocalPosition({5, 0, 0});
  EXPECT_EQ(engine.physics().Raycast({5, 0}), hit);
  holder->transform().SetLocalScale(4);
  // At scale 4 the box spans x = 3 to 7, so 6.5 is inside; unscaled it would end at 5.5.
  EXPECT_EQ(engine.physics().Raycast({6.5f, 0}), hit);
  hit->SetEnabled(false);
  EXPECT_EQ(engine.physics().Raycast({6.5f, 0}), nullptr);
  hit->SetEnabled(true);
  EXPECT_EQ(engine.physics().Raycast({6.5f, 0}), hit);

  auto* grower = Make("grower");
  grower->transform().SetLocalPosition({0, 20, 0});
  auto* near = Make("near", grower);
  near->AddComponent<BoxCollider2D>()->isTrigger = true;
  auto* still = Make("still");
  still->transform().SetLocalPosition({3, 20, 0});
  auto* stillBox = still->AddComponent<BoxCollider2D>();
  stillBox->isTrigger = true;
  auto* seen = still->AddComponent<Overlaps>();
  Frames(1);
  // The near box ends at x = 0.5 and the still one starts at 2.5.
  EXPECT_EQ(seen->enters, 0);
  // Scaled by its parent the box reaches x = 3.
  grower->transform().SetLocalScale(6);
  Frames(1);
  EXPECT_EQ(seen->enters, 1);
  grower->transform().SetLocalPosition({-10, 20, 0});
  Frames(1);
  EXPECT_EQ(seen->exits, 1);
  // With the still box off, the grower's return to overlap must stay unreported until the box is
  // enabled again.
  stillBox->SetEnabled(false);
  grower->transform().SetLocalPosition({0, 20, 0});
  Frames(1);
  EXPECT_EQ(seen->enters, 1);
  stillBox->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(seen->enters, 2);
}
