#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/play/PlayScene.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/room/GuestRoomScene.h"

void RegisterGameScenes(tn::Engine& engine) {
  RegisterShellScenes(engine);
  RegisterPlayScene(engine);
  RegisterMenuScene(engine);
  RegisterGuestRoomScene(engine);
}
