#pragma once

namespace tn {
class Engine;
}

// Registers the "Menu" scene: the tile game's home screen with its level select.
void RegisterMenuScene(tn::Engine& engine);
