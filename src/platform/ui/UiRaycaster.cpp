/*
 * Finds the object under a screen point by walking the canvases from the front and stopping at the
 * first one with a hit.
 */
#include "platform/ui/UiRaycaster.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiWalker.h"

namespace tn {

GameObject* UiRaycast(Engine& engine, Vec2 screenPos) {
  // Shared by all calls to reuse its storage, so two threads must not run this at once.
  static std::vector<DrawEntry> canvases;
  UiWalker::CollectCanvases(engine, canvases);
  // Canvases from the front; inside one, the last hit in hierarchy order is on top.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const GameObject* hit = nullptr;
    UiWalker::Walk(*static_cast<Canvas*>(it->part), [&](const GameObject& o, const UiNodeState& s) {
      if (!s.blocksRaycasts) return;
      for (auto& comp : o.components()) {
        auto* u = comp->uiPart();
        if (!u || !u->enabled()) continue;
        // Letting only images and texts through is what makes the cast to Graphic below valid.
        if (u->uiKind() != UiComponent::Kind::Image && u->uiKind() != UiComponent::Kind::Text) continue;
        if (!static_cast<Graphic*>(u)->raycastTarget) continue;
        if (UiWalker::Hits(s, s.rect, screenPos)) hit = &o;
      }
    });
    if (hit) return const_cast<GameObject*>(hit);
  }
  return nullptr;
}

}  // namespace tn
