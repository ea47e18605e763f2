#pragma once
#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponent.h"

namespace tn {

class Engine;

// What a UI object inherits while the tree is walked: its layout rect, the map to the
// screen, canvas group effects and the clip of the masks above it.
struct UiNodeState {
  Rect rect;          // canvas units, y up
  Affine2D toScreen;  // canvas units to logical screen pixels (y down)
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // screen pixels
};

// A rotated box on the screen.
struct ScreenQuad {
  Vec2 center;
  Vec2 size;
  float rotation = 0;  // degrees counter-clockwise as seen
};

// One thing the frame sorts: a world sprite, a world particle emitter or a canvas.
struct DrawEntry {
  int band = 0;  // 0: sorted among world sprites; 1: overlay canvases, drawn after
  int layer = 0;
  int order = 0;
  float depth = 0;  // farther (larger z) first
  uint64_t serial = 0;
  uint32_t seq = 0;
  UiComponent* part = nullptr;
  bool operator<(const DrawEntry& o) const;
};

// Walks scenes and UI trees in drawing order; shared by the draw list builder, the
// raycaster and the widgets that need their place on screen.
class UiWalker {
 public:
  // World units to logical screen pixels through the main camera (a camera at the
  // origin with orthographic size 5 when there is none).
  static Affine2D WorldToScreen();
  // Canvases (roots and overriding nested ones), world sprites and emitters, sorted
  // back to front. gui, when given, receives every live component for the immediate
  // drawing pass.
  static void Collect(Engine& e, std::vector<DrawEntry>& out, std::vector<Component*>* gui);
  // State of any UI object (after its own groups and masks); false for objects that
  // are not UI objects.
  static bool StateOf(const GameObject& obj, UiNodeState& out);
  static ScreenQuad QuadOf(const UiNodeState& s, const Rect& r);
  // Axis-aligned screen box around a rect.
  static Rect ScreenBounds(const UiNodeState& s, const Rect& r);
  // Whether a screen point falls inside a rect (and inside the clip).
  static bool Hits(const UiNodeState& s, const Rect& r, Vec2 screen);
  // Visits the canvas object and every active object below it in hierarchy order,
  // leaving out overriding nested canvases (drawn as entries of their own):
  // f(const GameObject&, const UiNodeState&).
  template <class F>
  static void Walk(const Canvas& c, F&& f);

  // Transform hooks: the rect of a UI root and the world position of a UI object.
  static Rect RootRect(const GameObject& root);
  static Vec3 WorldPosition(const Transform& t);
  static void SetWorldPosition(Transform& t, Vec3 world);
  // Canvases only (roots and overriding nested ones), back to front, without walking
  // the world objects.
  static void CollectCanvases(Engine& e, std::vector<DrawEntry>& out);

 private:
  static UiNodeState EntryState(const Canvas& c);
  // Applies a node's own layout, scale, groups and mask; returns false when the node
  // is an overriding canvas, which starts an entry of its own.
  static bool Step(UiNodeState& s, const GameObject& node, bool isStart);
  template <class F>
  static void WalkChildren(const GameObject& o, const UiNodeState& s, F& f);
};

template <class F>
void UiWalker::WalkChildren(const GameObject& o, const UiNodeState& s, F& f) {
  for (const GameObject* ch : o.children()) {
    if (!ch->activeInHierarchy()) continue;
    UiNodeState cs = s;
    if (!Step(cs, *ch, false)) continue;
    f(*ch, cs);
    WalkChildren(*ch, cs, f);
  }
}

template <class F>
void UiWalker::Walk(const Canvas& c, F&& f) {
  UiNodeState s = EntryState(c);
  const GameObject& o = *c.gameObject();
  f(o, s);
  WalkChildren(o, s, f);
}

}  // namespace tn
