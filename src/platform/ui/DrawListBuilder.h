#pragma once
#include <vector>

#include "platform/DrawList.h"

namespace tn {

class Component;
class Engine;

// Collects what the live scenes draw (sprites, UI, text, particles, the full-screen
// texture) into a back-to-front list in logical screen pixels.
void BuildDrawList(Engine& engine, DrawList& out);
// A frame nobody looks at: the list gets only its size and clear colour, no items. The
// immediate pass still runs over the active ones of `components` (an OnGUI handler
// keeps state: a fade advances there), and what it draws is dropped.
void BuildUnseenFrame(Engine& engine, DrawList& out, const std::vector<Component*>& components);

}  // namespace tn
