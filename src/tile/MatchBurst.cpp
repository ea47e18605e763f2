/*
 * Turns a match into decoration: OnMatch emits one short-lived particle burst at each matched
 * tile, then schedules PopBar to punch the tiles resting in the bar. The combo count raises the
 * number of particles and their speed, start size and whiteness, up to a combo of five. PopBar
 * looks for the board on its own object, so this component has to share a GameObject with
 * GameLevelManager.
 */
#include "tile/MatchBurst.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/ParticleEmitter.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"

namespace {

// Above the bar and the tiles in it, under the screen's buttons and popups.
constexpr const char* kLayer = "Move";
constexpr int kOrder = 900;
// The bar closes the gap this long after the match.
constexpr float kGapCloses = 0.3f;

}  // namespace

tn::Color MatchBurst::BurstColour(int type) {
  // One hue per fruit picture, in picture order.
  static constexpr unsigned kHues[] = {0xe8392e, 0xf5d142, 0x8e4cc4, 0xf0435a, 0xd0203a, 0x4d6fd8, 0xf3b233,
                                       0x7cbf3a, 0x52c15a, 0xf7e04b, 0xf7931e, 0xb4d44a, 0xa8744a, 0x6fae3e,
                                       0x7a3f9e, 0xf27a1a, 0xf5c530, 0xd8866a, 0xc4803c, 0xf08fb6};
  // Types outside 1 to 20 take the hue at the nearest end, which keeps the index inside the table:
  // type 25 gives index 19.
  const int i = std::clamp(type, 1, 20) - 1;
  return tn::Color::Hex(kHues[i]);
}

// Combos 1, 3 and 5 give 12, 24 and 36 particles; higher ones stay at 36.
int MatchBurst::BurstCount(int combo) { return 12 + 6 * std::clamp(combo - 1, 0, 4); }

void MatchBurst::OnMatch(const std::vector<ItemTileSlot*>& matched, int combo) {
  for (ItemTileSlot* s : matched) {
    ItemTile* t = s ? s->itemTile.get() : nullptr;
    if (!t || !t->itemData) continue;
    tn::Vec3 p = t->transform().position();
    Emit({p.x, p.y}, BurstColour(t->itemData->Number()), combo);
  }
  Invoke([this] { PopBar(); }, kGapCloses);
}

void MatchBurst::Emit(tn::Vec2 at, tn::Color colour, int combo) {
  tn::GameObject* o = tn::GameObject::Create("Burst", gameObject());
  o->transform().SetPosition({at.x, at.y, 0});
  auto* e = o->AddComponent<tn::ParticleEmitter>();
  const float boost = 1.0f + 0.15f * static_cast<float>(std::clamp(combo - 1, 0, 4));
  e->sprite = "Sprite/ui/star_on";
  e->sortingLayerName = kLayer;
  e->sortingOrder = kOrder;
  e->lifetime = {0.3f, 0.55f};
  e->speed = {3.0f * boost, 6.5f * boost};
  e->direction = 90;
  e->spread = 360;
  e->gravity = {0, -9};
  e->startSize = 0.34f * boost;
  e->endSize = 0.06f;
  // Brighter towards white while the combo grows.
  const float white = 0.12f * static_cast<float>(std::clamp(combo - 1, 0, 4));
  e->startColor = {colour.r + (1 - colour.r) * white, colour.g + (1 - colour.g) * white,
                   colour.b + (1 - colour.b) * white, 1};
  e->endColor = {colour.r, colour.g, colour.b, 0};
  e->Emit(BurstCount(combo));
  // The 0.7 s delay outlasts the longest particle life, 0.55 s. The reference covers a burst that
  // is destroyed before then.
  tn::Ref<tn::GameObject> burst(o);
  Invoke(
      [burst] {
        if (burst) tn::GameObject::Destroy(burst.get());
      },
      0.7f);
}

void MatchBurst::PopBar() {
  GameLevelManager* board = gameObject()->GetComponent<GameLevelManager>();
  if (!board) return;
  for (ItemTileSlot* s : board->listItemSlots) {
    ItemTile* t = s->itemTile.get();
    // A tile still flying in keeps its own scale animation.
    if (!t || !t->objGroup || t->itemTileState != Config::ITEMTILE_STATE::SLOT) continue;
    // Punching the visual group leaves the tile's own scale alone.
    tn::DOPunchScale(t->objGroup->transform(), {0.12f, 0.12f, 0}, 0.25f, 4, 0.5f);
  }
}
