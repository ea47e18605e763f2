/*
 * Assembles the chest popup, the reward popup and the star chest button from kit pieces and stores
 * those pieces in the components that run them. The popups get their reward labels as template
 * names, so the labels themselves come from the prefab registry and not from the builders.
 * Creation order matters throughout, because later siblings draw over earlier ones: light first,
 * then panel and buttons, and the input blocker last. A popup's root is switched off as the last
 * step, and taps reach the components through the handlers bound with Calls.
 */
#include "scenes/common/ChestPopupBuilder.h"

#include <string>

#include "meta/chest/ChestPopup.h"
#include "meta/chest/StarChestButton.h"
#include "meta/common/RewardItem.h"
#include "meta/common/RewardPopup.h"
#include "platform/GameObject.h"
#include "platform/PrefabRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "scenes/common/ShopItemArt.h"
#include "meta/common/BackKey.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"

namespace {

using namespace Kit;
using tn::GameObject;
using tn::Vec2;
using Item = Config::SHOPITEM;

constexpr tn::Color kWood{0.62f, 0.36f, 0.2f, 1};
constexpr tn::Color kWoodDark{0.46f, 0.25f, 0.13f, 1};
// The chest's planks are tinted kit faces, its bands gold bar fills.
constexpr const char* kPlank = "Sprite/ui/btn_orange";
constexpr const char* kBand = "Sprite/ui/bar_fill";

// Registration and the popups' name fields both go through this function, so a name stored in a
// popup matches a registered template.
std::string PrefabOf(Item type) { return ShopItemArt::Prefab("Prefab/RewardItem_", type); }

// One reward: the reward's picture on a soft disc over its "+N"; it pops in.
GameObject* MakeRewardItem(GameObject* parent, Item type) {
  GameObject* root = Node("RewardItem", parent, {0, 0}, {170, 240});
  auto* item = root->AddComponent<RewardItem>();
  // The disc comes before the icon so that it lies behind it; at 220 units it is wider than the
  // 170-unit item and spills over its sides.
  Picture(root, "Disc", "Sprite/ui/glow", {0, 30}, {220, 220}, {1, 0.95f, 0.7f, 0.9f});
  Picture(root, "Icon", ShopItemArt::Icon(type), {0, 30}, {140, 140});
  item->txtCountItem = Label(root, "txtCountItem", "+0", {0, -85}, {180, 70}, 60);
  item->view = AddView(root, StarPop());
  return root;
}

void RegisterRewardItems() {
  // The maker captures the item type by value, because it runs long after this loop has ended.
  for (Item t : {Item::COIN, Item::UNDO, Item::SUGGEST, Item::SHUFFLE})
    tn::PrefabRegistry::Register(PrefabOf(t), [t](GameObject* parent) { return MakeRewardItem(parent, t); });
}

// A template, because it needs nothing from the popup but four assignable name fields. A scene
// that builds both popups runs the registration twice, with the same names and equivalent makers.
// A new reward type needs an entry in the registration loop as well as a field here.
template <class Popup>
void UseRewardItems(Popup* p) {
  RegisterRewardItems();
  p->itemCoin = PrefabOf(Item::COIN);
  p->itemUndo = PrefabOf(Item::UNDO);
  p->itemSuggest = PrefabOf(Item::SUGGEST);
  p->itemShuffle = PrefabOf(Item::SHUFFLE);
}

// A wooden chest of kit pieces with gold bands, closed with a lock or open with
// stars and coins.
GameObject* MakeChest(GameObject* parent, const std::string& name, Vec2 pos, bool open) {
  GameObject* chest = Node(name, parent, pos, {340, 300});
  // The body's top edge is at -60 + 75 = 15. A closed lid centred at 40 reaches down to -20 and
  // overlaps it; an open lid centred at 95 ends at 35, which leaves a gap of 20 for the contents
  // to show.
  const float lidY = open ? 95.0f : 40.0f;
  Plate(chest, "Lid", kPlank, {0, lidY}, {330, 120}, kWoodDark);
  // Added after the lid and before the body, so the treasure covers the lid while the body hides
  // its lower part. The star, for instance, spans -15 to 135 and is cut off at the body's top
  // edge, 15.
  if (open) {
    Picture(chest, "Glow", "Sprite/ui/glow", {0, 40}, {360, 360});
    Picture(chest, "Star", "Sprite/ui/star_on", {0, 60}, {150, 150});
    Picture(chest, "CoinL", "Sprite/ui/coin", {-90, 20}, {90, 90});
    Picture(chest, "CoinR", "Sprite/ui/coin", {90, 25}, {90, 90});
  }
  Plate(chest, "Body", kPlank, {0, -60}, {320, 150}, kWood);
  for (float x : {-105.0f, 105.0f}) {
    // The straps are slightly shorter than the planks they cross (146 against 150, 112 against
    // 120), so wood shows at both ends. The lid strap uses lidY to follow the lid in either state.
    Plate(chest, "Strap", kBand, {x, -60}, {34, 146});
    Plate(chest, "LidStrap", kBand, {x, lidY}, {34, 112});
  }
  Plate(chest, "Rim", kBand, {0, 8}, {330, 26});
  Picture(chest, open ? "Badge" : "Lock", open ? "Sprite/ui/star_on" : "Sprite/ui/lock", {0, -30}, {80, 80});
  return chest;
}

GameObject* Fx(GameObject* parent, const std::string& name, Vec2 pos, const std::string& sprite, int burst,
               bool looping, tn::Color from, tn::Color to) {
  GameObject* o = Node(name, parent, pos, {10, 10});
  auto* e = o->AddComponent<tn::ParticleEmitter>();
  e->sprite = sprite;
  e->looping = looping;
  // The looping flag picks one of two effects. A one-shot throws its burst fast and lets gravity
  // pull it down, with no further emission; a looping one adds 6 particles a second that drift
  // slowly without gravity and shrink to nothing.
  e->duration = looping ? 1.0f : 2.0f;
  e->bursts.push_back({0, burst});
  e->rateOverTime = looping ? 6.0f : 0.0f;
  e->lifetime = {0.8f, 1.6f};
  e->speed = looping ? Vec2{60, 160} : Vec2{500, 1100};
  e->gravity = looping ? Vec2{0, 0} : Vec2{0, -1400};
  e->startSize = looping ? 40.0f : 30.0f;
  e->endSize = looping ? 0.0f : 18.0f;
  e->startColor = from;
  e->endColor = to;
  e->worldSpace = false;
  // Starts inactive, so building the popup sets off no particles; the object has to be activated
  // for the effect to show.
  o->SetActive(false);
  return o;
}

}  // namespace

