#include "platform/ui/UiRaycaster.h"

namespace tn {

// Placeholder until the widgets land.
GameObject* UiRaycast(Engine&, Vec2) { return nullptr; }

}  // namespace tn
