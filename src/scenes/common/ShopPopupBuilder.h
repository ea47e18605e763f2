#pragma once

class BuyItemPopup;
class FreeItemPopup;
class GamePlayManager;
class ShopPopup2;
namespace tn {
class GameObject;
}

// The booster shop and the booster popups of the tile game's scenes.
namespace PopupShop {

// The booster shop under a popup canvas (both tile-game scenes carry one); inactive
// until OpenPopup. Build it after the scene's other popups so it draws above them.
ShopPopup2* BuildShopPopup(tn::GameObject* canvas);
// The "Play" scene's offer of one run-out booster for coins; inactive until opened.
BuyItemPopup* BuildBuyItemPopup(tn::GameObject* canvas);
// The "Play" scene's offer of one booster for a rewarded video; inactive until opened.
FreeItemPopup* BuildFreeItemPopup(tn::GameObject* canvas);
// Adds the buy and free booster popups and the shop above them to the "Play" scene's
// popup canvas and wires the controller's calls to them.
void AddShopPopups(tn::GameObject* canvas, GamePlayManager& controller);

}  // namespace PopupShop
