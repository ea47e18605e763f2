#include "scenes/GameScenes.h"

#include "platform/Engine.h"

void RegisterGameScenes(tn::Engine& engine) {}
