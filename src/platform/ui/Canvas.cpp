/*
 * Keeps one list of the canvases alive in the process and works out how a canvas is placed by
 * climbing its parents. The constructor enters a canvas in the list and the destructor takes it
 * out. Root and scale are looked up afresh on each call, so moving or disabling a canvas needs no
 * notice.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace tn {

namespace {
// A function-local static is built on first use, so a canvas constructed during static
// initialisation still finds the list ready.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> all;
  return all;
}
}  // namespace

Canvas::Canvas() : UiComponent(Kind::Canvas) { Registry().push_back(this); }

Canvas::~Canvas() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() { transform().rect(); }

// The climb goes on past the first hit, so the topmost enabled canvas wins. The starting canvas
// stands in when none is found, even if it is disabled itself.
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
