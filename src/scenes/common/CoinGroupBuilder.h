#pragma once
#include <functional>

#include "platform/Math.h"
#include "scenes/kit/KitLayout.h"

class Menu_CoinGroup;
namespace tn {
class GameObject;
}

// The balance both tile scenes show: a dark pill with the coin, the number and a
// plus that opens the shop. The menu's is larger than the game screen's.
struct CoinPillStyle {
  tn::Vec2 size;
  float coinX, coinSize;
  tn::Vec2 textPos, textSize;
  float fontSize;
  float plusX, plusSize;
};
inline constexpr CoinPillStyle kMenuCoins{{300, 100}, -145, 120, {0, 2}, {150, 70}, 56, 130, 84};
inline constexpr CoinPillStyle kHudCoins{{220, 80}, -110, 96, {-2, 2}, {110, 60}, 48, 92, 64};

// A balance pill anchored at the parent's top right.
Menu_CoinGroup* BuildCoinGroup(tn::GameObject* parent, tn::Vec2 fromTopRight, const CoinPillStyle& style,
                               std::function<void()> openShop);
