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

// Side of a tile's face in world units (at the board's scale 1): it leaves a thin gap
// between neighbours.
constexpr float FACE_SIDE = 1.16f;
// Side of a tile's picture.
constexpr float PICTURE_SIDE = 0.86f;
// The slot bar background's size.
constexpr tn::Vec2 SLOT_BAR_SIZE{8.8f, 1.55f};
constexpr float SLOT_BAR_HEIGHT = SLOT_BAR_SIZE.y;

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
