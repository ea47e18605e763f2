#pragma once

namespace tn {
class Engine;
}

// Registers the "Play" scene: the game screen of one level of the tile puzzle.
void RegisterPlayScene(tn::Engine& engine);
