#include "platform/ui/Canvas.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace tn {

void Canvas::Awake() { transform().rect(); }

const Canvas* Canvas::rootCanvas() const {
  const Canvas* top = this;
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) top = c;
  return top;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::World) return 1;
  auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  Engine* e = Engine::Current();
  return scaler->ScaleFactor(e ? e->device().screenSize() : Vec2{1080, 1920});
}

}  // namespace tn
