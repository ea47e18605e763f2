/*
 * Builds the sprite objects of a tile and offers small setters for their renderers. The setters
 * ignore a null renderer and the lookup passes a null object on as null, so calls can be chained
 * without checks in between.
 */
#include "tile/TileSprites.h"

#include "platform/GameObject.h"
#include "platform/ui/SpriteRenderer.h"

namespace TileSprites {

namespace {
constexpr float kFace = FACE_SIDE;
constexpr float kPicture = PICTURE_SIDE;
}  // namespace

void AddTileSprites(tn::GameObject* group) {
  AddSprite(tn::GameObject::Create("BG", group), "Sprite/tile/bg", {kFace, kFace});
  AddSprite(tn::GameObject::Create("Icon", group), "", {kPicture, kPicture});
  // Created last and switched off, so the shadow stays hidden until other code activates it; it is
  // as large as the face.
  tn::GameObject* shadow = tn::GameObject::Create("Shadow", group);
  AddSprite(shadow, "Sprite/tile/shadow", {kFace, kFace});
  shadow->SetActive(false);
}

tn::SpriteRenderer* AddSprite(tn::GameObject* obj, const std::string& sprite, tn::Vec2 size) {
  auto* r = obj->AddComponent<tn::SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  return r;
}

tn::SpriteRenderer* Renderer(tn::GameObject* obj) { return obj ? obj->GetComponent<tn::SpriteRenderer>() : nullptr; }

void SetLayer(tn::SpriteRenderer* r, const std::string& layer) {
  if (r) r->sortingLayerName = layer;
}

void SetOrder(tn::SpriteRenderer* r, int order) {
  if (r) r->sortingOrder = order;
}

void SetSprite(tn::SpriteRenderer* r, const std::string& sprite) {
  if (r) r->sprite = sprite;
}

}  // namespace TileSprites
