#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tn {

// Immediate-mode drawing for a component's OnGUI: what is drawn there covers the
// whole frame (sprites and every canvas). Among these, a lower depth is drawn on top
// and, at equal depth, a later call is.
class Gui {
 public:
  // Colour used by DrawTexture without an explicit colour; reset to white before
  // each component's OnGUI.
  static inline Color color = Color::White();
  // Depth of the following calls; reset to 0 before each component's OnGUI.
  static inline int depth = 0;

  // Draws a texture (resource path; empty for a plain rectangle) over a screen rect
  // in logical pixels from the top left.
  static void DrawTexture(const Rect& screenRect, const std::string& path);
  static void DrawTexture(const Rect& screenRect, const std::string& path, Color tint);

  // Engine side: one immediate pass per frame.
  struct Item {
    Rect rect;
    std::string path;
    Color color;
    int depth = 0;
  };
  static void BeginPass();
  static void BeginComponent();
  // The pass's items, back to front.
  static std::vector<Item>& EndPass();
  static bool inPass() { return inPass_; }

 private:
  static inline std::vector<Item> items_;
  static inline bool inPass_ = false;
};

}  // namespace tn
