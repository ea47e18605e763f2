/*
 * On the frame a press begins during play, finds the topmost board tile under the pointer and
 * shakes it if it cannot be taken. TileUnder gets its tiles from the GameLevelManager on the same
 * object and finds nothing without one.
 */
#include "tile/TileTapFeel.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/tween/TransformTweens.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemTile.h"

void TileTapFeel::Update() {
  tn::Engine& engine = tn::Engine::Get();
  if (!engine.input().GetMouseButtonDown()) return;
  if (Config::gameState != Config::GAME_STATE::PLAYING) return;
  tn::Camera* cam = tn::Camera::main();
  if (!cam) return;
  tn::Vec3 w = cam->ScreenToWorldPoint(engine.input().mousePosition());
  ItemTile* tile = TileUnder({w.x, w.y});
  // A free tile on top ends the search here, so a covered tile beneath it does not shake.
  if (!tile || tile->GetTouch_Avaiable()) return;
  Shake(tile);
}

ItemTile* TileTapFeel::TileUnder(tn::Vec2 world) const {
  GameLevelManager* board = gameObject()->GetComponent<GameLevelManager>();
  if (!board) return nullptr;
  ItemTile* best = nullptr;
  for (ItemTile* t : board->TilesOnBoard()) {
    if (t->itemTileState != Config::ITEMTILE_STATE::FLOOR) continue;
    tn::Vec3 p = t->transform().position();
    // Half the tile's side as scaled in the world; the x scale serves both axes, and a point
    // exactly on the edge counts as inside.
    const float half = 0.5f * ItemTile::TILE_SIZE * t->transform().lossyScale().x;
    if (std::fabs(world.x - p.x) > half || std::fabs(world.y - p.y) > half) continue;
    if (!best || t->floorIndex > best->floorIndex) best = t;
  }
  return best;
}

void TileTapFeel::Shake(ItemTile* tile) {
  if (!tile || !tile->objGroup) return;
  tn::Transform& g = tile->objGroup->transform();
  // Only the visual group moves, so the position TileUnder tests stays put during a shake.
  tn::DOPunchPosition(g, {0.12f, 0, 0}, 0.3f, 8, 0.6f);
}
