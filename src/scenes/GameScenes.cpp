#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/PlayScene.h"

void RegisterGameScenes(tn::Engine& engine) { RegisterPlayScene(engine); }
