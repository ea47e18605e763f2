#pragma once

namespace tn {
class Engine;
}

// Name of the scene the engine opens first.
inline constexpr const char* kFirstScene = "Preload";
// The boot loader's full-screen background, the first picture a player sees.
inline constexpr const char* kBootBackground = "Sprite/bg/splash";

// Registers the shell's scenes: the first scene "Preload", the boot loader
// "LoadScene" and the loading screen "LoadingScene".
void RegisterShellScenes(tn::Engine& engine);
