#include "scenes/room/RoomScenes.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "room/rooms/ItemUnlockScript.h"
#include "room/rooms/ItemUnlockScript1.h"
#include "room/rooms/ItemUnlockScript2.h"
#include "room/rooms/Kitchen_Manager.h"
#include "room/rooms/Main_Manager.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomSnapshot.h"
#include "room/rooms/Washroom_Manager.h"
#include "room/rooms/drag_btn.h"
#include "room/rooms/drag_kitchen.h"
#include "room/rooms/drag_washroom.h"
#include "scenes/room/RoomScene.h"

namespace {

// A room scene built from its table with that room's three classes.
template <class Room, class Unlock, class Drag>
void Register(tn::Engine& engine, const RoomDef& def) {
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
