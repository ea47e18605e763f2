// No button or counter of a room's HUD covers a decorable item: every item's drawn
// rectangle in every look, with the camera at rest, against every HUD rectangle, in every
// room. The wall and the floor are surfaces behind everything and are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"
#include "room/core/RoomController.h"
#include "room/core/RoomRegistry.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneFixture.h"

namespace {

struct Box {
  std::string name;
  tn::Rect r;
};

std::string Text(const tn::Rect& r) {
  return "(" + std::to_string(int(r.minX)) + ", " + std::to_string(int(r.minY)) + ") - (" + std::to_string(int(r.maxX)) +
         ", " + std::to_string(int(r.maxY)) + ")";
}

// The screen box around everything visible under a HUD piece.
void Grow(const tn::GameObject& o, tn::Rect& box, bool& any) {
  if (!o.activeSelf()) return;
  const bool drawn = (o.GetComponent<tn::Image>() && o.GetComponent<tn::Image>()->color.a > 0.01f) ||
                     (o.GetComponent<tn::Text>() && !o.GetComponent<tn::Text>()->text.empty());
  tn::UiNodeState s;
  if (drawn && tn::UiWalker::StateOf(o, s)) {
    const tn::Rect r = tn::UiWalker::ScreenBounds(s, s.rect);
    if (!any) box = r;
    box = {std::min(box.minX, r.minX), std::min(box.minY, r.minY), std::max(box.maxX, r.maxX), std::max(box.maxY, r.maxY)};
    any = true;
  }
  for (const tn::GameObject* c : o.children()) Grow(*c, box, any);
}

class RoomSafeAreaTest : public SceneFixture {
 protected:
  RoomSafeAreaTest() { RegisterGameScenes(engine); }

