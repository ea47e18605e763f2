#pragma once
#include "platform/DrawList.h"

namespace tn {

class Engine;

// Collects what the live scenes draw (sprites, UI, text, particles, the full-screen
// texture) into a back-to-front list in logical screen pixels.
void BuildDrawList(Engine& engine, DrawList& out);

}  // namespace tn
