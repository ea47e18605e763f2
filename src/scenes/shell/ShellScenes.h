#pragma once

namespace tn {
class Engine;
}

// Name of the scene the engine opens first.
inline constexpr const char* kFirstScene = "Preload";

// Registers the shell's scenes: the first scene "Preload", the boot loader
// "LoadScene" and the loading screen "LoadingScene".
void RegisterShellScenes(tn::Engine& engine);
