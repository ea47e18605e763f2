/*
 * Checks that a box collider's world bounds stay right when they are kept between reads. One test
 * applies an ordered list of changes to a small hierarchy and reads the bounds after each; the
 * other edits a UI panel's layout directly and reads the bounds of a box below it. ExpectRect
 * compares the edges within a small tolerance and names the step that failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/physics/BoxCollider2D.h"

using namespace tn;

namespace {

void ExpectRect(const Rect& got, const Rect& want, const std::string& step) {
  EXPECT_NEAR(got.minX, want.minX, 1e-4) << step;
  EXPECT_NEAR(got.minY, want.minY, 1e-4) << step;
  EXPECT_NEAR(got.maxX, want.maxX, 1e-4) << step;
  EXPECT_NEAR(got.maxY, want.maxY, 1e-4) << step;
}

}  // namespace

using BoxCollider2DTest = UiFixture;

// Kept bounds follow every change on the way up, and only those.
TEST_F(BoxCollider2DTest, KeptBoundsFollowTheirTransformsAndTheCollider) {
  auto* grand = Make("grand");
  auto* parent = Make("parent", grand);
  auto* child = Make("child", parent);
  auto* other = Make("other");
  child->transform().SetLocalPosition({1, 0, 0});
  auto* box = child->AddComponent<BoxCollider2D>();
  box->size = {2, 2};
  struct Step {
    std::string name;
    std::function<void()> change;
    Rect want;
  };
  // Each step builds on the ones before, so the order matters. With the parent at x = 10 and scale
  // 2, the child's centre is 10 + 2 * 1 = 12; the offset of 0.5 adds 1, and half the width is 2,
  // so minX is 13 - 2 = 11. The 90 degree turn swings the centre from (13, 5) to (10, 8), but the
  // 8 by 4 extents stay unturned.
  const std::vector<Step> steps = {
      {"as made", [] {}, {0, -1, 2, 1}},
      {"parent moved", [&] { parent->transform().SetLocalPosition({10, 0, 0}); }, {10, -1, 12, 1}},
      {"grandparent moved", [&] { grand->transform().SetLocalPosition({0, 5, 0}); }, {10, 4, 12, 6}},
      {"parent scaled", [&] { parent->transform().SetLocalScale(2); }, {10, 3, 14, 7}},
      {"offset", [&] { box->offset = {0.5f, 0}; }, {11, 3, 15, 7}},
      {"size", [&] { box->size = {4, 2}; }, {9, 3, 17, 7}},
      {"parent turned", [&] { parent->transform().SetLocalRotation(90); }, {6, 6, 14, 10}},
      {"made a root, staying put", [&] { child->SetParent(nullptr, true); }, {6, 6, 14, 10}},
      {"old parent moved", [&] { parent->transform().SetLocalPosition({-50, 0, 0}); }, {6, 6, 14, 10}},
      {"moved while disabled", [&] {
         box->SetEnabled(false);
         // The move happens while the collider is off, so enabling it must not bring back the old
         // bounds. The child kept its scale and turn as a root, which puts the box centre at (0,
         // 1).
         child->transform().SetLocalPosition({0, 0, 0});
         box->SetEnabled(true);
       }, {-4, -1, 4, 3}},
      {"under a new parent", [&] { child->SetParent(grand, false); }, {-4, 4, 4, 8}},
  };
  for (const Step& s : steps) {
    s.change();
    ExpectRect(box->bounds(), s.want, s.name);
    // Something elsewhere moves: the kept bounds stand.
    other->transform().SetLocalPosition({float(other->transform().localPosition().x + 1), 0, 0});
    ExpectRect(box->bounds(), s.want, s.name + ", then another object moved");
  }
}

// A UI object's layout changes in place, unseen: bounds below one are not kept.
TEST_F(BoxCollider2DTest, BoundsUnderAUiObjectFollowItsLayout) {
  auto* canvas = MakeCanvas("canvas");
  auto* panel = Make("panel", canvas);
  RectLayout& layout = panel->transform().rect();
  auto* box = Make("box", panel)->AddComponent<BoxCollider2D>();
  Frames(1);
  Rect before = box->bounds();
  layout.anchoredPosition.x += 200;
  // Read with no frame in between, so the layout edit itself must show.
  Rect after = box->bounds();
  EXPECT_GT(after.minX, before.minX);
  EXPECT_FLOAT_EQ(after.Width(), before.Width());
}
