/*
 * Works out where UI objects land on the screen and in what order a frame draws things. An
 * object's state is built from the top of its tree down: RootState gives the starting rect and
 * map, then Step folds in one node after another, so a node must be stepped after its parent.
 * StateOf does this along one parent chain, while Collect and CollectCanvases turn the live scenes
 * into sorted entries. World positions of UI objects are found by way of screen pixels.
 */
#include "platform/ui/UiWalker.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SpriteRenderer.h"

namespace tn {

namespace {

Vec2 ScreenSize() {
  Engine* e = Engine::Current();
  return e ? e->device().screenSize() : Vec2{1080, 1920};
}

// The object's first canvas if it is enabled (as GetComponent<Canvas> finds it).
const Canvas* EnabledCanvas(const GameObject& o) {
  // The first canvas component decides: if it is disabled the result is null, even when a later
  // one on the same object is enabled.
  for (auto& comp : o.components()) {
    UiComponent* u = comp->uiPart();
    if (u && u->uiKind() == UiComponent::Kind::Canvas) return u->enabled() ? static_cast<const Canvas*>(u) : nullptr;
  }
  return nullptr;
}

Vec2 PivotPoint(const Rect& r, const RectLayout* l) {
  if (!l) return r.Center();
  return {r.minX + r.Width() * l->pivot.x, r.minY + r.Height() * l->pivot.y};
}

Affine2D About(Vec2 p, const Affine2D& m) {
  return Affine2D::Translate(p) * m * Affine2D::Translate({-p.x, -p.y});
}

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY)};
  if (r.maxX < r.minX) r.maxX = r.minX;
  if (r.maxY < r.minY) r.maxY = r.minY;
  return r;
}

// The state at the top of a UI tree, before the top object's own groups.
UiNodeState RootState(const GameObject& top, const Canvas* canvas) {
  UiNodeState s;
  s.rect = UiWalker::RootRect(top);
  const Transform& t = top.transform();
  if (canvas && canvas->renderMode == RenderMode::World) {
    const GameObject* p = top.parent();
    // Taken from the parent's transform and the local position, not from WorldPosition, which
    // needs this very state and would call back into here.
    Vec3 pos = p ? p->transform().TransformPoint(t.localPosition()) : t.localPosition();
    Vec3 sc = t.lossyScale();
    s.toScreen = UiWalker::WorldToScreen() * Affine2D::Translate(pos.xy()) * Affine2D::Rotate(t.rotation()) *
                 Affine2D::Scale({sc.x, sc.y});
    return s;
  }
  float f = canvas ? canvas->scaleFactor() : 1.0f;
  // Flips y, since canvas units run up and screen pixels down: with factor 2 on a screen 1920
  // high, (100, 100) maps to (200, 1720).
  s.toScreen = {f, 0, 0, -f, 0, ScreenSize().y};
  return s;
}

}  // namespace

bool DrawEntry::operator<(const DrawEntry& o) const {
  // Depth holds -z, so z 5 (-5) sorts before z 1 (-1). seq differs between the entries of one
  // collection, so std::sort, which is not stable, still gives a fixed order.
  return std::tie(band, layer, order, depth, serial, seq) < std::tie(o.band, o.layer, o.order, o.depth, o.serial, o.seq);
}

Affine2D UiWalker::WorldToScreen() {
  Vec2 screen = ScreenSize();
  Camera* cam = Camera::main();
  Vec3 c = cam ? cam->gameObject()->transform().position() : Vec3{};
  float ppu = cam ? cam->PixelsPerUnit() : screen.y / 10.0f;
  return {ppu, 0, 0, -ppu, screen.x * 0.5f - c.x * ppu, screen.y * 0.5f + c.y * ppu};
}

Rect UiWalker::RootRect(const GameObject& root) {
  Vec2 screen = ScreenSize();
  const Canvas* c = EnabledCanvas(root);
  const RectLayout* l = root.transform().rectOrNull();
  if (c && c->isRootCanvas()) {
    if (c->renderMode == RenderMode::World && l) {
      // A world canvas is its own size, with the pivot at its object's position.
      Vec2 sd = l->sizeDelta;
      return {-sd.x * l->pivot.x, -sd.y * l->pivot.y, sd.x * (1 - l->pivot.x), sd.y * (1 - l->pivot.y)};
    }
    // Dividing here is undone by the factor in RootState's map: 1080 pixels at factor 2 make a
    // rect 540 units wide, which maps back to 1080.
    float f = c->scaleFactor();
    return {0, 0, screen.x / f, screen.y / f};
  }
  const GameObject* p = root.parent();
  if (!p || !l) return {0, 0, screen.x, screen.y};
  return l->PlaceIn(p->transform().CanvasRect());
}

