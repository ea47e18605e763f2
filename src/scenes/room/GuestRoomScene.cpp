/*
 * Registers the guest room by pairing its definition with the three component classes it uses, and
 * leaves the construction itself to the shared room builder.
 */
#include "scenes/room/GuestRoomScene.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "room/ItemUnlockScript.h"
#include "room/Main_Manager.h"
#include "room/RoomDef.h"
#include "room/RoomSnapshot.h"
#include "room/drag_btn.h"
#include "scenes/room/RoomScene.h"

void RegisterGuestRoomScene(tn::Engine& engine) {
  RoomSnapshot::Register();
  const RoomDef& def = GuestRoomDef();
  // The lambda keeps def by reference, so the definition must outlive the registration.
  engine.scenes().Register(def.scene, [&def](tn::Scene& scene) {
    BuildRoomScene(scene, def,
                   {[](tn::GameObject* o) -> UnlockController* { return o->AddComponent<ItemUnlockScript>(); },
                    [](tn::GameObject* o) -> RoomController* { return o->AddComponent<Main_Manager>(); },
                    [](tn::GameObject* o) -> RoomDraggable* { return o->AddComponent<drag_btn>(); }});
  });
}