  // Enters the room with every task done, so every item stands at full size.
  void EnterFurnished(const RoomDef& def) {
    for (int c = 0; c <= def.N(); ++c) store->SetInt(def.doneKeys[static_cast<size_t>(c)], 1);
    store->SetInt(def.taskKey, def.N() + 1);
    Reload();
    engine.scenes().LoadScene(def.scene);
    Seconds(1);
  }
  // The screen box of a world sprite at the camera as it stands.
  static tn::Rect Drawn(const tn::GameObject& o) {
    const auto* sr = o.GetComponent<tn::SpriteRenderer>();
    const tn::Vec3 at = o.transform().position();
    const tn::Vec3 s = o.transform().localScale();
    const tn::Vec2 half{sr->size.x * s.x / 2, sr->size.y * s.y / 2};
    const tn::Vec2 a = tn::Camera::main()->WorldToScreenPoint({at.x - half.x, at.y + half.y, 0});
    const tn::Vec2 b = tn::Camera::main()->WorldToScreenPoint({at.x + half.x, at.y - half.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  std::vector<Box> Hud() {
    std::vector<Box> out;
    for (tn::GameObject* root : engine.scenes().active().roots()) {
      if (root->name() != "HUD") continue;
      for (const tn::GameObject* piece : root->children()) {
        tn::Rect box{};
        bool any = false;
        Grow(*piece, box, any);
        if (any) out.push_back({"HUD/" + piece->name(), box});
      }
    }
    return out;
  }
};

TEST_F(RoomSafeAreaTest, NoHudPieceCoversAnItemInAnyLook) {
  ASSERT_FALSE(RoomRegistry::Rooms().empty());
  for (const RoomDef* def : RoomRegistry::Rooms()) {
    SCOPED_TRACE(def->scene);
    // Furnished: every task done, so every item stands at full size.
    for (int c = 0; c <= def->N(); ++c) store->SetInt(def->doneKeys[static_cast<size_t>(c)], 1);
    store->SetInt(def->taskKey, def->N() + 1);
    Reload();
    engine.scenes().LoadScene(def->scene);
    Seconds(1);
    ASSERT_TRUE(RoomController::active);
    ASSERT_NEAR(tn::Camera::main()->gameObject()->transform().position().y, 0, 1e-3) << "the camera rests at y 0";
    const std::vector<Box> hud = Hud();
    ASSERT_GE(hud.size(), 5u) << "home, settings, video, both counters";
    RoomController& room = *RoomController::active;
    for (int c = 1; c <= def->N(); ++c) {
      const RoomItemDef& item = *def->Item(c);
      if (item.surface) continue;
      tn::GameObject* o = room.ItemObject(c);
      ASSERT_TRUE(o);
      auto* sr = o->GetComponent<tn::SpriteRenderer>();
      ASSERT_TRUE(sr);
      for (int k = 0; k < item.variants; ++k) {
        room.VariantPressed(c, k);
        Frames(1);
        const tn::Vec3 at = o->transform().position();
        const tn::Vec3 s = o->transform().localScale();
        const tn::Vec2 half{sr->size.x * s.x / 2, sr->size.y * s.y / 2};
        const tn::Vec2 a = tn::Camera::main()->WorldToScreenPoint({at.x - half.x, at.y + half.y, 0});
        const tn::Vec2 b = tn::Camera::main()->WorldToScreenPoint({at.x + half.x, at.y - half.y, 0});
        const tn::Rect drawn{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        for (const Box& h : hud)
          EXPECT_FALSE(drawn.Intersects(h.r)) << item.object << " look " << k << " at " << Text(drawn) << " under "
                                            << h.name << " at " << Text(h.r);
      }
    }
  }
}

// An edit badge is small (at most 40 px), inside its item, under no HUD piece and no item
// in front; a tap on it reaches its own item first, though every after-button covers
// its whole item.
TEST_F(RoomSafeAreaTest, EditBadgesAreSmallInsideTheirItemAndReachIt) {
  for (const RoomDef* def : RoomRegistry::Rooms()) {
    SCOPED_TRACE(def->scene);
    EnterFurnished(*def);
    ASSERT_TRUE(RoomController::active);
    RoomController& room = *RoomController::active;
    const std::vector<Box> hud = Hud();
    for (int g = 0; g < def->N(); ++g) {
      const RoomItemDef& item = *def->Item(g + 1);
      tn::GameObject* after = room.afterButton[static_cast<size_t>(g)].get();
      ASSERT_TRUE(after && after->activeSelf()) << item.object;
      const tn::Rect badge = Drawn(*after->Find("Badge"));
      EXPECT_LE(badge.maxX - badge.minX, 40.5f) << item.object;
      for (const Box& h : hud) EXPECT_FALSE(badge.Intersects(h.r)) << item.object << "'s badge under " << h.name;
      const tn::Vec2 centre = badge.Center();
      for (int c = 1; c <= def->N(); ++c) {
        const RoomItemDef& other = *def->Item(c);
        if (other.surface) continue;
        const tn::Rect r = Drawn(*room.ItemObject(c));
        if (c == g + 1) {
          EXPECT_TRUE(r.Contains({badge.minX, badge.minY}) && r.Contains({badge.maxX, badge.maxY})) << item.object;
        } else if (other.sortingOrder > item.sortingOrder) {
          EXPECT_FALSE(badge.Intersects(r)) << item.object << "'s badge under " << other.object;
        }
      }
      // The nearest collider under the badge is its own.
      for (size_t h = 0; h < room.afterButton.size(); ++h) {
        tn::GameObject* o = room.afterButton[h].get();
        if (!o || static_cast<int>(h) == g || o->transform().position().z >= after->transform().position().z) continue;
        const RoomItemDef& other = *def->Item(static_cast<int>(h) + 1);
        const tn::Rect r = Drawn(*room.ItemObject(static_cast<int>(h) + 1));
        EXPECT_FALSE(r.Contains(centre)) << item.object << "'s badge is taken by " << other.object;
      }
    }
  }
}

}  // namespace
