#include "scenes/menu/MenuScene.h"

#include <string>
#include <vector>

#include "ads/AdsObjects.h"
#include "meta/chest/ChestPopup.h"
#include "meta/chest/StarChestButton.h"
#include "meta/common/Menu_CoinGroup.h"
#include "meta/common/RewardPopup.h"
#include "meta/menu/BasicGridAdapter.h"
#include "meta/menu/ItemLevel.h"
#include "meta/menu/LevelPopup.h"
#include "meta/menu/MenuManager.h"
#include "meta/menu/RatePopup.h"
#include "meta/menu/SettingPopup.h"
#include "meta/shop/ShopPopup2.h"
#include "meta/spin/SpinButtonManager.h"
#include "meta/spin/SpinPopup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RecyclingGrid.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/common/ChestPopupBuilder.h"
#include "scenes/common/CoinGroupBuilder.h"
#include "scenes/common/CommonPopupsBuilder.h"
#include "scenes/common/ShopPopupBuilder.h"
#include "scenes/common/SpinPopupBuilder.h"
#include "meta/common/BackKey.h"
#include "meta/shop/CountDownTimeGroup.h"
#include "shell/kit/Widget.h"
#include "platform/tween/TransformTweens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "shell/ConfigItemShopData.h"
#include "shell/KwUIButton.h"
#include "shell/KwUIView.h"
#include "tile/Chapters.h"
#include "shell/MiniGameHandler.h"
#include "room/menu/RoomsDot.h"
#include "room/core/RoomProgress.h"
#include "shell/ShellAudio.h"
#include "shell/UIAnimationPresets.h"
#include "shell/kit/Widget.h"

namespace {

using namespace Kit;
using tn::Color;
using tn::GameObject;
using tn::Vec2;

// The balance at the top right; it pops in with the menu.
Menu_CoinGroup* BuildMenuCoins(GameObject* parent) {
  Menu_CoinGroup* coins = BuildCoinGroup(parent, {-210, -110}, kMenuCoins, [] {
    if (MenuManager::instance) MenuManager::instance->OpenShopCoin();
  });
  AddView(coins->gameObject(), UIAnimationPresets::PopupShow());
  return coins;
}

// The game's title: three tiles over a ribbon with the name. Its object also takes
// the taps of the hidden party counter.
tn::Image* BuildLogo(GameObject* parent) {
  // Its tap target stays clear of the captions of the buttons above it.
  GameObject* logo = Node("logo", parent, {0, 250}, {580, 520});
  auto* hit = logo->AddComponent<tn::Image>();
  hit->color = Color::Clear();
  const char* tiles[3] = {"Sprite/fruits/1", "Sprite/fruits/9", "Sprite/fruits/4"};
  // Close enough together to stand clear of the side buttons.
  const Vec2 at[3] = {{-175, 110}, {0, 150}, {175, 110}};
  const float turn[3] = {10, 0, -10};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    tn::Image* shadow = Picture(logo, "TileShadow" + n, "Sprite/tile/shadow", at[i] + Vec2{6, -14}, {180, 180}, kShadow);
    tn::Image* tile = Picture(logo, "Tile" + n, "Sprite/tile/bg", at[i], {180, 180});
    Picture(tile->gameObject(), "Fruit", tiles[i], {0, 8}, {126, 126});
    for (tn::Image* img : {shadow, tile}) img->transform().SetLocalRotation(turn[i]);
  }
  Picture(logo, "Ribbon", "Sprite/ui/panel_header", {0, -110}, {900, 250});
  tn::Text* name = Label(logo, "Name", "Tile Nest", {0, -96}, {640, 120}, 108, kWhite);
  name->bestFit = true;
  AddView(logo, UIAnimationPresets::PopupShow());
  return hit;
}

// The word under a side button, on a pill of its own.
void SideCaption(GameObject* button, const char* text) {
  tn::Image* pill = Plate(button, "CaptionBg", kPillSprite, {0, -120}, {220, 64}, kCaptionPill);
  Label(pill->gameObject(), "Caption", text, {0, 2}, {200, 52}, 40, kWhite);
}

