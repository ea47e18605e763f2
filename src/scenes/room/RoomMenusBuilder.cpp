/*
 * Builds the settings panel, the quit pop-up, the hand cursor and the fitted camera for any
 * landscape room scene. Each builder creates its objects, puts the controlling script on one of
 * them, fills in the script's fields and wires the buttons to its methods. Nothing is kept here
 * between calls: the two pop-up builders return their script and the camera builder its camera, so
 * the scene can connect them further.
 */
#include "scenes/room/RoomMenusBuilder.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "room/menu/CameraPropertiesCheck.h"
#include "room/menu/ExitPopUp.h"
#include "room/menu/MouseCustom.h"
#include "room/menu/SettingScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "shell/kit/Widget.h"

namespace RoomMenus {

using namespace Kit;
using tn::GameObject;

SettingScript* BuildSettingPanel(GameObject* canvas, GameObject* settingButton, GameObject* exitPopUp) {
  // The dimmer swallows taps on the scene behind the panel.
  GameObject* root = PopupRoot("SettingPopUp", canvas);
  // Root is left active: the script on it does the hiding on its first frame, which it would not
  // get on an object switched off here.
  auto* s = root->AddComponent<SettingScript>();
  GameObject* panel = Panel("Panel", root, {0, -70}, {980, 640}, "Settings", false);

  const Toggle sound = MakeToggle("Sound", panel, {-280, 60}, 190, kSoundOn);
  const Toggle music = MakeToggle("Music", panel, {0, 60}, 190, kMusicOn);
  const Toggle vibration = MakeToggle("Vibration", panel, {280, 60}, 190, kVibrationOn);
  const char* captions[3] = {"Sound", "Music", "Vibration"};
  // These repeat the x positions of the three switches above, so each caption stands under its own
  // switch; move both together.
  const float xs[3] = {-280, 0, 280};
  for (int i = 0; i < 3; ++i) Label(panel, std::string(captions[i]) + "Caption", captions[i], {xs[i], -70}, {240, 60}, 44);
  GameObject* home = PillButton("Home", panel, {0, -200}, "btn_blue", "Sprite/ui/home", "Home");
  // The panel reaches 490 to the right and 320 up from its middle, so the button's centre lies 50
  // inside both edges.
  GameObject* close = RoundButton("Close", panel, {440, 270}, kCloseButton, kCloseFace, "");

  s->soundButton = sound.button;
  s->musicButton = music.button;
  s->vibrateButton = vibration.button;
  s->soundImage = sound.icon;
  s->musicImage = music.icon;
  s->vibrateImage = vibration.icon;
  s->crossButton = close;
  s->homeButton = home;
  s->exitPopUp = exitPopUp;
  s->soundSprite = {kSoundOn, kSoundOff};
  s->musicSprite = {kMusicOn, kMusicOff};
  // Index 0 means "off" here but "on" in the two lists above, so one index rule cannot serve all
  // three switches.
  s->vibrateSprite = {kVibrationOff, kVibrationOn};

  // The gear and the cross call the same method, which therefore has to work as a toggle.
  Calls(settingButton, *s, [](SettingScript& t) { t.SettingButtonPressed(); });
  Calls(close, *s, [](SettingScript& t) { t.SettingButtonPressed(); });
  Calls(sound.button, *s, [](SettingScript& t) { t.SoundButtonPressed(); });
  Calls(music.button, *s, [](SettingScript& t) { t.MusicButtonPressed(); });
  Calls(vibration.button, *s, [](SettingScript& t) { t.VibrationButtonPressed(); });
  Calls(home, *s, [](SettingScript& t) { t.HomeButtonPressed(); });
  return s;
}

ExitPopUp* BuildExitPopUp(GameObject* canvas, const std::vector<GameObject*>& buttonsToHide) {
  GameObject* root = FullScreen("ExitPopUp", canvas);
  // The script sits on the root and holds the panel and the dimmer separately, so it can show or
  // hide those two and still be running to notice Escape. Switching off the root itself, as the
  // settings panel does, silences the script too.
  auto* e = root->AddComponent<ExitPopUp>();
  GameObject* black = Dimmer("blackTexture", root, true);
  GameObject* panel = Panel("ExitPopBg", root, {0, -20}, {900, 560}, "Quit", false);
  Picture(panel, "Door", "Sprite/room/ui/exit_door", {0, 90}, {150, 150});
  Label(panel, "Message", "Leave the game?", {0, -40}, {760, 80}, 56);
  GameObject* yes = PillButton("Yes", panel, {-200, -170}, "btn_red", "", "Yes", kRowButton);
  GameObject* no = PillButton("No", panel, {200, -170}, "btn_green", "", "No", kRowButton);
  e->ExitPopBg = panel;
  e->blackTexture = black;
  for (GameObject* b : buttonsToHide) e->arrayOfButtonsToHide.emplace_back(b);
  Calls(yes, *e, [](ExitPopUp& t) { t.YesButton(); });
  Calls(no, *e, [](ExitPopUp& t) { t.NoButton(); });
  return e;
}

void BuildCursor(tn::Scene& scene) {
  // Order 1000 is far above the pop-up canvases of the menu (20) and of a room (40), so the hand
  // is drawn over them.
  GameObject* canvas = Canvas(scene, "CursorCanvas", tn::Orientation::LandscapeLeft, 1000);
  tn::Image* hand = Picture(canvas, "Cursor", "Sprite/room/ui/cursor", {0, 0}, {64, 96});
  hand->gameObject()->AddComponent<MouseCustom>();
}

tn::Camera* BuildFittedCamera(tn::Scene& scene) {
  GameObject* cam = scene.CreateObject("Main Camera");
  auto* camera = cam->AddComponent<tn::Camera>();
  // An orthographic size is half the view's height: 5.4 gives 10.8 units, and at 16:9 that is 10.8
  // * 16 / 9 = 19.2 units across, the width handed to the fitting script below.
  camera->orthographicSize = 5.4f;
  auto* fit = cam->AddComponent<CameraPropertiesCheck>();
  fit->mainCam = camera;
  fit->leftSide = scene.CreateObject("LeftSide");
  fit->rightSide = scene.CreateObject("RightSide");
  fit->abc = 19.2f;
  return camera;
}

}  // namespace RoomMenus
