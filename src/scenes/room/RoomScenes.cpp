/*
 * Adds each shipped room to the registry, the loading screen's targets and the engine's scenes,
 * all from its one RoomDef.
 */
#include "scenes/room/RoomScenes.h"

#include "platform/Engine.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomRegistry.h"
#include "room/core/RoomSnapshot.h"
#include "room/rooms/ShippedRooms.h"
#include "scenes/room/RoomScene.h"
#include "shell/LoadingScene.h"

void RegisterRoomScene(tn::Engine& engine, const RoomDef& def) {
  RoomRegistry::Add(def);
  LoadingScene::AddTarget(def.sceneNumber, def.scene, tn::Orientation::LandscapeLeft);
  // Holds a reference to def, not a copy, and reads it whenever the scene is built.
  engine.scenes().Register(def.scene, [&def](tn::Scene& scene) { BuildRoomScene(scene, def); });
}

void RegisterRoomScenes(tn::Engine& engine) {
  RoomSnapshot::Register();
  for (const RoomDef* def : ShippedRooms()) RegisterRoomScene(engine, *def);
}
