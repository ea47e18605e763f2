/*
 * Turns the engine's visible parts into draw items in logical pixels. BuildDrawList has UiWalker
 * collect the entries and Builder convert them: world sprites and particles go through the world
 * matrix, while a canvas is walked node by node with the walker's screen state. Emitter hands out
 * the items, rewriting last frame's in place and cutting off the surplus when it is destroyed. The
 * immediate pass runs after the entries, so its items end the list; BuildUnseenFrame runs that
 * pass too but drops what it draws.
 */
#include "platform/ui/DrawListBuilder.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SortingLayers.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"

namespace tn {

namespace {

// Blends without clamping, so t has to be within 0..1 to stay between the two colours.
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Fills the draw list in place, reusing the items (and their strings) of last frame.
class Emitter {
 public:
  explicit Emitter(DrawList& out) : out_(out) {}
  // A frame with fewer items than the last leaves old ones at the tail; they go here. Until then
  // the list may still hold stale items, so it must not be read while the emitter lives.
  ~Emitter() { out_.items.resize(n_); }

  // The returned reference holds only until the next call, since growing the vector can move the
  // items. A field added to DrawItem needs a reset here too, or a reused item shows last frame's
  // value.
  DrawItem& Next(DrawItem::Kind kind, const GameObject* src, int layer, int order) {
    if (n_ == out_.items.size()) out_.items.emplace_back();
    DrawItem& it = out_.items[n_++];
    // Back to the defaults field by field: the strings keep their buffers.
    static const DrawItem kDefaults;
    it.sprite.clear();
    it.text.clear();
    it.fontSize = kDefaults.fontSize;
    it.align = kDefaults.align;
    it.bold = kDefaults.bold;
    it.color = kDefaults.color;
    it.center = kDefaults.center;
    it.size = kDefaults.size;
    it.rotation = kDefaults.rotation;
    it.flipX = kDefaults.flipX;
    it.flipY = kDefaults.flipY;
    it.fill = kDefaults.fill;
    it.fillAmount = kDefaults.fillAmount;
    it.fillOrigin = kDefaults.fillOrigin;
    it.fillClockwise = kDefaults.fillClockwise;
    it.clipped = kDefaults.clipped;
    it.clip = kDefaults.clip;
    it.kind = kind;
    it.source = src;
    it.layer = layer;
    it.order = order;
    return it;
  }

 private:
  DrawList& out_;
  size_t n_ = 0;
};

struct Builder {
  Emitter& em;
  Affine2D world;  // world units to pixels

  // The entry already holds the sprite's layer index and order.
  void Sprite(const SpriteRenderer& r, const DrawEntry& e) {
    // Fully transparent parts take no item at all; the same test guards images, texts and
    // particles below.
    if (r.color.a <= 0) return;
    const Transform& t = r.transform();
    Vec3 sc = t.lossyScale();
    float ppu = world.a;
    DrawItem& it = em.Next(DrawItem::Kind::Sprite, r.gameObject(), e.layer, e.order);
    it.sprite = r.sprite;
    it.color = r.color;
    it.center = world.Apply(t.position().xy());
    // A negative scale must not give a negative size, so the mirroring moves into the flip flags.
    // With size 3, scale -2 and 100 pixels per unit, the width is 600 and flipX is inverted; a
    // sprite already flipped then shows unflipped.
    it.size = {std::fabs(r.size.x * sc.x) * ppu, std::fabs(r.size.y * sc.y) * ppu};
    it.rotation = t.rotation();
    it.flipX = r.flipX != (sc.x < 0);
    it.flipY = r.flipY != (sc.y < 0);
  }

