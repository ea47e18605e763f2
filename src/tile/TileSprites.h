#pragma once
#include <string>

#include "platform/Math.h"

namespace tn {
class GameObject;
class SpriteRenderer;
}  // namespace tn

// The board's sprites: a tile's three (background, picture, shadow) and the bar's
// background, with null-safe layer, order and picture setters.
namespace TileSprites {

// Adds "BG", "Icon" and "Shadow" sprite objects under a tile's visual group.
void AddTileSprites(tn::GameObject* group);
// Adds a sprite showing a picture to an object.
tn::SpriteRenderer* AddSprite(tn::GameObject* obj, const std::string& sprite, tn::Vec2 size);
// The sprite renderer of an object, or null.
tn::SpriteRenderer* Renderer(tn::GameObject* obj);
void SetLayer(tn::SpriteRenderer* r, const std::string& layer);
void SetOrder(tn::SpriteRenderer* r, int order);
void SetSprite(tn::SpriteRenderer* r, const std::string& sprite);

}  // namespace TileSprites
