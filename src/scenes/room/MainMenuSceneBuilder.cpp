/*
 * Puts together the title menu of the room makeover: shared services first, then a canvas with six
 * buttons, then a higher canvas with the pop-ups, then the cursor. The builders create objects,
 * hand them to script components and wire the clicks; what a click does is decided in those
 * scripts. The same six buttons go into three lists (the enable/disable items, the quit pop-up and
 * the ads script), so a new button has to be added to each. The quit pop-up is built before the
 * settings and privacy pop-ups because both take its object.
 */
#include "scenes/room/MainMenuSceneBuilder.h"

#include <string>
#include <vector>

#include "ads/AdsObjects.h"
#include "ads/AdsScript.h"
#include "ads/AdsSettings.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "room/menu/EnableDisableItems.h"
#include "room/menu/ExitPopUp.h"
#include "room/menu/MainMenuScript.h"
#include "room/menu/SettingScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "scenes/room/RoomMenusBuilder.h"
#include "shell/GameManager1.h"
#include "shell/ShellAudio.h"
#include "shell/kit/Widget.h"

namespace {

using namespace Kit;
using tn::GameObject;

constexpr auto kLand = tn::Orientation::LandscapeLeft;

// A title-menu button: a round face with its icon, both faded in by the entrance.
GameObject* FadingButton(const std::string& name, GameObject* parent, Place at, float size, const std::string& icon) {
  GameObject* b = RoundButton(name, parent, at, size, kRoundFace, icon);
  b->GetComponent<tn::Image>()->color.a = 0;
  // The icon is a child with a colour of its own, so clearing the face alone would leave it
  // showing. The lookup is used unchecked: RoundButton has to have made a child named "Icon".
  b->Find("Icon")->GetComponent<tn::Image>()->color.a = 0;
  // Held back from presses while nothing of the button can be seen.
  Widget::SetInteractable(b, false);
  return b;
}

// The gift pop-up: a present and a thank-you, closed with OK.
GameObject* BuildGiftPop(GameObject* canvas) {
  GameObject* root = PopupRoot("giftPop", canvas);
  GameObject* panel = Panel("Panel", root, {0, -20}, {800, 600}, "A Gift", false);
  Picture(panel, "Gift", "Sprite/room/menu/gift", {0, 80}, {220, 220});
  Label(panel, "Message", "Thanks for playing!", {0, -80}, {700, 80}, 54);
  GameObject* ok = PillButton("OK", panel, {0, -200}, "btn_green", "", "OK", kRowButton);
  // The plain pointer is enough here: the button sits inside root, so it cannot be clicked once
  // root is gone.
  Widget::OnClick(ok, [root] { Widget::SetShown(root, false); });
  root->SetActive(false);
  return root;
}

// The privacy-policy pop-up: accept, or read the page.
AdsScript* BuildPrivacy(GameObject* canvas, GameObject* exitPopUp, const std::vector<GameObject*>& buttons) {
  GameObject* root = PopupRoot("PrivacyPopUp", canvas);
  GameObject* panel = Panel("Panel", root, {0, -20}, {900, 620}, "Privacy", false);
  Picture(panel, "Shield", "Sprite/room/menu/privacy", {0, 110}, {170, 170});
  Label(panel, "Message", "We keep your game on this device.", {0, -30}, {780, 70}, 46);
  // A game built without a privacy page says it all in the pop-up: accept only.
  const bool page = !AdsSettings::Current().privacyPolicyUrl.empty();
  // With a page the buttons stand at x -200 and 200. Without one, Accept takes the middle at x 0
  // and read stays null, which the wiring below has to check.
  GameObject* accept = PillButton("Accept", panel, {page ? -200.0f : 0.0f, -190}, "btn_green", "", "Accept", kRowButton);
  GameObject* read = page ? PillButton("Read", panel, {200, -190}, "btn_blue", "", "Read", kRowButton) : nullptr;
  // The script goes on the canvas rather than on the pop-up, because root is switched off at the
  // end of this function while the menu's privacy button still needs the script.
  auto* ads = canvas->AddComponent<AdsScript>();
  ads->personalizeObjectPopUp = root;
  ads->exitPopUp = exitPopUp;
  for (GameObject* b : buttons) ads->UIButtons.emplace_back(b);
  Calls(accept, *ads, [](AdsScript& a) { a.PrivacyPolicyPopUpButtonPressed(); });
  if (read) Calls(read, *ads, [](AdsScript& a) { a.WebsiteButtonPressed(); });
  root->SetActive(false);
  return ads;
}

void BuildMainMenu(tn::Scene& scene) {
  Orient(kLand);
  ShellAudio::CreateAudioObjects();
  AdsObjects::CreateAdsObjects();
  scene.CreateObject("GameManager1")->AddComponent<GameManager1>();
  Fader(scene);
  RoomMenus::BuildFittedCamera(scene);
  auto* items = scene.CreateObject("EnableDisableItems")->AddComponent<EnableDisableItems>();

  GameObject* canvas = Canvas(scene, "Canvas", kLand);
  Backdrop(canvas, "Background", "Sprite/room/menu/selection_bg");
  Picture(canvas, "Ribbon", "Sprite/ui/panel_header", {0, 330}, {1100, 275});
  Label(canvas, "Title", "Tile Nest Rooms", {0, 346}, {760, 110}, 84, kWhite);

  auto* menu = scene.CreateObject("MainMenuScript")->AddComponent<MainMenuScript>();
  GameObject* play = PillButton("playButton", canvas, {0, -60}, "btn_green", "Sprite/ui/play", "Play");
  // Play is hidden by scale 0, the three fading buttons by alpha 0. Gift and exit are not held
  // back here.
  play->transform().SetLocalScale(0);
  Widget::SetInteractable(play, false);
  GameObject* rate = FadingButton("rateUsButton", canvas, {-260, -330}, 170, "Sprite/ui/star_on");
  GameObject* privacy = FadingButton("ppButton", canvas, {0, -330}, 170, "Sprite/room/menu/privacy");
  GameObject* setting = FadingButton("settingButton", canvas, {260, -330}, 170, "Sprite/ui/settings");
  GameObject* gift = RoundButton("btnGift", canvas, {kTopRight, {-110, -100}}, 150, kRoundFace, "Sprite/room/menu/gift");
  GameObject* exitButton =
      RoundButton("exit", canvas, {kTopLeft, {110, -100}}, 150, kRoundFace, "Sprite/room/ui/exit_door");
  items->buttons = {play, rate, privacy, setting, gift, exitButton};

  menu->playButton = play;
  menu->rateUsButton = rate;
  menu->ppButton = privacy;
  menu->settingButton = setting;
  menu->exit = exitButton;
  // The lookup happens once, now: an object given this name later would not be picked up.
  menu->bgMusicInstance = tn::Engine::Get().Find("BGMusic");

  // Sorting order 20 lifts the pop-ups over the menu's buttons; the cursor's canvas at 1000 still
  // lies above them.
  GameObject* popups = Canvas(scene, "PopupCanvas", kLand, 20);
  menu->giftPop = BuildGiftPop(popups);
  ExitPopUp* exitPop = RoomMenus::BuildExitPopUp(popups, {play, rate, privacy, setting, gift, exitButton});
  SettingScript* settings = RoomMenus::BuildSettingPanel(popups, setting, exitPop->gameObject());
  // BuildSettingPanel has no parameter for the play button, so this menu fills the field in
  // afterwards.
  settings->playButton = play;
  AdsScript* ads = BuildPrivacy(popups, exitPop->gameObject(), {play, rate, privacy, setting, gift, exitButton});
  // BuildPrivacy wires only the buttons inside its pop-up; the one that opens it is wired here.
  Calls(privacy, *ads, [](AdsScript& a) { a.PrivacyPolicyButtonPressed(); });

  // The settings button is absent from this list because BuildSettingPanel has already wired it. A
  // second call here would run its toggle twice per click.
  Calls(play, *menu, [](MainMenuScript& m) { m.OnClickPlayButton(); });
  Calls(rate, *menu, [](MainMenuScript& m) { m.OnClickRateUs(); });
  Calls(gift, *menu, [](MainMenuScript& m) { m.RewardButtonPressed(); });
  Calls(exitButton, *exitPop, [](ExitPopUp& e) { e.ExitButtonPressed(); });
  RoomMenus::BuildCursor(scene);
}

}  // namespace

void RegisterMainMenuScene(tn::Engine& engine) { engine.scenes().Register("MainMenu", BuildMainMenu); }
