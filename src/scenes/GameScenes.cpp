#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/play/PlayScene.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/room/RoomScenes.h"

void RegisterGameScenes(tn::Engine& engine) {
  RegisterShellScenes(engine);
  RegisterPlayScene(engine);
  RegisterMenuScene(engine);
  RegisterRoomScenes(engine);
}
