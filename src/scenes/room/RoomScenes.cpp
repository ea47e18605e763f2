/*
 * Turns three room tables into scenes that share one builder. The template wraps each room's
 * component classes as functions returning their base types, so BuildRoomScene can add them
 * without knowing the concrete classes. Nothing is built at registration; that happens when the
 * engine runs the stored function.
 */
#include "scenes/room/RoomScenes.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "room/ItemUnlockScript.h"
#include "room/ItemUnlockScript1.h"
#include "room/ItemUnlockScript2.h"
#include "room/Kitchen_Manager.h"
#include "room/Main_Manager.h"
#include "room/RoomDef.h"
#include "room/RoomSnapshot.h"
#include "room/Washroom_Manager.h"
#include "room/drag_btn.h"
#include "room/drag_kitchen.h"
#include "room/drag_washroom.h"
#include "scenes/room/RoomScene.h"

namespace {

// A room scene built from its table with that room's three classes.
template <class Room, class Unlock, class Drag>
void Register(tn::Engine& engine, const RoomDef& def) {
  // The stored function holds the table by reference, so the table must outlive the engine's list
  // of scenes.
  engine.scenes().Register(def.scene, [&def](tn::Scene& scene) {
    BuildRoomScene(scene, def,
                   {[](tn::GameObject* o) -> UnlockController* { return o->AddComponent<Unlock>(); },
                    [](tn::GameObject* o) -> RoomController* { return o->AddComponent<Room>(); },
                    [](tn::GameObject* o) -> RoomDraggable* { return o->AddComponent<Drag>(); }});
  });
}

}  // namespace

void RegisterRoomScenes(tn::Engine& engine) {
  RoomSnapshot::Register();
  Register<Main_Manager, ItemUnlockScript, drag_btn>(engine, GuestRoomDef());
  Register<Washroom_Manager, ItemUnlockScript1, drag_washroom>(engine, WashroomDef());
  Register<Kitchen_Manager, ItemUnlockScript2, drag_kitchen>(engine, KitchenDef());
}