ChestPopup* BuildChestPopup(GameObject* canvas, float noThanksY) {
  GameObject* root = PopupRoot("ChestPopup", canvas);
  auto* chest = root->AddComponent<ChestPopup>();
  UseRewardItems(chest);

  // Shared by the light, the open chest, the drop's start and the three effects, so they move
  // together when it changes.
  constexpr Vec2 kChestPos{0, 660};
  chest->objLight = Picture(root, "objLight", "Sprite/ui/glow", kChestPos, {1100, 1100})->gameObject();
  GameObject* panel = Panel("popup", root, {0, 90}, {860, 760}, "Star Chest!", true);
  chest->popup = panel;
  Label(panel, "Message", "Watch a video to take them all!", {0, 225}, {740, 80}, 46);
  chest->contentReward = Node("contentReward", panel, {0, 45}, {820, 260});
  chest->btnWatchAds = PillButton("btnWatchAds", panel, {0, -195}, "btn_orange", "Sprite/ui/video", "Claim");
  // A child of the root and not of the panel, so noThanksY counts from the root's centre. The
  // panel's lower edge lies at 90 - 380 = -290, and the button has to stay below that.
  chest->btnClose = PillButton("btnClose", root, {0, noThanksY}, "btn_blue", "", "No, thanks", kOutsideButton);
  Calls(chest->btnWatchAds, *chest, [](ChestPopup& c) { c.TouchWatchAds(); });
  Calls(chest->btnClose, *chest, [](ChestPopup& c) { c.TouchClose(); });
  chest->objChest = MakeChest(root, "objChest", kChestPos, true);
  // The closed chest flies in from the right and lands where the open one shows.
  GameObject* drop = Node("ChestDrop", root, {kChestPos.x, kChestPos.y + 338}, {10, 10});
  // Offsets are relative to the drop node at y 660 + 338 = 998, so the closed chest begins at
  // (390, 825), right of and above the open one.
  chest->objChest2 = MakeChest(drop, "objChest2", {390, -173}, false);
  chest->fx1 = Fx(root, "fx1", kChestPos, "Sprite/ui/glow", 40, false, {1, 0.95f, 0.6f, 1}, {1, 0.6f, 0.3f, 0});
  chest->fx2 = Fx(root, "fx2", kChestPos, "Sprite/ui/star_on", 16, false, {1, 1, 1, 1}, {1, 1, 1, 0});
  chest->fx3 = Fx(root, "fx3", kChestPos, "Sprite/ui/star_on", 4, true, {1, 1, 0.8f, 1}, {1, 1, 1, 0});
  // Comes after every other child of the root, since it has to cover the outside button as well as
  // the panel.
  chest->lockGroup = Blocker(root);
  root->SetActive(false);
  return chest;
}

