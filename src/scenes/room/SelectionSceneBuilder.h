#pragma once

namespace tn {
class Engine;
}

// Registers the room selection "2.Selection".
void RegisterSelectionScene(tn::Engine& engine);
