#pragma once

namespace tn {
class Engine;
}

// Registers the development scene "TileToy": the three-of-a-kind toy board alone.
// Nothing leads to it; --scene TileToy opens it.
void RegisterTileToyScene(tn::Engine& engine);
