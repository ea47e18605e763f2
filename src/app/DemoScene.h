#pragma once

namespace tn {
class Engine;
}

// Registers "Demo", a development scene that shows sprites, emoji, text and UI and
// has one button, to try the desktop program without the game's scenes.
void RegisterDemoScene(tn::Engine& engine);
