/*
 * Collects the registration of all scene groups in a single call, so start-up code needs only this
 * function and not the separate scene headers. A new scene group has to be added here to be
 * registered along with the others.
 */
#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/play/PlayScene.h"
#include "scenes/room/MainMenuSceneBuilder.h"
#include "scenes/room/RoomScenes.h"
#include "scenes/room/SelectionSceneBuilder.h"
#include "scenes/room/TileToyScene.h"
#include "scenes/shell/ShellScenes.h"

void RegisterGameScenes(tn::Engine& engine) {
  RegisterShellScenes(engine);
  RegisterPlayScene(engine);
  RegisterMenuScene(engine);
  RegisterSelectionScene(engine);
  RegisterMainMenuScene(engine);
  RegisterRoomScenes(engine);
  RegisterTileToyScene(engine);
}
