/*
 * Prepares the opening movement of a level from the board's floors and cells. Plan leaves one
 * start offset per floor in listStartOffsets, which the board copies to its tiles as it makes
 * them, so it must run before them. PlaySounds and StartSlotBar schedule delayed calls on the
 * board, which carry the sounds and the bar's bounce.
 */
#include "tile/FloorEntrance.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "shell/SoundManager.h"
#include "tile/BoardGeometry.h"
#include "tile/GameLevelManager.h"

void FloorEntrance::Plan(GameLevelManager& board) {
  // Without a camera the list stays empty, and the board then leaves its tiles' own start offsets
  // untouched.
  board.listStartOffsets.clear();
  const tn::Camera* camera = tn::Camera::main();
  if (!camera) return;
  const tn::Vec2 size = tn::Engine::Get().device().screenSize();
  const tn::Vec3 topLeft = camera->ScreenToWorldPoint({0, 0});
  const tn::Vec3 bottomRight = camera->ScreenToWorldPoint(size);
  // Screen y grows downwards and world y upwards, so the bottom right corner supplies the smallest
  // y.
  const tn::Rect screen{topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
  const auto& floors = board.listFloors;
  // Each floor's tiles at rest, in world units.
  std::vector<tn::Rect> rest(floors.size(), tn::Rect{1e9f, 1e9f, -1e9f, -1e9f});
  for (const ItemTileData& cell : board.listItemTileDatas) {
    if (cell.floorIndex < 0 || cell.floorIndex >= static_cast<int>(floors.size())) continue;
    const tn::Transform& floor = floors[static_cast<size_t>(cell.floorIndex)]->transform();
    const tn::Vec2 c = BoardGeometry::CellPosition(cell.posTile.first, cell.posTile.second);
    const tn::Vec3 p = floor.TransformPoint({c.x, c.y, 0});
    const float half = BoardGeometry::TILE_SIZE / 2 * floor.lossyScale().x;
    tn::Rect& r = rest[static_cast<size_t>(cell.floorIndex)];
    // The rectangle starts inside out, from 1e9 to -1e9, so the first tile sets all four sides and
    // later ones widen it.
    r = {std::min(r.minX, p.x - half), std::min(r.minY, p.y - half), std::max(r.maxX, p.x + half), std::max(r.maxY, p.y + half)};
  }
  // Every floor comes in from outside the screen, side-on or from above, so none
  // crosses the bar on its way.
  for (size_t f = 0; f < floors.size(); ++f) {
    // A floor without a drawn side comes in from the top.
    const Config::START_MOVE_TYPE side =
        f < Config::listStartMoveType.size() ? Config::listStartMoveType[f] : Config::START_MOVE_TYPE::TOP;
    const float unit = floors[f]->transform().lossyScale().x;
    // A floor without tiles still has its inside-out rectangle and takes the plain offset. It gets
    // an entry all the same, since the list is read by floor index.
    board.listStartOffsets.push_back(rest[f].minX > rest[f].maxX ? BoardGeometry::StartOffset(side)
                                                                : BoardGeometry::OutsideStartOffset(side, rest[f], screen, unit));
  }
}

void FloorEntrance::PlaySounds(GameLevelManager& board) {
  std::vector<bool> has(board.listFloors.size(), false);
  for (const ItemTileData& cell : board.listItemTileDatas)
    if (cell.floorIndex >= 0 && cell.floorIndex < static_cast<int>(has.size())) has[static_cast<size_t>(cell.floorIndex)] = true;
  // Empty floors are skipped but keep their time slot: with tiles on floors 0 and 2 the sounds
  // come at 0.18 s and 0.58 s.
  for (int f = 0; f < static_cast<int>(has.size()); ++f) {
    if (!has[static_cast<size_t>(f)]) continue;
    board.Invoke(
        [b = &board, f] {
          // Remembers the highest floor already heard, so a floor sounds once and not after a
          // higher one.
          if (f <= b->indexMoveBoardStart) return;
          b->indexMoveBoardStart = f;
          if (SoundManager* s = SoundManager::instance) s->PlaySound_ShowBoard();
        },
        0.18f + 0.2f * static_cast<float>(f));
  }
}

void FloorEntrance::StartSlotBar(GameLevelManager& board) {
  // The board's Start switched the bar off; it comes back here, before the delayed bounce.
  if (!board.slotBG) return;
  board.slotBG->SetActive(true);
  board.Invoke(
      [b = &board] {
        tn::DOPunchScale(b->slotBG->transform(), {0.04f, 0.08f, 0}, 0.4f, 3, 0.5f);
      },
      0.5f);
}
