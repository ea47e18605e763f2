/*
 * Builds the rating prompt, the settings popup and the toast host. The two popups follow one
 * pattern: root, component, panel with its content, tap handlers, then the blocker on top and the
 * root switched off. The toast host differs in that it stays active and starts out empty, since
 * each toast is made from a registered template.
 */
#include "scenes/common/CommonPopupsBuilder.h"

#include "meta/common/IconNotification.h"
#include "meta/common/ItemNotification.h"
#include "meta/common/NotificationPopup.h"
#include "meta/menu/RatePopup.h"
#include "meta/menu/SettingPopup.h"
#include "platform/GameObject.h"
#include "platform/PrefabRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"

namespace PopupCommon {

using namespace Kit;

RatePopup* BuildRatePopup(tn::GameObject* canvas) {
  tn::GameObject* root = PopupRoot("RatePopup", canvas);
  auto* rate = root->AddComponent<RatePopup>();
  tn::GameObject* panel = Panel("popup", root, {0, 40}, {820, 760}, "Enjoying the game?", true);
  tn::Image* heart = Picture(panel, "Heart", "Sprite/ui/heart", {0, 170}, {210, 210});
  heart->gameObject()->AddComponent<IconNotification>()->showOnStart = true;
  // Five stars 110 apart run from -220 to 220, which centres the row on the panel. They are plain
  // pictures without handlers; tapping Like is what counts.
  for (int i = 0; i < 5; ++i)
    Picture(panel, "Star" + std::to_string(i), "Sprite/ui/star_on", {-220.0f + 110.0f * i, 10}, {100, 100});
  Label(panel, "Message", "Tap Like to rate us\nfive stars in the store", {0, -95}, {700, 130}, 46);
  rate->btnLike = PillButton("btnLike", panel, {0, -245}, "btn_green", "Sprite/ui/heart", "Like");
  // The panel's half size is 410 x 380, so this centre lies 60 in from the right edge and 20 below
  // the top, and the button overhangs the corner.
  rate->btnClose = RoundButton("btnClose", panel, {350, 360}, kCloseButton, kCloseFace, "");
  Calls(rate->btnLike, *rate, [](RatePopup& r) { r.TouchLike(); });
  Calls(rate->btnClose, *rate, [](RatePopup& r) { r.TouchClose(); });
  rate->popup = panel;
  rate->lockGroup = Blocker(root);
  root->SetActive(false);
  return rate;
}

SettingPopup* BuildSettingPopup(tn::GameObject* canvas) {
  tn::GameObject* root = PopupRoot("SettingPopup", canvas);
  auto* setting = root->AddComponent<SettingPopup>();
  tn::GameObject* panel = Panel("popup", root, {0, 40}, {820, 760}, "Settings", true);
  // The component needs both pictures of each pair to switch an icon. They are set before the
  // toggles are made, because the toggles take their first picture from these fields.
  setting->sprite_SoundOn = "Sprite/ui/sound_on";
  setting->sprite_SoundOff = "Sprite/ui/sound_off";
  setting->sprite_MusicOn = "Sprite/ui/music_on";
  setting->sprite_MusicOff = "Sprite/ui/music_off";
  // Both toggles are built showing "on", whatever the player's stored setting is. A toggle yields
  // its button and its icon separately: the button takes the tap, the icon is what changes.
  const Toggle sound = MakeToggle("btnSound", panel, {-140, 130}, kRoundButton, setting->sprite_SoundOn);
  const Toggle music = MakeToggle("btnMusic", panel, {140, 130}, kRoundButton, setting->sprite_MusicOn);
  setting->btnSound = sound.button;
  setting->btnMusic = music.button;
  setting->icon_Sound = sound.icon;
  setting->icon_Music = music.icon;
  Label(panel, "SoundCaption", "Sound", {-140, -5}, {240, 60}, 44);
  Label(panel, "MusicCaption", "Music", {140, -5}, {240, 60}, 44);
  setting->btnRate = PillButton("btnRate", panel, {0, -210}, "btn_orange", "Sprite/ui/heart", "Rate Us");
  setting->btnClose = RoundButton("btnClose", panel, {350, 360}, kCloseButton, kCloseFace, "");
  Calls(setting->btnClose, *setting, [](SettingPopup& s) { s.TouchClose(); });
  Calls(setting->btnSound, *setting, [](SettingPopup& s) { s.TouchSound(); });
  Calls(setting->btnMusic, *setting, [](SettingPopup& s) { s.TouchMusic(); });
  Calls(setting->btnRate, *setting, [](SettingPopup& s) { s.TouchRate(); });
  setting->popup = panel;
  setting->lockGroup = Blocker(root);
  root->SetActive(false);
  return setting;
}

namespace {

// One toast: a dark pill with a white message, rising from the screen's middle.
tn::GameObject* MakeToast(tn::GameObject* parent) {
  tn::GameObject* root = Node("ItemNotification", parent, {0, 0}, {760, 130});
  auto* item = root->AddComponent<ItemNotification>();
  // The pill is a child raised by 120, and the message is a child of the pill, so moving the pill
  // carries the text along while the root stays in place.
  tn::Image* bg = Plate(root, "bg", kPillSprite, {0, 120}, {760, 130});
  item->bg = bg;
  item->txtContent = Label(bg->gameObject(), "txtContent", "", {0, 0}, {700, 90}, 54, kWhite);
  return root;
}

}  // namespace

NotificationPopup* BuildToastHost(tn::Scene& scene) {
  // Registered before the host exists, so the template is there by the time the host can ask for a
  // toast.
  tn::PrefabRegistry::Register("Prefab/ItemNotification", MakeToast);
  tn::GameObject* canvas = Canvas(scene, "NotificationCanvas", tn::Orientation::Portrait, 50);
  tn::GameObject* host = FullScreen("NotificationPopup", canvas);
  return host->AddComponent<NotificationPopup>();
}

}  // namespace PopupCommon