  // Particles in the world (map = world) or under a canvas (map = the node's).
  void Particles(const ParticleEmitter& p, const Affine2D& map, Vec2 current, int layer, int order,
                 const UiNodeState* ui) {
    // The length of the mapped x axis gives the scale whatever the rotation; a alone would shrink
    // as the node turns.
    float scale = std::hypot(map.a, map.b);
    for (const ParticleEmitter::Particle& q : p.particles()) {
      // Progress through life, from 0 at birth towards 1, drives both colour and size. A life of 0
      // counts as finished, which avoids the division.
      float k = q.life > 0 ? q.age / q.life : 1;
      Color c = Lerp(p.startColor, p.endColor, k);
      if (ui) c.a *= ui->alpha;
      if (c.a <= 0) continue;
      float size = (p.startSize + (p.endSize - p.startSize) * k) * scale;
      DrawItem& it = em.Next(DrawItem::Kind::Sprite, p.gameObject(), layer, order);
      it.sprite = p.sprite;
      it.color = c;
      // With worldSpace the birth point is kept, so the particle stays behind a moving emitter;
      // otherwise it is rebuilt from the current point and follows along.
      it.center = map.Apply((p.worldSpace ? q.origin : current) + q.offset);
      it.size = {size, size};
      if (ui && ui->clipped) {
        it.clipped = true;
        it.clip = ui->clip;
      }
    }
  }

  // Whether an item's box misses the clip entirely (scrolled-out list entries).
  static bool ClippedAway(const UiNodeState& s, const Rect& r) {
    return s.clipped && !s.clip.Intersects(UiWalker::ScreenBounds(s, r));
  }

  void Place(DrawItem& it, const UiNodeState& s, const Rect& r) {
    ScreenQuad q = UiWalker::QuadOf(s, r);
    it.center = q.center;
    it.size = q.size;
    it.rotation = q.rotation;
    it.clipped = s.clipped;
    it.clip = s.clip;
  }

  void UiImage(const Image& img, const UiNodeState& s, int layer, int order) {
    Color c = img.TintedColor();
    c.a *= s.alpha;
    if (c.a <= 0) return;
    Rect r = s.rect;
    if (img.preserveAspect && !img.sprite.empty()) {
      Vec2 n = img.NativeSize();
      if (n.x > 0 && n.y > 0 && r.Width() > 0 && r.Height() > 0) {
        // The largest box of the sprite's shape inside the rect, centred.
        float k = std::min(r.Width() / n.x, r.Height() / n.y);
        // For a 200 by 100 sprite in a 300 by 300 rect, k is min(1.5, 3) = 1.5, which gives a 300
        // by 150 box around the rect's centre.
        Vec2 m = r.Center(), h{n.x * k * 0.5f, n.y * k * 0.5f};
        r = {m.x - h.x, m.y - h.y, m.x + h.x, m.y + h.y};
      }
    }
    // Tested after the aspect fit, so it is the box really drawn that decides, not the larger
    // rect.
    if (ClippedAway(s, r)) return;
    DrawItem& it = em.Next(DrawItem::Kind::Sprite, img.gameObject(), layer, order);
    it.sprite = img.sprite;
    it.color = c;
    Place(it, s, r);
    if (img.type == ImageType::Filled) {
      it.fill = img.fillMethod;
      it.fillAmount = img.fillAmount();
      it.fillOrigin = img.fillOrigin;
      it.fillClockwise = img.fillClockwise;
    }
  }

  void UiText(const Text& txt, const UiNodeState& s, int layer, int order) {
    Color c = txt.TintedColor();
    c.a *= s.alpha;
    if (c.a <= 0 || txt.text.empty() || ClippedAway(s, s.rect)) return;
    DrawItem& it = em.Next(DrawItem::Kind::Text, txt.gameObject(), layer, order);
    it.text = txt.text;
    it.color = c;
    Place(it, s, s.rect);
    // FittedSize works in canvas units; the length of the mapped y axis turns its result into
    // pixels, independent of rotation.
    it.fontSize = txt.FittedSize({s.rect.Width(), s.rect.Height()}) * std::hypot(s.toScreen.c, s.toScreen.d);
    it.align = txt.alignment;
    it.bold = txt.bold;
  }