bool UiWalker::StateOf(const GameObject& obj, UiNodeState& out) {
  const GameObject* chain[64];
  int n = 0;
  int top = -1, topRect = -1;
  // Climbs from the object, overwriting top and topRect so that the highest match wins, over at
  // most 64 objects counting obj itself. The highest rect object is the start when no canvas is
  // found.
  for (const GameObject* o = &obj; o && n < 64; o = o->parent()) {
    chain[n] = o;
    if (EnabledCanvas(*o)) top = n;
    if (o->transform().IsRect()) topRect = n;
    ++n;
  }
  if (top < 0) top = topRect;
  if (top < 0) return false;
  const Canvas* canvas = EnabledCanvas(*chain[top]);
  out = RootState(*chain[top], canvas);
  Step(out, *chain[top], true);
  for (int i = top - 1; i >= 0; --i) Step(out, *chain[i], false);
  return true;
}

UiNodeState UiWalker::EntryState(const Canvas& c) {
  UiNodeState s;
  if (c.isRootCanvas()) {
    s = RootState(*c.gameObject(), &c);
    Step(s, *c.gameObject(), true);
    return s;
  }
  // A nested canvas is stepped down from its ancestors, so it keeps their scale, groups and masks
  // although it is sorted as an entry of its own.
  StateOf(*c.gameObject(), s);
  return s;
}

bool UiWalker::Step(UiNodeState& s, const GameObject& node, bool isStart) {
  const Transform& t = node.transform();
  const RectLayout* l = t.rectOrNull();
  // The start node is left out because RootState has already placed it; its groups and masks still
  // apply below. The rect must come first, as the pivot is taken from it. Multiplying on the right
  // makes the node's own scale, then its rotation, act before the map inherited from above.
  if (!isStart && l) {
    s.rect = l->PlaceIn(s.rect);
    float rot = t.localRotation();
    Vec3 sc = t.localScale();
    if (rot != 0 || sc.x != 1 || sc.y != 1)
      s.toScreen = s.toScreen * About(PivotPoint(s.rect, l), Affine2D::Rotate(rot) * Affine2D::Scale({sc.x, sc.y}));
  }
  bool overriding = false, mask = false;
  for (auto& comp : node.components()) {
    auto* u = comp->uiPart();
    if (!u || !u->enabled()) continue;
    switch (u->uiKind()) {
      case UiComponent::Kind::Canvas:
        overriding = !isStart && static_cast<Canvas*>(u)->overrideSorting;
        break;
      case UiComponent::Kind::Selectable: {
        float v = static_cast<Selectable*>(u)->visualScale();
        if (v != 1) s.toScreen = s.toScreen * About(PivotPoint(s.rect, l), Affine2D::Scale({v, v}));
        break;
      }
      case UiComponent::Kind::Group: {
        auto* g = static_cast<CanvasGroup*>(u);
        if (g->ignoreParentGroups) {
          s.alpha = g->alpha;
          s.interactable = g->interactable;
          s.blocksRaycasts = g->blocksRaycasts;
        } else {
          s.alpha *= g->alpha;
          s.interactable = s.interactable && g->interactable;
          s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        }
        break;
      }
      case UiComponent::Kind::Mask:
        mask = true;
        break;
      default:
        break;
    }
  }
  // Done after the loop so that the box includes a Selectable's scale whatever the component
  // order. A rotated mask clips to its axis-aligned screen box. The first mask sets the clip
  // outright, as there is nothing yet to intersect with.
  if (mask) {
    Rect b = ScreenBounds(s, s.rect);
    s.clip = s.clipped ? Intersect(s.clip, b) : b;
    s.clipped = true;
  }
  return !overriding;
}

ScreenQuad UiWalker::QuadOf(const UiNodeState& s, const Rect& r) {
  const Affine2D& m = s.toScreen;
  ScreenQuad q;
  q.center = m.Apply(r.Center());
  q.size = {r.Width() * std::hypot(m.a, m.b), r.Height() * std::hypot(m.c, m.d)};
  // Screen y points down, so b is negated to count counter-clockwise: a 0 and b -1 means the
  // rect's x axis points up the screen, giving 90 degrees.
  q.rotation = (m.b == 0 && m.a >= 0) ? 0.0f : std::atan2(-m.b, m.a) * 180.0f / kPi;
  return q;
}

Rect UiWalker::ScreenBounds(const UiNodeState& s, const Rect& r) {
  Vec2 p[4] = {s.toScreen.Apply({r.minX, r.minY}), s.toScreen.Apply({r.maxX, r.minY}),
               s.toScreen.Apply({r.minX, r.maxY}), s.toScreen.Apply({r.maxX, r.maxY})};
  Rect b{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const Vec2& v : p) {
    b.minX = std::min(b.minX, v.x);
    b.minY = std::min(b.minY, v.y);
    b.maxX = std::max(b.maxX, v.x);
    b.maxY = std::max(b.maxY, v.y);
  }
  return b;
}

bool UiWalker::Hits(const UiNodeState& s, const Rect& r, Vec2 screen) {
  if (s.clipped && !s.clip.Contains(screen)) return false;
  // A node scaled to zero has no inverse map and cannot be hit. Otherwise the point is taken back
  // to canvas units, so a rotated rect is tested by its real shape.
  if (s.toScreen.Determinant() == 0) return false;
  return r.Contains(s.toScreen.Inverse().Apply(screen));
}

