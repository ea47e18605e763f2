#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ui/SpriteRenderer.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "room/menu/EnableDisableItems.h"
#include "room/rooms/ItemUnlockScript.h"
#include "room/rooms/ItemUnlockScript2.h"
#include "room/rooms/Kitchen_Manager.h"
#include "room/core/MyButton.h"
#include "room/rooms/Main_Manager.h"
#include "room/rooms/ShippedRooms.h"
#include "room/core/RoomGrid.h"
#include "room/rooms/drag_btn.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneFixture.h"

// The guest room loaded on the headless engine, played through the pointer.
class RoomFixture : public SceneFixture {
 protected:
  RoomFixture() { RegisterGameScenes(engine); }

  // Enters the room with these stored values and this shared balance.
  void Enter(const std::map<std::string, int>& stored = {}, int coins = 100) {
    for (const auto& [k, v] : stored) store->SetInt(k, v);
    store->SetInt("coin", coins);
    Reload();
    engine.scenes().LoadScene(def->scene);
    Frames(2);
  }
  // The task counter t with the tasks before it done.
  std::map<std::string, int> DoneUpTo(int t) {
    std::map<std::string, int> m{{def->taskKey, t}};
    for (int c = 0; c < t && c <= def->N(); ++c) m[def->doneKeys[static_cast<size_t>(c)]] = 1;
    return m;
  }

  RoomController& room() { return *RoomController::active; }
  UnlockController& unlock() { return *room().links.unlock(); }

  // An object of the room scene by its path from the scene root, inactive ones too.
  tn::GameObject* Obj(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (tn::GameObject* r : engine.scenes().active().roots()) {
      if (r->name() != head) continue;
      if (slash == std::string::npos) return r;
      if (tn::GameObject* o = r->Find(path.substr(slash + 1))) return o;
    }
    ADD_FAILURE() << "no object " << path;
    return nullptr;
  }
  std::string Task(int c) { return "Tasks/" + def->doneKeys[static_cast<size_t>(c)]; }
  tn::GameObject* Draggable(int c) { return Obj(Task(c) + "/DragPopUp/" + std::to_string(c)); }
  tn::GameObject* Target(int c) { return Obj(Task(c) + "/DragPopUp/Target"); }

  // Presses at one object, moves a step a frame and lets go over another.
  void Drag(tn::GameObject* from, tn::Vec2 to, float seconds = 0.3f) {
    ASSERT_TRUE(from);
    const tn::Vec2 a = Widget::ScreenPoint(from);
    backend.Move(a);
    backend.Press(a);
    Frames(1);
    const int steps = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= steps; ++i) {
      const float f = static_cast<float>(i) / steps;
      backend.Move({a.x + (to.x - a.x) * f, a.y + (to.y - a.y) * f});
      Frames(1);
    }
    backend.Release(to);
    Frames(1);
  }
  void Drag(tn::GameObject* from, tn::GameObject* to, float seconds = 0.3f) {
    Drag(from, Widget::ScreenPoint(to), seconds);
  }
  // Taps a world button (a front button or an after-button).
  void TapObj(const std::string& path) {
    tn::GameObject* o = Obj(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not on screen";
    Tap(Widget::ScreenPoint(o));
  }
  // Opens task c from its front button and drops its draggable on the target.
  void OpenAndDrop(int c) {
    TapObj(Task(c) + "/FrontBtn");
    Seconds(0.5);
    Drag(Draggable(c), Target(c));
  }
  // Pays task c and, for an item, picks look k and ticks.
  void Furnish(int c, int k) {
    OpenAndDrop(c);
    Seconds(1.6);
    if (c == 0) return;
    Press(Obj("Grids/Grid" + std::to_string(c - 1) + "/Variant" + std::to_string(k)));
    Press(Obj("Grids/Grid" + std::to_string(c - 1) + "/Tick"));
    Seconds(0.6);
  }

  static std::vector<std::string> Names(const std::vector<tn::Ref<tn::GameObject>>& list) {
    std::vector<std::string> out;
    for (auto& r : list) out.push_back(r ? r->name() : "");
    return out;
  }
  std::vector<std::string> Groups(int from, int to) {
    std::vector<std::string> out;
    for (int c = from; c <= to; ++c) out.push_back(def->doneKeys[static_cast<size_t>(c)]);
    return out;
  }
  int Stored(const std::string& key, int def = -999) { return store->GetInt(key, def); }
  float CameraY() { return tn::Camera::main()->transform().position().y; }
  float Scale(const std::string& path) { return Obj(path)->transform().localScale().x; }
  std::string SpriteOf(const std::string& path) { return Obj(path)->GetComponent<tn::SpriteRenderer>()->sprite; }
  int Order(tn::GameObject* o) { return o->GetComponent<tn::SpriteRenderer>()->sortingOrder; }
  std::string Item(int c) { return "Room/" + def->Item(c)->object; }

  const RoomDef* def = &GuestRoomDef();
};
