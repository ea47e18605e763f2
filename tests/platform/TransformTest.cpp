/*
 * Checks that world positions, rotations and scales stay right although the transform keeps
 * computed values between reads. The first test reads, changes something and reads again, then
 * discards the kept values and compares with a fresh computation. The others cover objects under a
 * UI canvas, whose place comes from a layout that can be edited without calling the transform, and
 * the function pointers through which the transform reaches the UI code.
 */
#include "platform/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiWalker.h"
#include "support/EngineFixture.h"

using namespace tn;

namespace {

using TransformTest = EngineFixture;

// A copy of the world values at one moment, so that later changes to the object do not alter it.
struct World {
  Vec3 position;
  float rotation;
  Vec3 scale;
};

World Read(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

// Compares with a tolerance of a few float steps, since two ways to the same value may round
// differently.
void ExpectSame(const World& got, const World& want) {
  EXPECT_FLOAT_EQ(got.position.x, want.position.x);
  EXPECT_FLOAT_EQ(got.position.y, want.position.y);
  EXPECT_FLOAT_EQ(got.position.z, want.position.z);
  EXPECT_FLOAT_EQ(got.rotation, want.rotation);
  EXPECT_FLOAT_EQ(got.scale.x, want.scale.x);
  EXPECT_FLOAT_EQ(got.scale.y, want.scale.y);
}

// Kept world values follow every change that moves an object: read (so they are
// kept), change, and compare with values worked out afresh.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChange) {
  struct Objects {
    GameObject *root, *mid, *leaf, *other;
  };
  struct Case {
    const char* what;
    std::function<void(Objects&)> change;
    // Without this flag a case whose change did nothing would pass unnoticed, because the kept and
    // fresh values would agree anyway.
    bool moves = true;  // whether the leaf's world values change
  };
  const Case cases[] = {
      {"root moved", [](Objects& o) { o.root->transform().SetLocalPosition({3, -2, 5}); }},
      {"middle turned", [](Objects& o) { o.mid->transform().SetLocalRotation(30); }},
      {"middle scaled", [](Objects& o) { o.mid->transform().SetLocalScale({2, 0.5f, 1}); }},
      {"middle scaled evenly", [](Objects& o) { o.mid->transform().SetLocalScale(3); }},
      {"leaf placed in the world", [](Objects& o) { o.leaf->transform().SetPosition({7, 7, 0}); }},
      {"leaf moved to another parent", [](Objects& o) { o.leaf->SetParent(o.other, false); }},
      {"middle moved to another parent", [](Objects& o) { o.mid->SetParent(o.other, false); }},
      {"middle moved keeping its place", [](Objects& o) { o.mid->SetParent(o.other, true); }, false},
      {"leaf taken to the top", [](Objects& o) { o.leaf->SetParent(nullptr, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Objects o;
    o.root = Make("root");
    o.mid = Make("mid", o.root);
    o.leaf = Make("leaf", o.mid);
    o.other = Make("other");
    // Offsets and turns differ between the two trees so that a wrong parent shows. The middle
    // starts at world (1.5, 2, 1), and its quarter turn points the leaf's local x along the
    // world's y axis.
    o.root->transform().SetLocalPosition({1, 2, 0});
    o.mid->transform().SetLocalPosition({0.5f, 0, 1});
    o.mid->transform().SetLocalRotation(90);
    o.leaf->transform().SetLocalPosition({1, 0, 0});
    o.other->transform().SetLocalPosition({-4, 1, 0});
    o.other->transform().SetLocalRotation(-45);
    o.other->transform().SetLocalScale(2);
    World before = Read(o.leaf->transform());
    // The result is dropped on purpose: reading makes the transform keep values that the change
    // could leave stale.
    Read(o.mid->transform());
    c.change(o);
    World kept = Read(o.leaf->transform()), keptMid = Read(o.mid->transform());
    // Discards the kept values, so the reads below compute everything again. Both reads above must
    // come first, or there would be nothing old to compare.
    Transform::Changed();
    ExpectSame(kept, Read(o.leaf->transform()));
    ExpectSame(keptMid, Read(o.mid->transform()));
    auto apart = [](float a, float b) { return std::fabs(a - b) > 1e-4f; };
    bool moved = apart(kept.position.x, before.position.x) || apart(kept.position.y, before.position.y) ||
                 apart(kept.rotation, before.rotation) || apart(kept.scale.x, before.scale.x);
    EXPECT_EQ(moved, c.moves);
    // The middle goes with whichever tree it is in. The leaf is named too because the last case
    // takes it out of both.
    for (GameObject* g : {o.root, o.other, o.leaf}) GameObject::Destroy(g);
  }
}

// A plain object under a UI object follows its layout, even when the layout is
// changed in place through a reference kept from before.
TEST_F(TransformTest, ObjectsUnderUiFollowLayoutChangesMadeInPlace) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = Make("Panel", canvas);
  RectLayout& layout = panel->transform().rect();
  GameObject* marker = Make("Marker", panel);
  // With no offset of its own, the marker must stand exactly where the panel does.
  marker->transform().SetLocalPosition({0, 0, 0});
  Vec3 at = marker->transform().position();
  EXPECT_FLOAT_EQ(at.x, panel->transform().position().x);
  // Only a field is written here and no transform method is called, so the marker's kept position
  // has to notice the change by itself.
  layout.anchoredPosition = {200, 0};
  Vec3 moved = marker->transform().position();
  EXPECT_GT(moved.x, at.x);
  EXPECT_FLOAT_EQ(moved.x, panel->transform().position().x);
  // Moving both anchors to the canvas corner shifts the panel left while its offset of 200 stays.
  layout.anchorMin = layout.anchorMax = {0, 0};
  EXPECT_LT(marker->transform().position().x, moved.x);
}

// The engine installs the UI layer's hooks: a UI object's world position is the one
// its layout gives, whoever links the UI walker.
TEST_F(TransformTest, TheEngineInstallsTheUiHooks) {
  // The fixture's engine already exists, so the pointers must be set before any canvas is created.
  EXPECT_EQ(Transform::uiWorldPosition, &UiWalker::WorldPosition);
  EXPECT_EQ(Transform::canvasRootRect, &UiWalker::RootRect);
  EXPECT_EQ(Transform::uiSetWorldPosition, &UiWalker::SetWorldPosition);
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* button = Make("Button", canvas);
  button->transform().rect().anchoredPosition = {300, 0};
  EXPECT_FLOAT_EQ(button->transform().position().x, UiWalker::WorldPosition(button->transform()).x);
  EXPECT_GT(button->transform().position().x, 0);
}

}  // namespace
