/*
 * Turns a pulsing warning on and off from the contents of the bar. Update looks at the parent
 * board's slots every frame, InDanger judges them, and Show runs when that verdict changes. While
 * the warning lasts, phase_ drives both the frame's tint and the glow's opacity. Awake finds the
 * frame and builds the glow, and later steps skip whichever is missing.
 */
#include "tile/BarDanger.h"

#include <cmath>
#include <map>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "tile/BoardGeometry.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/TileSprites.h"

namespace {

constexpr int kDangerTiles = 6;
// Pulses a second.
constexpr float kPulse = 2.2f;
constexpr tn::Color kRed{1.0f, 0.42f, 0.38f, 1};
constexpr tn::Color kGlow{1.0f, 0.3f, 0.22f, 1};

}  // namespace

bool BarDanger::InDanger(const std::vector<ItemTileSlot*>& slots) {
  if (static_cast<int>(slots.size()) < kDangerTiles) return false;
  // Types are told apart by their ItemData address. With six tiles, A A B B C D warns, while A A A
  // B C D does not.
  std::map<const ItemData*, int> counts;
  for (const ItemTileSlot* s : slots)
    if (const ItemTile* t = s ? s->itemTile.get() : nullptr)
      if (++counts[t->itemData] >= 3) return false;
  return true;
}

void BarDanger::Awake() {
  frame_ = TileSprites::Renderer(gameObject()->Find("SlotBG"));
  glow_ = tn::GameObject::Create("DangerGlow", gameObject());
  glow_->transform().SetLocalPosition({BoardGeometry::SlotX(BoardGeometry::SLOT_COUNT - 1), 0, 0});
  tn::SpriteRenderer* r = TileSprites::AddSprite(glow_, "Sprite/ui/glow", {2.0f, 2.0f});
  r->color = kGlow;
  glow_->SetActive(false);
}

void BarDanger::Update() {
  GameLevelManager* board = gameObject()->parent() ? gameObject()->parent()->GetComponent<GameLevelManager>() : nullptr;
  const bool on = board && InDanger(board->listItemSlots);
  // Called on a change only, because Show restarts the pulse.
  if (on != danger_) Show(on);
  if (!danger_) return;
  phase_ += tn::Engine::Get().time().deltaTime();
  // Runs between 0 and 1, starting from 0.5.
  const float k = 0.5f + 0.5f * std::sin(phase_ * kPulse * 6.2831853f);
  if (frame_) frame_->color = {1 + (kRed.r - 1) * k, 1 + (kRed.g - 1) * k, 1 + (kRed.b - 1) * k, 1};
  if (glow_)
    if (auto* r = glow_->GetComponent<tn::SpriteRenderer>()) r->color.a = 0.45f + 0.45f * k;
}

void BarDanger::Show(bool on) {
  danger_ = on;
  phase_ = 0;
  if (glow_) {
    glow_->SetActive(on);
    // On the frame's layer, right above it, under the tiles.
    if (auto* r = glow_->GetComponent<tn::SpriteRenderer>(); r && frame_) {
      r->sortingLayerName = frame_->sortingLayerName;
      r->sortingOrder = frame_->sortingOrder + 1;
    }
  }
  // Update stops tinting once the danger is over, so the last tint must be cleared here.
  if (!on && frame_) frame_->color = tn::Color::White();
}
