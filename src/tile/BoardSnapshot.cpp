/*
 * Turns the live board into JSON for a snapshot. Write gathers an entry for each tile on the board
 * and for those flying to the bar, then the item numbers in the bar, and adds how the deal was
 * proven. It sets its own keys in the game object and leaves others there alone.
 */
#include "tile/BoardSnapshot.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"

namespace BoardSnapshot {

namespace {

const char* StateName(Config::ITEMTILE_STATE s) {
  switch (s) {
    case Config::ITEMTILE_STATE::START:
      return "START";
    case Config::ITEMTILE_STATE::START_TO_FLOOR:
      return "START_TO_FLOOR";
    case Config::ITEMTILE_STATE::FLOOR:
      return "FLOOR";
    case Config::ITEMTILE_STATE::HOVER:
      return "HOVER";
    case Config::ITEMTILE_STATE::MOVE_TO_SLOT:
      return "MOVE_TO_SLOT";
    case Config::ITEMTILE_STATE::SLOT:
      return "SLOT";
  }
  return "START";
}

nlohmann::json TileEntry(const ItemTile& t) {
  nlohmann::json screen = nlohmann::json::array();
  // Without a main camera the screen position stays an empty array.
  if (tn::Camera* cam = tn::Camera::main()) {
    tn::Vec2 p = cam->WorldToScreenPoint(t.transform().position());
    screen = {std::lround(p.x), std::lround(p.y)};
  }
  // Type 0 stands for a tile with no item data.
  return {{"type", t.itemData ? t.itemData->Number() : 0},
          {"floor", t.floorIndex},
          {"cell", {t.posTile.first, t.posTile.second}},
          {"state", StateName(t.itemTileState)},
          {"free", t.GetTouch_Avaiable()},
          {"layer", t.layerName()},
          {"order", t.sortingOrder()},
          {"screen", screen}};
}

}  // namespace

void Write(const GameLevelManager& board, nlohmann::json& game) {
  nlohmann::json tiles = nlohmann::json::array();
  for (ItemTile* t : board.TilesOnBoard()) tiles.push_back(TileEntry(*t));
  nlohmann::json slots = nlohmann::json::array();
  for (ItemTileSlot* s : board.listItemSlots) {
    ItemTile* t = s->itemTile.get();
    // Empty slots are skipped, so a place in the list is not always a slot number: items in slots
    // 0 and 2 come out at 0 and 1.
    if (!t) continue;
    // A flying tile already holds its slot, so it appears in both lists.
    if (t->itemTileState == Config::ITEMTILE_STATE::MOVE_TO_SLOT) tiles.push_back(TileEntry(*t));
    slots.push_back(t->itemData ? t->itemData->Number() : 0);
  }
  game["tiles"] = std::move(tiles);
  game["slots"] = std::move(slots);
  // How the deal and the last shuffle were proven.
  auto proof = [](const ProvenDeal& p) {
    return nlohmann::json{{"tries", p.tries}, {"answer", BoardSolver::Name(p.answer)}};
  };
  game["deal"] = proof(board.dealProof);
  if (board.shuffleProof.tries > 0) game["shuffle"] = proof(board.shuffleProof);
}

}  // namespace BoardSnapshot