RewardPopup* BuildRewardPopup(GameObject* canvas) {
  GameObject* root = PopupRoot("RewardPopup", canvas);
  // "Collect" takes the prize; the back key does not take it for the player.
  root->GetComponent<PopupBack>()->button = "";
  auto* reward = root->AddComponent<RewardPopup>();
  UseRewardItems(reward);
  reward->objLight = Picture(root, "objLight", "Sprite/ui/glow", {0, 120}, {1150, 1150})->gameObject();
  GameObject* panel = Panel("popup", root, {0, 40}, {860, 760}, "You Won!", true);
  reward->popup = panel;
  reward->contentReward = Node("contentReward", panel, {0, 70}, {820, 260});
  // The single button is labelled as collecting but is stored as btnClose and calls TouchClose, so
  // taking the prize and leaving the popup are one action.
  reward->btnClose = PillButton("btnClose", panel, {0, -210}, "btn_green", "Sprite/ui/coin", "Collect");
  Calls(reward->btnClose, *reward, [](RewardPopup& r) { r.TouchClose(); });
  reward->lockGroup = Blocker(root);
  root->SetActive(false);
  return reward;
}

StarChestButton* BuildStarChestButton(GameObject* parent, Vec2 pos) {
  GameObject* b = RoundButton("StarChestButton", parent, pos, kRoundButton, kRoundFace, "");
  // The popup's chest is reused at 0.38 of its size, about 129 x 114 units, which spares a
  // separate small drawing.
  MakeChest(b, "Chest", {0, 34}, false)->transform().SetLocalScale(0.38f);
  // The count's bar across the button's lower rim, so the caption below it reads as
  // the other side buttons' do.
  GameObject* bar = Node("Progress", b, {0, -56}, {204, 50});
  // A light track: the dark count reads on it and on the yellow fill alike.
  Plate(bar, "Track", "Sprite/ui/bar_bg_light", {0, 0}, {204, 50});
  // At 192 x 40 inside the 204 x 50 track, the fill leaves a border of 6 units at the sides and 5
  // above and below.
  tn::Image* fill = FillBar(bar, "imgChest", "Sprite/ui/bar_fill", {0, 0}, {192, 40});
  tn::Text* text = Label(bar, "txtChest", "0/15", {0, 0}, {180, 40}, 32);
  // Dark on the yellow fill, so the count reads at any fill.
  text->color = tn::Color::Hex(0x5a2d0c);
  auto* button = b->AddComponent<StarChestButton>();
  button->btnChest = b;
  Calls(b, *button, [](StarChestButton& s) { s.TouchChest(); });
  button->imgChest = fill;
  // This field takes the label's object, not its Text component as the count fields of the reward
  // items do.
  button->txtChest = text->gameObject();
  return button;
}