// One cell of the level list: a tile with the number, three stars, a lock, and a
// "Hard" tag on a level the pack marks hard.
GameObject* MakeLevelCell(GameObject* content) {
  GameObject* cell = Node("ItemLevelCell", content, {0, 0}, {160, 184});
  // Behind the tile: a pulsing glow marks the level being played.
  tn::Image* mark = Picture(cell, "Current", "Sprite/ui/glow", {0, 0}, {260, 260});
  mark->color = {1, 0.85f, 0.35f, 1};
  tn::DOScale(mark->transform(), 1.12f, 0.7f).SetEase(tn::Ease::InOutQuad).SetLoops(-1, tn::LoopType::Yoyo);
  mark->gameObject()->SetActive(false);
  GameObject* view = FullScreen("itemLevelView", cell);
  auto* face = view->AddComponent<tn::Image>();
  face->sprite = "Sprite/tile/bg";
  auto* button = view->AddComponent<tn::Button>();
  button->transition = tn::Transition::ColorTint;
  MakeButton(view);
  auto* item = view->AddComponent<ItemLevel>();
  item->btnLevel = view;
  Calls(view, *item, [](ItemLevel& i) { i.TouchLevel(); });
  item->currentMark = mark->gameObject();
  item->spriteStar_On = "Sprite/ui/star_on";
  item->spriteStar_Off = "Sprite/ui/star_off";
  item->txtLevel = Label(view, "txtLevel", "1", {0, 20}, {130, 80}, 66);
  item->iconLock = Picture(view, "iconLock", "Sprite/ui/lock", {0, 12}, {88, 88});
  for (int i = 0; i < 3; ++i)
    item->listStars.push_back(
        Picture(view, "Star" + std::to_string(i), item->spriteStar_Off, {-42.0f + 42.0f * i, -50}, {44, 44}));
  tn::Image* hard = Plate(view, "Hard", "Sprite/ui/btn_red", {0, 84}, {104, 44});
  LabelOn(hard->gameObject(), "Hard", 28, kWhite);
  hard->gameObject()->SetActive(false);
  item->hardMark = hard->gameObject();
  return cell;
}

// The band over each chapter's block of rows: its first picture, number and name.
GameObject* MakeChapterHeader(GameObject* content) {
  GameObject* header = Node("ChapterHeader", content, {0, 0}, {872, 76});
  Plate(header, "Band", kPillSprite, {0, 0}, {872, 68}, kPill);
  Picture(header, "Icon", "Sprite/fruits/1", {-380, 0}, {56, 56});
  Label(header, "Name", "Chapter 1", {30, 2}, {740, 56}, 40, kWhite);
  return header;
}

LevelPopup* BuildLevelPopup(GameObject* canvas) {
  GameObject* root = PopupRoot("LevelPopup", canvas);
  auto* popup = root->AddComponent<LevelPopup>();
  GameObject* panel = Panel("popup", root, {0, -20}, {980, 1560}, "Levels", true);

  // The star count under the title.
  tn::Image* pill = Plate(panel, "StarCount", kPillSprite, {0, 610}, {320, 84}, kPill);
  Picture(pill->gameObject(), "Star", "Sprite/ui/star_on", {-120, 2}, {86, 86});
  popup->txtCounStar = Label(pill->gameObject(), "txtCounStar", "0/3000", {30, 2}, {220, 64}, 48, kWhite);

  const List list = MakeList("LevelList", panel, {0, -65}, {900, 1210}, true);
  auto* grid = list.view->AddComponent<tn::RecyclingGrid>();
  // Five to a row: a chapter of fifty levels is a block of ten rows under its band.
  grid->columns = 5;
  grid->cellSize = {160, 184};
  grid->spacing = {18, 22};
  grid->rowsPerSection = Chapters::LEVELS_PER_CHAPTER / grid->columns;
  grid->headerHeight = 96;
  grid->makeCell = MakeLevelCell;
  grid->makeHeader = MakeChapterHeader;
  list.view->AddComponent<BasicGridAdapter>();

  // The list's lower edge fades into the panel's body instead of cutting a row hard;
  // the picture follows the body's rounded corners and inner line (drawn by artgen for
  // this panel's size), and the list ends above the frame.
  Picture(panel, "ListFade", "Sprite/ui/list_fade", {0, 780 - 1469.87f + 75}, {980, 150});
  popup->btnClose = RoundButton("btnClose", panel, {430, 720}, 120, kCloseFace, "");
  Calls(popup->btnClose, *popup, [](LevelPopup& l) { l.TouchClose(); });
  popup->popup = panel;
  popup->lockGroup = Blocker(root);
  root->SetActive(false);
  return popup;
}

