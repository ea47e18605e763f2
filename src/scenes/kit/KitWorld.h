#pragma once
#include <string>

#include "platform/Math.h"
#include "scenes/kit/KitStyle.h"

namespace tn {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace tn

// Builders for world objects (landscape rooms and the like): positions and sizes are
// world units, y up; pictures sort by their layer and order.
namespace Kit {

// An empty world object at a local position.
tn::GameObject* WorldObject(const std::string& name, tn::GameObject* parent, tn::Vec3 pos);
// A picture of that world size on an object.
tn::SpriteRenderer* WorldSprite(tn::GameObject* obj, const std::string& sprite, tn::Vec2 size,
                                const std::string& layer, int order, tn::Color color = kWhite);
// A box that takes the pointer, on or off.
tn::BoxCollider2D* WorldBox(tn::GameObject* obj, tn::Vec2 size, bool on);
// A label in the world: a small world canvas (100 canvas units a world unit) holding
// a text of that canvas size.
tn::Text* WorldLabel(tn::GameObject* parent, const std::string& name, const std::string& text, tn::Vec3 pos,
                     tn::Vec2 size, float fontSize, tn::Color color, const std::string& layer, int order);

}  // namespace Kit
