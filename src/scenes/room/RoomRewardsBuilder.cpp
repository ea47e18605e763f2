/*
 * Adds the ways to earn bonus coins in a room: a video button with its question and error pop-ups,
 * a ring of reward coins, and coins to tap in the room itself. BuildRoomRewards starts from the
 * balance label stored in the CoinCollectionSystem and climbs from it to the HUD, so the HUD must
 * be built first. The helpers then create the objects and store them in the two scripts, which do
 * the showing, hiding and counting. The pop-ups share one layout and start switched off.
 */
#include "scenes/room/RoomRewardsBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "room/rewards/CoinGetScript.h"
#include "room/menu/EnableDisableItems.h"
#include "room/rewards/RewardedVideoScript.h"
#include "room/core/RoomDef.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "scenes/room/RoomArt.h"
#include "shell/kit/Widget.h"

namespace {

using tn::GameObject;
using tn::Vec2;

constexpr auto kLand = tn::Orientation::LandscapeLeft;
constexpr const char* kUiLayer = "UI_Layer";
constexpr int kRewardCoins = 8;
// What each coin lying in the room is worth; the video's amount comes from its script instead.
constexpr int kCoinValue = 5;
constexpr const char* kBonusCoin = "Sprite/room/ui/bonus_coin";

using Kit::Calls;

// A room pop-up: a dimmer that swallows taps, a panel with a title, a line and an icon.
GameObject* Popup(tn::Scene& scene, const std::string& name, const std::string& title, const std::string& body,
                  const std::string& icon) {
  // Order 40 covers the HUD (30), while the reward coins (45) can still appear on top.
  GameObject* root = Kit::CameraCanvas(scene, name, kLand, kUiLayer, 40);
  Kit::Dimmer("Dim", root, true);
  GameObject* panel = Kit::Node("Panel", root, Vec2{0, 40}, {1000, 640});
  Kit::Plate(panel, "Bg", "Sprite/ui/panel", Vec2{0, 0}, {1000, 640});
  Kit::Label(panel, "Title", title, Vec2{0, 215}, {820, 100}, 80);
  Kit::Picture(panel, "Icon", icon, Vec2{-300, 40}, {190, 190});
  Kit::Label(panel, "Body", body, Vec2{110, 40}, {560, 160}, 56);
  root->SetActive(false);
  return root;
}

// An error pop-up whose OK calls an operation of the video controller.
GameObject* ErrorPopup(tn::Scene& scene, const std::string& name, const std::string& title, const std::string& body,
                       const std::string& icon, RewardedVideoScript& video, void (RewardedVideoScript::*ok)()) {
  GameObject* root = Popup(scene, name, title, body, icon);
  // The panel is found by the name Popup gives it, so the two must be renamed together. The OK
  // action is a member function, which lets both error pop-ups share this builder.
  Calls(Kit::PillButton("btnOk", root->Find("Panel"), Vec2{0, -190}, "btn_green", "Sprite/ui/play", "OK",
                        Kit::kRowButton),
        video, ok);
  return root;
}

void BuildVideo(tn::Scene& scene, GameObject* hud, RewardedVideoScript& video, EnableDisableItems& items) {
  GameObject* btn = Kit::RoundButton("btnVideo", hud, Kit::Place(Kit::kTopRight, {-840, -100}), 150, Kit::kRoundFace,
                                     "Sprite/ui/video");
  // The amount is written into this label and the question below once, at build time; changing
  // coinsToAward later would not update either text.
  Kit::Label(btn, "Amount", "+" + std::to_string(video.coinsToAward), Vec2{0, -78}, {150, 50}, 40, Kit::kWhite);
  Calls(btn, video, &RewardedVideoScript::VideoAdButtonPressed);
  video.videoAdButton = btn;
  // The video button joins the HUD buttons that are enabled and disabled as a group.
  items.buttons.push_back(btn);

  GameObject* ask = Popup(scene, "VideoAdPopUp", "Free bonus",
                          "Take " + std::to_string(video.coinsToAward) + " bonus coins?", kBonusCoin);
  GameObject* panel = ask->Find("Panel");
  Calls(Kit::PillButton("btnYes", panel, Vec2{-220, -190}, "btn_green", "Sprite/ui/play", "Yes", Kit::kRowButton), video,
        &RewardedVideoScript::YesPressed);
  Calls(Kit::PillButton("btnNo", panel, Vec2{220, -190}, "btn_red", "Sprite/ui/close", "No", Kit::kRowButton), video,
        &RewardedVideoScript::NoPressed);
  video.videoAdPopUp = ask;

  video.NoInternetPopUp = ErrorPopup(scene, "NoInternetPopUp", "No connection", "Check your network and try again",
                                     RoomArt::Ui("no_internet"), video, &RewardedVideoScript::OKButtonPressedForNoInternet);
  video.RewardedVideoNotAvailablePopUp =
      ErrorPopup(scene, "NotAvailablePopUp", "No video", "No video is ready right now", RoomArt::Ui("no_video"), video,
                 &RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable);

  // The lock hides the HUD's leaving buttons and deadens the shared balance's plus.
  for (const char* name : {"btnHome", "btnSetting"})
    if (GameObject* b = hud->Find(name)) video.UiBtns.push_back(b);
  // Looked up by path, as the plus is a child of the coin group. A button that is not found is
  // left out of the lock.
  if (GameObject* plus = hud->Find("Menu_CoinGroup/btnAddCoin")) video.carsInterActable.push_back(plus);
}

void BuildRewardCoins(tn::Scene& scene, CoinCollectionSystem& coins) {
  GameObject* root = Kit::CameraCanvas(scene, "RewardCoins", kLand, kUiLayer, 45);
  GameObject* panel = Kit::Node("Panel", root, Vec2{0, 0}, {700, 700});
  // At scale 0 the whole ring is invisible until something scales the panel up.
  panel->transform().SetLocalScale(0);
  for (int k = 0; k < kRewardCoins; ++k) {
    // Eight coins stand 45 degrees apart on a circle of radius 230: coin 0 at (230, 0), coin 1
    // near (163, 163), coin 2 at (0, 230). Neighbouring centres are about 176 apart, so coins 170
    // wide just fail to touch. More coins would need a larger radius.
    const float a = 6.2831853f * static_cast<float>(k) / kRewardCoins;
    coins.rewardCoins.push_back(
        Kit::Picture(panel, "Coin" + std::to_string(k), kBonusCoin, Vec2{std::cos(a) * 230, std::sin(a) * 230},
                     {170, 170})
            ->gameObject());
  }
  coins.rewardedCoinParent = panel;
}

void BuildSceneCoins(const RoomDef& def, GameObject* target) {
  GameObject* root = Kit::WorldObject("Coins", nullptr, {0, 0, 0});
  int i = 0;
  for (Vec2 at : def.coinSpots) {
    // A smaller z is nearer: at -0.5 a coin lies in front of the task bubbles at 0, so a tap where
    // they overlap finds the coin.
    GameObject* c = Kit::WorldObject("Coin" + std::to_string(i++), root, {at.x, at.y, -0.5f});
    // Order 350 also draws the coin over the drag pop-ups (200 to 202) and the particle bursts
    // (300).
    Kit::WorldSprite(c, kBonusCoin, {0.9f, 0.9f}, "Room", 350);
    Kit::WorldBox(c, {0.9f, 0.9f}, true);
    auto* get = c->AddComponent<CoinGetScript>();
    // Each coin is given the room balance label, not the counter of the shared balance.
    get->coinObject = target;
    get->coinAmount = kCoinValue;
  }
}

}  // namespace

void BuildRoomRewards(tn::Scene& scene, const RoomDef& def, CoinCollectionSystem& coins, EnableDisableItems& items) {
  // The climb goes from the label to the bonus counter to the HUD. If any step is missing, nothing
  // is built, not even the room coins.
  GameObject* label = coins.coinTextObject.get();
  GameObject* bonus = label ? label->parent() : nullptr;
  GameObject* hud = bonus ? bonus->parent() : nullptr;
  if (!hud) return;
  // The rising "+ N" starts just under the bonus counter, invisible.
  tn::Text* amount = Kit::Label(bonus, "AmountText", "", Vec2{15, -140}, {260, 70}, 56, Kit::kWhite);
  amount->color.a = 0;
  coins.amountAddOrSubractText = amount->gameObject();

  // The script is created first because the buttons are wired to it and their texts read its coin
  // amount.
  auto* video = scene.CreateObject("RewardedVideoScript")->AddComponent<RewardedVideoScript>();
  BuildVideo(scene, hud, *video, items);
  BuildRewardCoins(scene, coins);
  BuildSceneCoins(def, label);
}