  void CanvasTree(const Canvas& canvas) {
    // Everything in the tree gets the canvas's own layer and order, so among these items it is the
    // position in the list that tells front from back.
    int layer = canvas.sortingLayerIndex(), order = canvas.sortingOrder;
    UiWalker::Walk(canvas, [&](const GameObject& o, const UiNodeState& s) {
      // Several drawing parts on one object come out in component order, the later one on top.
      for (auto& comp : o.components()) {
        auto* u = comp->uiPart();
        if (!u || !u->enabled()) continue;
        switch (u->uiKind()) {
          case UiComponent::Kind::Image:
            UiImage(*static_cast<Image*>(u), s, layer, order);
            break;
          case UiComponent::Kind::Text:
            UiText(*static_cast<Text*>(u), s, layer, order);
            break;
          case UiComponent::Kind::Particles: {
            // Particles start from the pivot, not the corner: a rect from -50 to 50 with pivot 0.5
            // gives 0. An object without a rect layout falls back to the centre of the node's
            // rect.
            const RectLayout* l = o.transform().rectOrNull();
            Vec2 pivot = l ? Vec2{s.rect.minX + s.rect.Width() * l->pivot.x, s.rect.minY + s.rect.Height() * l->pivot.y}
                           : s.rect.Center();
            Particles(*static_cast<ParticleEmitter*>(u), s.toScreen, pivot, layer, order, &s);
            break;
          }
          default:
            break;
        }
      }
    });
  }
};

}  // namespace

namespace {

void SetFrame(Engine& engine, DrawList& out) {
  out.width = engine.device().width();
  out.height = engine.device().height();
  // Without a main camera the list keeps the clear colour it had.
  if (Camera* cam = Camera::main()) out.clearColor = cam->backgroundColor;
}

// Runs every active component's OnGUI, in the order given; the pass's items, back to
// front. Components a handler adds (the list may be the engine's own) wait for the next pass.
std::vector<Gui::Item>& ImmediatePass(const std::vector<Component*>& components) {
  Gui::BeginPass();
  // The count is taken once and the list is read by index, because a handler that adds a component
  // may make the vector reallocate, which would break iterators.
  const size_t n = components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    Gui::BeginComponent();
    c->OnGUI();
  }
  return Gui::EndPass();
}

}  // namespace

void BuildUnseenFrame(Engine& engine, DrawList& out, const std::vector<Component*>& components) {
  SetFrame(engine, out);
  out.Clear();
  ImmediatePass(components);
}

void BuildDrawList(Engine& engine, DrawList& out) {
  SetFrame(engine, out);
  // Both vectors are static to keep their memory between frames, so this function must not be
  // entered again while it runs.
  static std::vector<DrawEntry> entries;
  static std::vector<Component*> gui;
  gui.clear();
  UiWalker::Collect(engine, entries, &gui);
  Emitter em(out);
  Builder b{em, UiWalker::WorldToScreen()};
  for (const DrawEntry& e : entries) {
    switch (e.part->uiKind()) {
      case UiComponent::Kind::Sprite:
        b.Sprite(*static_cast<SpriteRenderer*>(e.part), e);
        break;
      case UiComponent::Kind::Particles: {
        auto* p = static_cast<ParticleEmitter*>(e.part);
        b.Particles(*p, b.world, p->EmitterPoint(), e.layer, e.order, nullptr);
        break;
      }
      case UiComponent::Kind::Canvas:
        b.CanvasTree(*static_cast<Canvas*>(e.part));
        break;
      default:
        break;
    }
  }
  // The immediate pass draws last, over everything.
  int top = static_cast<int>(engine.sortingLayers().names().size());
  // The layer number equals the count of sorting layers, one past the last zero-based index: with
  // three layers, 0 to 2, these items get 3.
  for (const Gui::Item& g : ImmediatePass(gui)) {
    if (g.color.a <= 0) continue;
    DrawItem& it = em.Next(DrawItem::Kind::ScreenTexture, nullptr, top, g.depth);
    it.sprite = g.path;
    it.color = g.color;
    it.center = g.rect.Center();
    it.size = {g.rect.Width(), g.rect.Height()};
  }
}

}  // namespace tn
