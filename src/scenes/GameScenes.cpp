#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayScene.h"
#include "scenes/ShellScenes.h"

void RegisterGameScenes(tn::Engine& engine) {
  RegisterShellScenes(engine);
  RegisterPlayScene(engine);
  RegisterMenuScene(engine);
}
