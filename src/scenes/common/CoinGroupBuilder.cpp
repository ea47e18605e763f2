/*
 * Builds the coin balance pill from the numbers of a style, so one routine serves both sizes, and
 * hands its component the label and the plus button.
 */
#include "scenes/common/CoinGroupBuilder.h"

#include "meta/common/Menu_CoinGroup.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"

Menu_CoinGroup* BuildCoinGroup(tn::GameObject* parent, tn::Vec2 fromTopRight, const CoinPillStyle& style,
                               std::function<void()> openShop) {
  using namespace Kit;
  tn::GameObject* pill = Node("Menu_CoinGroup", parent, {kTopRight, fromTopRight}, style.size);
  Plate(pill, "Bg", kPillSprite, {0, 0}, style.size, kPill);
  Picture(pill, "Coin", "Sprite/ui/coin", {style.coinX, 0}, {style.coinSize, style.coinSize});
  auto* coins = pill->AddComponent<Menu_CoinGroup>();
  coins->txtCoin = Label(pill, "txtCoin", "0", style.textPos, style.textSize, style.fontSize, kWhite);
  const tn::Vec2 plus{style.plusSize, style.plusSize};
  coins->btnAddCoin = IconButton("btnAddCoin", pill, {style.plusX, 0}, plus, "Sprite/ui/plus");
  Calls(coins->btnAddCoin, *coins, [](Menu_CoinGroup& c) { c.TouchAddCoin(); });
  // Setting the callback after the tap is bound is fine, because the tap goes through the
  // component. The parameter is moved from here, so don't use it below.
  coins->openShop = std::move(openShop);
  return coins;
}