void BuildMenu(tn::Scene& scene) {
  Orient(tn::Orientation::Portrait);
  // Process-wide objects, when the game was started on this scene directly.
  ShellAudio::CreateAudioObjects();
  // A room may have turned the shared volumes down.
  ShellAudio::ResetSharedVolumes();
  AdsObjects::CreateAdsObjects();

  GameObject* canvas = Canvas(scene, "Canvas", tn::Orientation::Portrait);
  Backdrop(canvas, "Background", "Sprite/bg/menu");
  GameObject* screen = FullScreen("Menu", canvas);
  auto* menu = screen->AddComponent<MenuManager>();
  // Escape closes the topmost popup that has a way out.
  screen->AddComponent<BackKey>();

  // Top: settings on the left, the balance on the right.
  GameObject* top = FullScreen("Top", screen);
  menu->btnSetting = RoundButton("btnSetting", top, {kTopLeft, {kSafeMargin + 70, -(kSafeMargin + 70)}}, 140, kRoundFace, "Sprite/ui/settings");
  menu->coinGroup = BuildMenuCoins(top);

  // Sides: the shop on the left, the star chest on the right; the spin wheel and the
  // rooms below them come after the logo.
  menu->btnShop = RoundButton("btnShop", screen, {-400, 620}, kRoundButton, kRoundFace, "Sprite/ui/shop");
  SideCaption(menu->btnShop.get(), "Shop");
  StarChestButton* chest = BuildStarChestButton(screen, {400, 620});
  chest->openChestPopup = [](bool isFullStar) {
    if (MenuManager::instance) MenuManager::instance->OpenChestPopup(isFullStar);
  };
  SideCaption(chest->gameObject(), "Chest");
  menu->btnChest = chest->gameObject();

  // Middle and bottom: the level, play and the level select.
  tn::Image* levelPill = Plate(screen, "LevelBg", kPillSprite, {0, -150}, {460, 110}, kPill);
  menu->txtLevel = Label(levelPill->gameObject(), "txtLevel", "Level: 1", {0, 2}, {420, 84}, 68, kCream);
  menu->btnPlay = PillButton("btnPlay", screen, {0, -420}, "btn_green", "Sprite/ui/play", "Play");
  menu->btnPlay->transform().SetLocalScale(1.35f);
  menu->btnLevel = PillButton("btnLevel", screen, {0, -680}, "btn_blue", "Sprite/ui/star_on", "Levels");

  // The logo after all that stands still and before the buttons beside it: it floats,
  // and the screen below the first moving picture is kept as one layer. It overlaps
  // none of those before it; the spin wheel and the rooms stay on top of its tap
  // target, and their captions over its ribbon.
  menu->logo = BuildLogo(screen);
  menu->btnParty = menu->logo->gameObject();
  MakeButton(menu->btnParty.get());
  // A secret counter: its taps give nothing away.
  menu->btnParty->GetComponent<KwUIButton>()->OnPointerClick_KwUIButtonBehavior.uiAnimationData =
      UIAnimationPresets::None();
  menu->logo->raycastTarget = true;

  // Left, under the shop.
  SpinButtonManager* spin = BuildSpinButton(screen, {-400, 360});
  // Its caption, which the wheel's countdown covers while it runs.
  SideCaption(spin->gameObject(), "Spin");
  if (spin->countDownTimeGroup) Widget::BringToFront(spin->countDownTimeGroup->gameObject());
  // The menu's own call on the button opens the wheel.
  spin->openSpinPopup = [] {};
  menu->btnSpin = spin->gameObject();
  // Under the chest: the way into the room makeover.
  GameObject* rooms = RoundButton("btnMiniGame", screen, {400, 360}, kRoundButton, kRoundFace, "Sprite/ui/rooms");
  SideCaption(rooms, "Rooms");
  auto* miniGame = rooms->AddComponent<MiniGameHandler>();
  Calls(rooms, *miniGame, [menu = tn::Ref<MenuManager>(menu)](MiniGameHandler& m) {
    // Nothing else starts while the screen fades out.
    if (menu) Widget::SetShown(menu->lockGroup.get(), true);
    m.MiniGameButtonPressed();
  });
  menu->btnMiniGame = rooms;
  // A dot while a room task is affordable; once ever, a hand when the first one is.
  auto* dot = rooms->AddComponent<RoomsDot>();
  dot->dot = Plate(rooms, "Dot", "Sprite/ui/badge", {62, 62}, {58, 58})->gameObject();
  dot->handParent = screen;
  dot->handAt = {370, 320};
  dot->affordableRoom = RoomProgress::AffordableRoom;
  dot->firstTaskAffordable = RoomProgress::FirstTaskAffordable;
  menu->holdOthers = [dot = tn::Ref<RoomsDot>(dot)](bool held) {
    if (dot) dot->Hold(held);
  };

  // The chest button's own component opens the chest.
  Calls(menu->btnSetting, *menu, [](MenuManager& m) { m.TouchSetting(); });
  Calls(menu->btnShop, *menu, [](MenuManager& m) { m.TouchShop(); });
  Calls(menu->btnPlay, *menu, [](MenuManager& m) { m.TouchPlay(); });
  Calls(menu->btnParty, *menu, [](MenuManager& m) { m.TouchParty(); });
  Calls(menu->btnLevel, *menu, [](MenuManager& m) { m.TouchLevel(); });
  Calls(menu->btnSpin, *menu, [](MenuManager& m) { m.TouchSpin(); });

  // Shown while the menu leaves, over everything of the screen.
  menu->lockGroup = TapBlocker("lockGroup", canvas);

  GameObject* popups = Canvas(scene, "PopupCanvas", tn::Orientation::Portrait, 10);
  menu->levelPopup = BuildLevelPopup(popups);
  SettingPopup* setting = PopupCommon::BuildSettingPopup(popups);
  setting->openRatePopup = [] {
    if (MenuManager::instance) MenuManager::instance->OpenRatePopup();
  };
  menu->settingPopup = setting;
  menu->ratePopup = PopupCommon::BuildRatePopup(popups);
  SpinPopup* wheel = BuildSpinPopup(popups);
  wheel->openRewardPopup = [](const std::vector<ConfigItemShopData>& datas, bool x2) {
    if (MenuManager::instance) MenuManager::instance->OpenRewardPopup(datas, x2);
  };
  wheel->closeShopSucces = [] {
    if (MenuManager::instance) MenuManager::instance->CloseShopSucces();
  };
  wheel->openShopCoin = [] {
    if (MenuManager::instance) MenuManager::instance->OpenShopCoin();
  };
  menu->spinPopup = wheel;
  // Under the level select button, where the menu has no button of its own.
  menu->chestPopup = BuildChestPopup(popups, -850);
  RewardPopup* reward = BuildRewardPopup(popups);
  reward->onFinished = [] {
    if (MenuManager::instance) MenuManager::instance->SetRewardPpopup_Finished();
  };
  menu->rewardPopup = reward;
  // Last, so it draws above the popups that send the player to it.
  menu->shopPopup = PopupShop::BuildShopPopup(popups);
  PopupCommon::BuildToastHost(scene);
}

}  // namespace

void RegisterMenuScene(tn::Engine& engine) { engine.scenes().Register("Menu", BuildMenu); }