namespace {

struct Collector {
  std::vector<DrawEntry>& out;
  std::vector<Component*>* gui;
  uint32_t seq = 0;

  void Add(UiComponent* part, int band, int layer, int order, float depth) {
    out.push_back({band, layer, order, depth, part->gameObject()->serial(), seq++, part});
  }

  void Visit(const GameObject& o, bool inCanvas) {
    if (!o.activeInHierarchy()) return;
    // Passed on to the children but not applied to this object, so an emitter on the canvas object
    // itself can still get a world entry while one below it does not.
    bool canvasHere = false;
    for (auto& comp : o.components()) {
      if (gui && comp->enabled() && comp->HasCallback(Callback::OnGUI)) gui->push_back(comp.get());
      auto* u = comp->uiPart();
      if (!u || !u->enabled()) continue;
      switch (u->uiKind()) {
        case UiComponent::Kind::Canvas: {
          auto* c = static_cast<Canvas*>(u);
          canvasHere = true;
          if (inCanvas && !c->overrideSorting) break;
          const Canvas* root = c->rootCanvas();
          bool overlay = root->renderMode == RenderMode::Overlay;
          float depth = root->renderMode == RenderMode::World ? -root->transform().localPosition().z : 0;
          Add(c, overlay ? 1 : 0, c->sortingLayerIndex(), c->sortingOrder, depth);
          break;
        }
        case UiComponent::Kind::Sprite: {
          // Sprites draw in the world even below a canvas, where their UI parent is.
          auto* r = static_cast<SpriteRenderer*>(u);
          Add(r, 0, r->sortingLayerIndex(), r->sortingOrder, -o.transform().position().z);
          break;
        }
        case UiComponent::Kind::Particles: {
          if (inCanvas) break;
          auto* p = static_cast<ParticleEmitter*>(u);
          Add(p, 0, p->sortingLayerIndex(), p->sortingOrder, -o.transform().position().z);
          break;
        }
        default:
          break;
      }
    }
    for (const GameObject* ch : o.children()) Visit(*ch, inCanvas || canvasHere);
  }
};

}  // namespace

void UiWalker::Collect(Engine& e, std::vector<DrawEntry>& out, std::vector<Component*>* gui) {
  out.clear();
  Collector c{out, gui};
  for (Scene* s : {&e.scenes().persistent(), &e.scenes().active()})
    for (const GameObject* root : s->roots()) c.Visit(*root, false);
  std::sort(out.begin(), out.end());
}

Vec3 UiWalker::WorldPosition(const Transform& t) {
  UiNodeState s;
  if (!StateOf(*t.gameObject(), s)) return t.localPosition();
  // With 192 pixels per unit and the camera at the origin on a 1080 by 1920 screen, a pivot at
  // pixel (540, 768) gives world (0, 1).
  Vec2 px = s.toScreen.Apply(PivotPoint(s.rect, t.rectOrNull()));
  Vec2 w = WorldToScreen().Inverse().Apply(px);
  return {w.x, w.y, 0};
}

void UiWalker::SetWorldPosition(Transform& t, Vec3 world) {
  GameObject* parent = t.gameObject()->parent();
  const Canvas* c = EnabledCanvas(*t.gameObject());
  if (c && c->isRootCanvas()) {
    // Only a world canvas has a place of its own; screen canvases cover the screen.
    if (c->renderMode != RenderMode::World) return;
    t.SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
    return;
  }
  UiNodeState ps;
  if (!parent || !StateOf(*parent, ps)) return;
  // Moves by the difference, so the anchors need not be worked out. One world unit to the right at
  // 192 pixels per unit becomes 96 canvas units under a parent whose map scales by 2.
  Vec3 now = WorldPosition(t);
  Vec2 screenDelta = WorldToScreen().ApplyVector(world.xy() - now.xy());
  RectLayout& l = t.rect();
  l.anchoredPosition = l.anchoredPosition + ps.toScreen.Inverse().ApplyVector(screenDelta);
}

void UiWalker::CollectCanvases(Engine& e, std::vector<DrawEntry>& out) {
  out.clear();
  Scene* live[2] = {&e.scenes().persistent(), &e.scenes().active()};
  uint32_t seq = 0;
  for (Canvas* c : Canvas::All()) {
    if (!c->isActiveAndEnabled()) continue;
    Scene* s = c->gameObject()->scene();
    // Collect walks these same two scenes. The band and depth below must also match Collect's, or
    // canvases would sort differently in the two lists.
    if (s != live[0] && s != live[1]) continue;
    if (!c->overrideSorting && !c->isRootCanvas()) continue;
    const Canvas* root = c->rootCanvas();
    float depth = root->renderMode == RenderMode::World ? -root->transform().localPosition().z : 0;
    out.push_back({root->renderMode == RenderMode::Overlay ? 1 : 0, c->sortingLayerIndex(), c->sortingOrder, depth,
                   c->gameObject()->serial(), seq++, c});
  }
  std::sort(out.begin(), out.end());
}

}  // namespace tn
