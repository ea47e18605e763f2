/*
 * Builds the lucky wheel popup and the button that leads to it. The prize tables are copied into
 * the popup's component, and the wheel gets eight empty anchors, one per slot, on which prize
 * labels made from registered templates can be placed. The anchors are children of the wheel and
 * turn with it, while the pointer belongs to the panel and stays still. The button carries its own
 * countdown, which its manager holds as a separate component.
 */
#include "scenes/common/SpinPopupBuilder.h"

#include <cmath>
#include <string>

#include "meta/shop/CountDownTimeGroup.h"
#include "meta/spin/SpinButtonManager.h"
#include "meta/spin/SpinItem.h"
#include "meta/spin/SpinPopup.h"
#include "platform/GameObject.h"
#include "platform/PrefabRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/common/ShopItemArt.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "shell/Config.h"

namespace {

using namespace Kit;
using tn::GameObject;
using tn::Vec2;
using Item = Config::SHOPITEM;

constexpr float kWheelSize = 760;
// Measured from the wheel's centre, whose radius is 380, so the labels sit a little beyond the
// middle of their slices.
constexpr float kLabelRadius = 212;
constexpr Vec2 kWheelPos{0, 170};

// The prizes and the chance of each slot (the eighth weight is slot 0's).
const ConfigItemShopData kPrizes[] = {{Item::COIN, 25, 0},    {Item::COIN, 50, 0},     {Item::COIN, 100, 0},
                                      {Item::COIN, 250, 0},   {Item::UNDO, 1, 0},      {Item::SUGGEST, 1, 0},
                                      {Item::SHUFFLE, 1, 0},  {Item::SUGGEST, 2, 0}};
// The weights add up to 100, so each reads as a percentage. The first one, 20, is slot 1's and the
// last one, 10, is slot 0's.
const float kSlotWeights[8] = {20, 18, 14, 4, 16, 12, 6, 10};

std::string PrefabOf(Item type) { return ShopItemArt::Prefab("Prefab/SpinItem_", type); }

// One prize label: the prize's picture over its "+N", upright toward the rim.
GameObject* MakeSpinItem(GameObject* parent, Item type) {
  GameObject* root = Node("SpinItem", parent, {0, 0}, {150, 190});
  auto* item = root->AddComponent<SpinItem>();
  Picture(root, "Icon", ShopItemArt::Icon(type), {0, 30}, {112, 112});
  item->txtCountItem = Label(root, "txtCountItem", "+0", {0, -58}, {160, 64}, 52, kWhite);
  return root;
}

void RegisterSpinItems() {
  for (Item t : {Item::COIN, Item::UNDO, Item::SUGGEST, Item::SHUFFLE})
    tn::PrefabRegistry::Register(PrefabOf(t), [t](GameObject* parent) { return MakeSpinItem(parent, t); });
}

}  // namespace

SpinPopup* BuildSpinPopup(GameObject* canvas) {
  RegisterSpinItems();
  GameObject* root = PopupRoot("SpinPopup", canvas);
  auto* spin = root->AddComponent<SpinPopup>();
  spin->itemCoin = PrefabOf(Item::COIN);
  spin->itemUndo = PrefabOf(Item::UNDO);
  spin->itemSuggest = PrefabOf(Item::SUGGEST);
  spin->itemShuffle = PrefabOf(Item::SHUFFLE);
  // Both lists take their length from the arrays, but the loop over the slots below is fixed at
  // eight; a change in the number of prizes has to be made in all three places.
  spin->listDatas.assign(std::begin(kPrizes), std::end(kPrizes));
  spin->listPercents.assign(std::begin(kSlotWeights), std::end(kSlotWeights));

  GameObject* panel = Panel("popup", root, {0, 40}, {960, 1400}, "Lucky Spin", true);
  GameObject* wheel = Picture(panel, "spinObj", "Sprite/ui/spin_wheel", kWheelPos, {kWheelSize, kWheelSize})->gameObject();
  spin->spinObj = wheel;
  // Slot k faces up when the wheel stands at 45 x k degrees: its middle lies 45 x k
  // degrees clockwise of the top.
  for (int k = 0; k < 8; ++k) {
    // Angles run counter-clockwise from the right, hence the start at 90 and the minus sign. Slot
    // 0 gets 90 degrees and lands at (0, 212), the top; slot 2 gets 0 degrees and lands at (212,
    // 0), the right.
    float deg = 90.0f - 45.0f * static_cast<float>(k);
    float rad = deg * 3.14159265f / 180.0f;
    GameObject* anchor = Node("Slot" + std::to_string(k), wheel,
                              {kLabelRadius * std::cos(rad), kLabelRadius * std::sin(rad)}, {150, 190});
    // Tilts the label so that its upper side faces the rim. With the wheel at 45 x k the two
    // rotations cancel out, and the label under the pointer reads upright.
    anchor->transform().SetLocalRotation(-45.0f * static_cast<float>(k));
    AddView(anchor, StarPop());
    // Pushed in slot order, so the index in this list is the slot's number.
    spin->listItemsPos.push_back(tn::Ref<GameObject>(anchor));
  }
  // Its centre is at 170 + 380 - 10 = 540, just inside the wheel's top edge at 550, so it overlaps
  // the rim. It is made after the wheel in order to draw over it.
  Picture(panel, "Pointer", "Sprite/ui/spin_pointer", {kWheelPos.x, kWheelPos.y + kWheelSize / 2 - 10}, {104, 130});

  spin->btnWatchAds = PillButton("btnWatchAds", panel, {0, -355}, "btn_orange", "Sprite/ui/video", "Free Spin");
  spin->btnCoin = PillButton("btnCoin", panel, {0, -545}, "btn_green", "Sprite/ui/coin", std::to_string(Config::SPIN_PRICE));
  spin->btnClose = RoundButton("btnClose", panel, {430, 640}, 120, kCloseFace, "");
  Calls(spin->btnClose, *spin, [](SpinPopup& s) { s.TouchClose(); });
  Calls(spin->btnWatchAds, *spin, [](SpinPopup& s) { s.TouchWatchAds(); });
  Calls(spin->btnCoin, *spin, [](SpinPopup& s) { s.TouchSpinCoin(); });
  spin->popup = panel;
  spin->lockGroup = Blocker(root);
  root->SetActive(false);
  return spin;
}

SpinButtonManager* BuildSpinButton(GameObject* parent, Vec2 pos) {
  GameObject* b = RoundButton("SpinButton", parent, pos, kRoundButton, kRoundFace, "");
  GameObject* icon = Picture(b, "icon", "Sprite/ui/spin_wheel", {0, 6}, {150, 150})->gameObject();
  // The background, the text and the timer share this node, so showing or hiding it affects them
  // together. It hangs 120 below the button's centre.
  GameObject* countdown = Node("countDownTimeGroup", b, {0, -120}, {220, 64});
  Plate(countdown, "Bg", kPillSprite, {0, 0}, {220, 64});
  auto* timer = countdown->AddComponent<CountDownTimeGroup>();
  timer->UseText = true;
  timer->timeTxt = Label(countdown, "timeTxt", "00:00:00", {0, 0}, {200, 52}, 40, kWhite);
  auto* manager = b->AddComponent<SpinButtonManager>();
  manager->buttonSpin = b;
  manager->icon = icon;
  manager->countDownTimeGroup = timer;
  Calls(b, *manager, [](SpinButtonManager& m) { m.TouchSpin(); });
  return manager;
}
