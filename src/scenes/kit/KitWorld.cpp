/*
 * Builds objects placed in world units: empty nodes, sprites, pointer boxes and labels. Sprites
 * and boxes are components added to an existing object, while a label makes its own object with a
 * small canvas, because UI text needs one to be drawn in the world.
 */
#include "scenes/kit/KitWorld.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/kit/KitWidgets.h"

namespace Kit {

tn::GameObject* WorldObject(const std::string& name, tn::GameObject* parent, tn::Vec3 pos) {
  tn::GameObject* o = tn::GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  return o;
}

tn::SpriteRenderer* WorldSprite(tn::GameObject* obj, const std::string& sprite, tn::Vec2 size,
                                const std::string& layer, int order, tn::Color color) {
  auto* sr = obj->AddComponent<tn::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  sr->color = color;
  return sr;
}

tn::BoxCollider2D* WorldBox(tn::GameObject* obj, tn::Vec2 size, bool on) {
  auto* c = obj->AddComponent<tn::BoxCollider2D>();
  c->size = size;
  // The collider is added even when off, so it can be switched on later through the returned
  // pointer.
  c->SetEnabled(on);
  return c;
}

tn::Text* WorldLabel(tn::GameObject* parent, const std::string& name, const std::string& text, tn::Vec3 pos,
                     tn::Vec2 size, float fontSize, tn::Color color, const std::string& layer, int order) {
  constexpr float kUnitsPerWorld = 100;
  tn::GameObject* o = WorldObject(name, parent, pos);
  o->transform().rect().sizeDelta = size;
  // Scales canvas units down to world units: a text box of 400 x 100 covers 4 x 1 in the world.
  // The font size is in canvas units too.
  o->transform().SetLocalScale(1 / kUnitsPerWorld);
  auto* canvas = o->AddComponent<tn::Canvas>();
  canvas->renderMode = tn::RenderMode::World;
  canvas->sortingLayerName = layer;
  canvas->sortingOrder = order;
  return Label(o, "Label", text, tn::Vec2{0, 0}, size, fontSize, color);
}

}  // namespace Kit
