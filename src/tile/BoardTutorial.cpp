/*
 * Moves one pointing hand along the board's list of tutorial tiles. ShowHand makes the hand on
 * first use and Next takes the picked tile out of the list; the list's front decides where the
 * hand stands. When the list runs empty, Next removes the hand, tells the controller and puts the
 * bar back on its ordinary layer.
 */
#include "tile/BoardTutorial.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "tile/GameBoardListener.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemTile.h"
#include "tile/TileSprites.h"

namespace {

void PlaceHandOnFirst(GameLevelManager& board) {
  if (!board.handGuild || board.listItemTile_Tutorials.empty()) return;
  tn::Vec3 p = board.listItemTile_Tutorials.front()->transform().position();
  board.handGuild->transform().SetPosition({p.x, p.y, 0});
}

}  // namespace

void BoardTutorial::ShowHand(GameLevelManager& board) {
  if (board.listItemTile_Tutorials.empty()) return;
  if (!board.handGuild) {
    tn::GameObject* hand = tn::GameObject::Create("HandGuide", board.gameObject());
    TileSprites::AddSprite(hand, "HandGuide", {1.6f, 1.6f});
    // Over the tutorial tiles, even while one flies.
    TileSprites::SetLayer(TileSprites::Renderer(hand), "TutMove");
    TileSprites::SetOrder(TileSprites::Renderer(hand), 30000);
    board.handGuild = tn::Ref<tn::GameObject>(hand);
  }
  PlaceHandOnFirst(board);
}

void BoardTutorial::Next(GameLevelManager& board, ItemTile* itemTile) {
  auto& left = board.listItemTile_Tutorials;
  // The tile is found by pointer, so the tutorial tiles may be picked in any order, not just the
  // one under the hand.
  left.erase(std::remove(left.begin(), left.end(), itemTile), left.end());
  if (!left.empty()) {
    PlaceHandOnFirst(board);
    return;
  }
  if (board.handGuild) tn::GameObject::Destroy(board.handGuild.get());
  board.handGuild = nullptr;
  if (board.controller) board.controller->HideTut1();
  // Takes the bar off the "TutUI" layer that the board's Start gave it for tutorial 1.
  if (board.slotBG) TileSprites::SetLayer(TileSprites::Renderer(board.slotBG), "Default");
}
