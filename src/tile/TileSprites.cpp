#include "tile/TileSprites.h"

#include "platform/GameObject.h"

namespace TileSprites {

void AddTileSprites(tn::GameObject* group) {
  tn::GameObject::Create("BG", group);
  tn::GameObject::Create("Icon", group);
  tn::GameObject* shadow = tn::GameObject::Create("Shadow", group);
  shadow->SetActive(false);
}

tn::SpriteRenderer* AddSprite(tn::GameObject*, const std::string&, float) { return nullptr; }
tn::SpriteRenderer* Renderer(tn::GameObject*) { return nullptr; }
void SetLayer(tn::SpriteRenderer*, const std::string&) {}
void SetOrder(tn::SpriteRenderer*, int) {}
void SetSprite(tn::SpriteRenderer*, const std::string&) {}

}  // namespace TileSprites
