/*
 * Builds the shop and three booster popups, and connects them to the "Play" scene's controller.
 * The shop is a scrolling list of rows, each a card whose own component handles its button; the
 * booster popups share one layout routine and differ in their texts and in what the main button
 * does. Each builder returns an inactive popup. The controller reaches them through function hooks
 * that hold checked references, so it needs no knowledge of how they are built.
 */
#include "scenes/common/ShopPopupBuilder.h"

#include <string>

#include "meta/shop/BuyItemPopup.h"
#include "meta/shop/FreeItemPopup.h"
#include "meta/shop/ItemShop.h"
#include "meta/shop/ItemShop_FreeCoin.h"
#include "meta/shop/ItemShop_VideoCoin.h"
#include "meta/shop/NewBoosterPopup.h"
#include "meta/shop/ShopListLayout.h"
#include "meta/shop/ShopPopup2.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/common/ShopItemArt.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "shell/KwUIView.h"
#include "tile/GamePlayManager.h"

namespace PopupShop {

namespace {

using namespace Kit;
using tn::GameObject;
using tn::Vec2;
using Item = Config::SHOPITEM;

// Narrower than the 860 units of the shop's list, which leaves 20 at each side.
constexpr float kRowWidth = 820;
constexpr float kRowHeight = 180;
// A row's button sits at its right end.
constexpr Vec2 kRowButtonAt{250, 0};

// The result serves both as the caption and as part of a row's object name. The switch has no
// default, so compilers that check enums can point out a new item; COIN and unknown values fall
// through to "Coins".
const char* Title(Item type) {
  switch (type) {
    case Item::UNDO: return "Undo";
    case Item::SUGGEST: return "Hint";
    case Item::SHUFFLE: return "Shuffle";
    case Item::COIN: break;
  }
  return "Coins";
}


// One entry of the list: a soft card with a picture, a title and a count; anchored at
// the list's top so the list layout can stack it.
GameObject* Row(GameObject* content, const std::string& name, Item type, const std::string& title,
                tn::Text** count) {
  // Writes the new count label through count without a check, so the caller must pass a valid
  // pointer.
  GameObject* row = Node(name, content, {kTop, {0, 0}}, {kRowWidth, kRowHeight});
  // With the pivot on the top edge as well as the anchor, a row's position gives where its top
  // lies, whatever its height; the shorter load-more row can thus be stacked in the same way.
  PivotTo(row, kTop);
  Plate(row, "Bg", "Sprite/ui/panel", {0, 0}, {kRowWidth, kRowHeight}, kCream);
  Picture(row, "Icon", ShopItemArt::Icon(type), {-330, 0}, {116, 116});
  Label(row, "Title", title, {-160, 36}, {210, 60}, 44);
  *count = Label(row, "txtCounItem", "", {-160, -30}, {210, 70}, 60);
  return row;
}

// The amount is part of the object's name, which keeps the small and large packs of one item
// apart: "ItemShop_Undo3" and "ItemShop_Undo10".
ItemShop* Pack(GameObject* content, Item type, int count, int price) {
  tn::Text* countLabel = nullptr;
  GameObject* row = Row(content, std::string("ItemShop_") + Title(type) + std::to_string(count), type, Title(type),
                        &countLabel);
  auto* entry = row->AddComponent<ItemShop>();
  entry->itemShopData = {type, count, price};
  entry->txtCounItem = countLabel;
  entry->btnBuy =
      PillButton("btnBuy", row, kRowButtonAt, "btn_green", "Sprite/ui/coin", std::to_string(price), kRowButton);
  // Relies on the kit naming the button's text child "Label"; renaming it there would break this
  // lookup.
  entry->txtPrice = entry->btnBuy->Find("Label")->GetComponent<tn::Text>();
  Calls(entry->btnBuy, *entry, [](ItemShop& e) { e.TouchBuy(); });
  return entry;
}

// The rows of the list: the daily gift, the video reward, three packs, the load-more
// row and, behind it, three large packs.
void FillList(ShopPopup2& shop, GameObject* content, GameObject* root) {
  // One variable is reused for several rows. Each Row call overwrites it, so it has to be stored
  // in the entry before the next row is made.
  tn::Text* count = nullptr;
  GameObject* free = Row(content, "ItemShop_FreeCoin", Item::COIN, "Daily Gift", &count);
  auto* daily = free->AddComponent<ItemShop_FreeCoin>();
  daily->itemShopData = {Item::COIN, 50, 0};
  daily->txtCounItem = count;
  daily->btnBuy = PillButton("btnBuy", free, kRowButtonAt, "btn_green", "", "Free", kRowButton);
  Calls(daily->btnBuy, *daily, [](ItemShop_FreeCoin& d) { d.TouchBuy(); });
  // Between the count and the button, on two lines ("Next in" over the time).
  daily->txtNext = Label(free, "txtNext", "", {30, -2}, {150, 96}, 32);

  GameObject* video = Row(content, "ItemShop_VideoCoin", Item::COIN, "Watch & Earn", &count);
  auto* perVideo = video->AddComponent<ItemShop_VideoCoin>();
  perVideo->itemShopData = {Item::COIN, 40, 0};
  perVideo->txtCounItem = count;
  perVideo->btnBuy = PillButton("btnBuy", video, kRowButtonAt, "btn_orange", "Sprite/ui/video", "Watch", kRowButton);
  Calls(perVideo->btnBuy, *perVideo, [](ItemShop_VideoCoin& v) { v.TouchBuy(); });
  perVideo->txtCountVideo = Label(video, "txtCountVideo", "", {30, 24}, {150, 60}, 52);
  Label(video, "Left", "left today", {30, -28}, {150, 44}, 30);
  // Over the whole shop while the video runs.
  GameObject* lock = Blocker(root);
  // Renamed to tell it from the shop's own blocker, which BuildShopPopup later makes under the
  // same root.
  lock->SetName("videoLock");
  perVideo->lockGroup = lock;

  // Three for 80 coins come to about 26.7 each; the ten for 250 further down cost 25 each, so the
  // large pack is the better deal. Keep that relation in mind when changing a price.
  for (Item type : {Item::UNDO, Item::SUGGEST, Item::SHUFFLE}) Pack(content, type, 3, 80);

  GameObject* more = Node("loadMoreObj", content, {kTop, {0, 0}}, {kRowWidth, 150});
  PivotTo(more, kTop);
  shop.btnLoadMores = PillButton("btnLoadMores", more, {0, 0}, "btn_blue", "Sprite/ui/plus", "More", kRowButton);
  Calls(shop.btnLoadMores, shop, [](ShopPopup2& s) { s.TouchLoadMore(); });
  shop.loadMoreObj = more;

  // Built after the load-more row so that they follow it in the list. The shop keeps their objects
  // in its own list, which lets it treat the three as a group.
  for (Item type : {Item::UNDO, Item::SUGGEST, Item::SHUFFLE})
    shop.listLoadMore_ItemShops.push_back(Pack(content, type, 10, 250)->gameObject());
}

// Fills the fields both booster popups share.
void BoosterPanel(BoosterPopup& p, GameObject* root, GameObject* panel, const std::string& action,
                  const std::string& actionIcon, const std::string& actionText) {
  // Call this after the popup's own labels are in place: it ends by adding the blocker, which must
  // lie on top, and by switching the root off. Tap handlers are bound by the callers afterwards.
  p.sprite_Undo = ShopItemArt::Icon(Item::UNDO);
  p.sprite_Suggest = ShopItemArt::Icon(Item::SUGGEST);
  p.sprite_Shuffle = ShopItemArt::Icon(Item::SHUFFLE);
  // The undo picture is just a starting value; the three sprite fields give the popup what it
  // needs to show another booster.
  p.icon = Picture(panel, "icon", p.sprite_Undo, {0, 190}, {240, 240});
  // The btnWatchAds field holds the main button whatever it does: it buys for coins, starts a
  // video or just closes, depending on the popup. The action argument sets the object's name, not
  // its behaviour.
  p.btnWatchAds = PillButton(action, panel, {0, -235}, "btn_orange", actionIcon, actionText);
  p.btnClose = RoundButton("btnClose", panel, {370, 430}, kCloseButton, kCloseFace, "");
  p.popup = panel;
  p.lockGroup = Blocker(root);
  root->SetActive(false);
}

}  // namespace

ShopPopup2* BuildShopPopup(GameObject* canvas) {
  GameObject* root = PopupRoot("ShopPopup2", canvas);
  auto* shop = root->AddComponent<ShopPopup2>();
  // Low enough that its close button stays clear of the balance lifted above it.
  GameObject* panel = Panel("popup", root, {0, -60}, {940, 1500}, "Shop", true);

  // The viewport spans -690 to 590 inside a panel that reaches from -750 to 750, so 160 units stay
  // free at the top for the title.
  const List list = MakeList("scrollView", panel, {0, -50}, {860, 1280}, false);
  list.content->AddComponent<ShopListLayout>();
  shop->scrollView = list.scroll;
  FillList(*shop, list.content, root);

  shop->btnClose = RoundButton("btnClose", panel, {410, 700}, kCloseButton, kCloseFace, "");
  Calls(shop->btnClose, *shop, [](ShopPopup2& s) { s.TouchClose(); });
  // Unlike the other popups, the shop stores the panel's view and not its object, so it depends on
  // Panel having added a KwUIView.
  shop->popup = panel->GetComponent<KwUIView>();
  shop->lockGroup = Blocker(root);
  root->SetActive(false);
  return shop;
}

BuyItemPopup* BuildBuyItemPopup(GameObject* canvas) {
  GameObject* root = PopupRoot("BuyItemPopup", canvas);
  auto* buy = root->AddComponent<BuyItemPopup>();
  GameObject* panel = Panel("popup", root, {0, 40}, {860, 900}, "Need a Booster?", true);
  buy->txtCount = Label(panel, "txtCount", "", {160, 100}, {200, 90}, 72);
  buy->txtDes = Label(panel, "txtDes", "", {0, -30}, {790, 150}, 50);
  // The label is made from the configured price, so a price change needs no edit here.
  BoosterPanel(*buy, root, panel, "btnWatchAds", "Sprite/ui/coin", std::to_string(Config::COIN_PRICE_ITEM));
  Calls(buy->btnWatchAds, *buy, [](BuyItemPopup& b) { b.TouchBuyItem(); });
  Calls(buy->btnClose, *buy, [](BuyItemPopup& b) { b.TouchClose(); });
  return buy;
}

FreeItemPopup* BuildFreeItemPopup(GameObject* canvas) {
  GameObject* root = PopupRoot("FreeItemPopup", canvas);
  auto* free = root->AddComponent<FreeItemPopup>();
  GameObject* panel = Panel("popup", root, {0, 40}, {860, 900}, "Free Booster", true);
  free->txtCount = Label(panel, "txtCount", "", {160, 100}, {200, 90}, 72);
  Label(panel, "Message", "Watch a short video\nto get it for free", {0, -30}, {700, 150}, 50);
  BoosterPanel(*free, root, panel, "btnWatchAds", "Sprite/ui/video", "Free");
  Calls(free->btnWatchAds, *free, [](FreeItemPopup& f) {
    // One tap makes both calls on the same component, in this order.
    f.TouchWatchAds();
    f.WatchVideo();
  });
  Calls(free->btnClose, *free, [](FreeItemPopup& f) { f.TouchClose(); });
  return free;
}

NewBoosterPopup* BuildNewBoosterPopup(GameObject* canvas) {
  GameObject* root = PopupRoot("NewBoosterPopup", canvas);
  auto* fresh = root->AddComponent<NewBoosterPopup>();
  GameObject* panel = Panel("popup", root, {0, 40}, {860, 900}, "New booster!", true);
  fresh->txtName = Label(panel, "txtName", "", {0, 20}, {700, 90}, 72);
  fresh->txtDes = Label(panel, "txtDes", "", {0, -90}, {760, 150}, 48);
  BoosterPanel(*fresh, root, panel, "btnGotIt", "", "Got it");
  // Both buttons close the popup; the booster is merely introduced, so there is nothing to
  // decline.
  Calls(fresh->btnWatchAds, *fresh, [](NewBoosterPopup& n) { n.TouchClose(); });
  Calls(fresh->btnClose, *fresh, [](NewBoosterPopup& n) { n.TouchClose(); });
  return fresh;
}

void AddShopPopups(GameObject* canvas, GamePlayManager& controller) {
  // Order of creation is drawing order. The shop comes last so that it appears above a booster
  // popup that is still open.
  BuyItemPopup* buy = BuildBuyItemPopup(canvas);
  FreeItemPopup* free = BuildFreeItemPopup(canvas);
  NewBoosterPopup* fresh = BuildNewBoosterPopup(canvas);
  ShopPopup2* shop = BuildShopPopup(canvas);

  // The three Open hooks and onPlayStarted replace whatever was set before, while
  // IsBlockingPopupShown wraps the earlier function. Code that later assigns that hook must wrap
  // it in the same way, or these popups drop out of the check.
  PlayPopups& p = controller.popups;
  // The hooks capture a tn::Ref by value and test it on each call, so an empty reference makes the
  // call do nothing. Capturing the local pointer by reference would leave it dangling once this
  // function returns.
  p.OpenBuyItemPopup = [b = tn::Ref<BuyItemPopup>(buy)](Config::ITEMHELP_TYPE type) {
    if (b) b->OpenBuyItemPopup(type);
  };
  p.OpenFreeItemPopup = [f = tn::Ref<FreeItemPopup>(free)](Config::ITEMHELP_TYPE type) {
    if (f) f->OpenFreeItemPopup(type);
  };
  p.OpenShopPopup = [s = tn::Ref<ShopPopup2>(shop)] {
    if (s) s->OpenPopup();
  };
  // The idle hint waits while the shop or the free booster is on screen, as it does
  // for any popup an earlier hook already names.
  p.IsBlockingPopupShown = [before = p.IsBlockingPopupShown, s = tn::Ref<ShopPopup2>(shop),
                            f = tn::Ref<FreeItemPopup>(free), n = tn::Ref<NewBoosterPopup>(fresh)] {
    // The earlier hook may be unset, and calling an empty std::function throws, so it is tested
    // first. Evaluation stops at the first popup found on screen.
    return (before && before()) || (s && s->IsShown()) || (f && f->IsShown()) || (n && n->IsShown());
  };
  // The level that unlocks a booster introduces it once play starts.
  controller.onPlayStarted = [n = tn::Ref<NewBoosterPopup>(fresh)](int level) {
    if (n) n->OpenForLevel(level);
  };
}

}  // namespace PopupShop
