#pragma once
#include <string>
#include <vector>

#include "platform/ui/LayerIndexCache.h"
#include "platform/ui/UiComponent.h"

namespace tn {

enum class RenderMode {
  Overlay,  // screen space, drawn over every world sprite
  Camera,   // screen space, sorted among world sprites by its layer and order
  World,    // a rect placed in the world, sorted among world sprites
};

// The root of a UI tree. Its children are drawn in hierarchy order; the canvas as a
// whole is drawn by its sorting layer and order. A nested canvas with
// overrideSorting is drawn on its own by its own layer and order.
class Canvas : public UiComponent {
 public:
  Canvas();
  ~Canvas() override;
  // Every canvas in existence, in creation order.
  static const std::vector<Canvas*>& All();
  RenderMode renderMode = RenderMode::Overlay;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;

  void Awake() override;
  // True when no enabled canvas sits above this one.
  bool isRootCanvas() const;
  // The canvas whose mode and scaler place this one.
  const Canvas* rootCanvas() const;
  // Canvas units to screen pixels (the scaler's factor for screen modes; 1 without one).
  float scaleFactor() const;
  int sortingLayerIndex() const { return layer_.Get(sortingLayerName); }

 private:
  LayerIndexCache layer_;
};

}  // namespace tn
