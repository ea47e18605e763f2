#pragma once

namespace tn {
class Engine;
}

// Registers the room makeover's title menu "MainMenu". No scene change leads to it:
// it is reached with --scene MainMenu.
void RegisterMainMenuScene(tn::Engine& engine);
