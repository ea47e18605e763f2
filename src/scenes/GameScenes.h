#pragma once

namespace tn {
class Engine;
}

// Registers every scene of the game with the engine's scene manager.
void RegisterGameScenes(tn::Engine& engine);
