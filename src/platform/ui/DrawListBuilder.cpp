#include "platform/ui/DrawListBuilder.h"

#include "platform/Engine.h"

namespace tn {

// Placeholder until the widgets land.
void BuildDrawList(Engine& engine, DrawList& out) {
  out.Clear();
  out.width = engine.device().width();
  out.height = engine.device().height();
}

}  // namespace tn
