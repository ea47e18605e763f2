/*
 * Gathers the textures drawn between BeginPass and EndPass in one static list. Colour and depth
 * are copied into the item at the call, so later changes leave it alone.
 */
#include "platform/ui/Gui.h"

#include <algorithm>

namespace tn {

void Gui::DrawTexture(const Rect& screenRect, const std::string& path) { DrawTexture(screenRect, path, color); }

void Gui::DrawTexture(const Rect& screenRect, const std::string& path, Color tint) {
  // Outside the pass there is no frame to draw into.
  if (!inPass_) return;
  items_.push_back({screenRect, path, tint, depth});
}

void Gui::BeginPass() {
  items_.clear();
  inPass_ = true;
  BeginComponent();
}

void Gui::BeginComponent() {
  color = Color::White();
  depth = 0;
}

// The result is the shared list itself, which the next BeginPass empties.
std::vector<Gui::Item>& Gui::EndPass() {
  inPass_ = false;
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  BeginComponent();
  return items_;
}

}  // namespace tn
