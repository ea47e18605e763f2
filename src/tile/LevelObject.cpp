/*
 * Turns level data into a tree of game objects: a root that holds the board with its floor
 * containers and tile map group, and beside it the slot bar. The level's offset and scale are set
 * on the board object alone, so a shrunken board leaves the bar at its own size. The components go
 * on once the tree stands, and the board component is then handed the level data, the objects and
 * the two tile factories.
 */
#include "tile/LevelObject.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "tile/BarDanger.h"
#include "tile/BoardGeometry.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/MatchBurst.h"
#include "tile/TileSprites.h"
#include "tile/TileTapFeel.h"

GameLevelManager* LevelObject::Build(const LevelData& data, int levelNumber, tn::GameObject* parent) {
  BoardGeometry::EnsureSortingLayers(tn::Engine::Get().sortingLayers(), static_cast<int>(data.floors.size()));
  tn::GameObject* root = tn::GameObject::Create("Level" + std::to_string(levelNumber), parent);
  tn::GameObject* board = tn::GameObject::Create("Board", root);
  board->transform().SetLocalPosition({data.posX, data.posY, 0});
  board->transform().SetLocalScale(data.scale);
  tn::GameObject* maps = tn::GameObject::Create("TileMapGroup", board);
  std::vector<tn::GameObject*> floors;
  for (size_t f = 0; f < data.floors.size(); ++f) {
    tn::GameObject* floor = tn::GameObject::Create("Floor" + std::to_string(f), board);
    floor->transform().SetLocalPosition({data.floors[f].offsetX, data.floors[f].offsetY, 0});
    floors.push_back(floor);
  }
  tn::GameObject* bar = tn::GameObject::Create("SlotBar", root);
  tn::GameObject* bg = tn::GameObject::Create("SlotBG", bar);
  TileSprites::AddSprite(bg, "Sprite/ui/slotbar", TileSprites::SLOT_BAR_SIZE);
  tn::GameObject* slots = tn::GameObject::Create("Slots", bar);

  auto* m = root->AddComponent<GameLevelManager>();
  // Must share the root with the board component, which its bar pop looks up on its own object.
  root->AddComponent<MatchBurst>();
  root->AddComponent<TileTapFeel>();
  bar->AddComponent<BarDanger>();
  m->configLevelGame = data.config;
  for (int t : data.items)
    if (const ItemData* d = ItemData::Get(t)) m->listItemDataOnMaps.push_back(d);
  // Floor f of this list belongs to container f in listFloors, so both must keep the same order.
  m->listTileMaps = data.floors;
  m->boardRoot = board;
  m->tileMapGroup = maps;
  m->listFloors = floors;
  m->slotBG = bg;
  m->slotParentTranform = slots;
  m->itemTilePrefab = &ItemTile::Create;
  m->itemTileSlotPrefab = &ItemTileSlot::Create;
  m->level = levelNumber;
  return m;
}
