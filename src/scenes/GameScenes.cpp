#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayScene.h"
#include "scenes/ShellScenes.h"
#include "scenes/room/GuestRoomScene.h"

void RegisterGameScenes(tn::Engine& engine) {
  RegisterShellScenes(engine);
  RegisterPlayScene(engine);
  RegisterMenuScene(engine);
  RegisterGuestRoomScene(engine);
}
