#include "scenes/play/PlayScene.h"

#include "ads/AdsObjects.h"
#include "shell/ShellAudio.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "meta/common/BackKey.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "scenes/play/PlayPopupsBuilder.h"
#include "shell/UIAnimationPresets.h"
#include "tile/BoardGeometry.h"
#include "tile/ButtonItemLockManager.h"
#include "tile/ChapterLook.h"
#include "tile/ComboCounter.h"
#include "tile/GamePlayManager.h"
#include "tile/StarGroup.h"

namespace {

using namespace Kit;
using tn::Color;
using tn::GameObject;
using tn::Vec2;

struct Booster {
  GameObject* button;
  GameObject* count;
  GameObject* add;
  GameObject* badge;
};

Booster BoosterButton(const std::string& name, GameObject* parent, float x, const std::string& icon, int unlockLevel) {
  Booster out{};
  out.button = RoundButton(name, parent, {kBottom, {x, 190}}, kRoundButton, kRoundFace, icon, 124);
  auto* lock = out.button->AddComponent<ButtonItemLockManager>();
  lock->listObj_Opens.push_back(out.button->Find("Icon"));
  // Locked: the icon gives way to a padlock on a dimmed face.
  constexpr Color kLockedFace{0.45f, 0.42f, 0.5f, 0.75f};
  GameObject* dim = Plate(out.button, "LockDim", kRoundFace, {0, 0}, {200, 200}, kLockedFace)->gameObject();
  GameObject* padlock = Plate(out.button, "Lock", "Sprite/ui/lock", {0, 4}, {104, 104})->gameObject();
  // In place of the count badge: the level that unlocks it.
  GameObject* at = Plate(out.button, "LockLevel", kPillSprite, {58, 72}, {124, 62}, Color::Hex(0x5b4a6e))->gameObject();
  LabelOn(at, "Lv " + std::to_string(unlockLevel), 38, kWhite);
  lock->listObj_Locks = {dim, padlock, at};
  // A free booster's video mark; shown by no code path of this screen.
  lock->addObj = Plate(out.button, "Free", "Sprite/ui/video", {-70, 72}, {70, 52})->gameObject();

  out.badge = Plate(out.button, "Badge", "Sprite/ui/badge", {68, 70}, {78, 78})->gameObject();
  out.count = Label(out.badge, "Count", "0", {0, 2}, {64, 56}, 44, kWhite)->gameObject();
  out.add = Plate(out.badge, "Add", "Sprite/ui/plus", {0, 0}, {84, 84})->gameObject();
  LabelOn(out.add, "", 44, kWhite);
  out.add->SetActive(false);
  return out;
}

// A tutorial's dimmer with its caption near the bottom; it swallows taps.
GameObject* Overlay(const std::string& name, GameObject* parent, const std::string& caption) {
  GameObject* o = Dimmer(name, parent, true);
  Label(o, "Caption", caption, {kBottom, {0, 640}}, {940, 150}, 58, kWhite);
  o->SetActive(false);
  return o;
}

StarGroup* StarMeter(GameObject* parent) {
  GameObject* o = Plate(parent, "StarGroup", "Sprite/ui/bar_bg", {kTop, {70, -112}}, {573, 56})->gameObject();
  AddView(o, UIAnimationPresets::DropIn());
  auto* meter = o->AddComponent<StarGroup>();
  meter->imgProgress = FillBar(o, "Fill", "Sprite/ui/bar_fill", {0, 0}, {557, 30});
  meter->spriteStar_Normal = "Sprite/ui/star_on";
  meter->spriteStar_Dark = "Sprite/ui/star_off";
  for (int i = 0; i < 3; ++i)
    meter->listStars.push_back(Plate(o, "Star" + std::to_string(i), meter->spriteStar_Normal, {0, 0}, {92, 92}));
  return meter;
}

void BuildPlay(tn::Scene& scene) {
  tn::Engine& engine = tn::Engine::Get();
  Orient(tn::Orientation::Portrait);
  // Process-wide objects, when the game was started on this scene directly.
  ShellAudio::CreateAudioObjects();
  // A room may have turned the shared volumes down.
  ShellAudio::ResetSharedVolumes();
  AdsObjects::CreateAdsObjects();
  BoardGeometry::EnsureSortingLayers(engine.sortingLayers(), BoardGeometry::MAX_FLOOR_LAYERS);

  GameObject* cam = scene.CreateObject("Main Camera");
  auto* camera = cam->AddComponent<tn::Camera>();
  camera->orthographicSize = 9.6f;
  camera->backgroundColor = Color::Hex(0xf6c9a4);

  GameObject* back = CameraCanvas(scene, "Background", tn::Orientation::Portrait, "Default", -1000);
  tn::Image* backdrop = Backdrop(back, "Image", "Sprite/bg/play");

  // Above the board and its flying tiles, below tutorial 1's dimmer, which leaves only
  // the marked tiles and the bar bright.
  GameObject* hud = CameraCanvas(scene, "Canvas", tn::Orientation::Portrait, "Move", 1000);

  // Top: a header band that stands from the first frame; pause, star meter, level label.
  GameObject* top = FullScreen("Top", hud);
  Plate(top, "Header", "Sprite/ui/panel_header", {kTop, {0, -150}}, {1080, 300}, {1, 1, 1, 0.55f});
  GameObject* pause = RoundButton("btnPause", top, {kTopLeft, {kSafeMargin + 74, -(kSafeMargin + 74)}}, 148, kRoundFace, "Sprite/ui/pause", 72);
  StarGroup* stars = StarMeter(top);
  // The level's text sits on its own pill, so the controller finds both on one object.
  GameObject* level = Plate(top, "txtLevel", kPillSprite, {kTop, {70, -200}}, {330, 72}, kPill)->gameObject();
  LabelOn(level, "Level: 1", 44, kWhite);
  AddView(level, UIAnimationPresets::DropIn());
  // A hard level says so beside its number.
  tn::Image* hard = Plate(level, "HardMark", "Sprite/ui/btn_red", {-255, 0}, {150, 64});
  hard->raycastTarget = false;
  LabelOn(hard->gameObject(), "Hard", 40, kWhite);

  // The slot bar sits at world y -5.3: 430 canvas units above the bottom edge.
  GameObject* slotAnchor = Node("SlotAnchor", hud, {kBottom, {0, 430}}, {10, 10});

  // Bottom: footer, the three boosters, and the overlays of tutorials 2 to 4 that
  // their buttons rise above.
  GameObject* bottom = FullScreen("Bottom", hud);
  GameObject* footer = Plate(bottom, "bgFooter", "Sprite/ui/panel", {kBottom, {0, 188}}, {1010, 300}, {1, 1, 1, 0.92f})
                          ->gameObject();
  AddView(footer, UIAnimationPresets::RiseIn());
  using Help = Config::ITEMHELP_TYPE;
  Booster undo = BoosterButton("btnUndo", bottom, -300, "Sprite/ui/undo", GamePlayManager::UnlockLevel(Help::UNDO));
  Booster suggest =
      BoosterButton("btnSuggest", bottom, 0, "Sprite/ui/suggest", GamePlayManager::UnlockLevel(Help::SUGGEST));
  Booster shuffle =
      BoosterButton("btnShuffle", bottom, 300, "Sprite/ui/shuffle", GamePlayManager::UnlockLevel(Help::SHUFFLE));
  GameObject* tut2 = Overlay("tut2Obj", bottom, "Tap Undo to take\nyour last tile back");
  GameObject* tut3 = Overlay("tut3Obj", bottom, "Stuck? Tap the bulb\nfor a hint");
  GameObject* tut4 = Overlay("tut4Obj", bottom, "Tap Shuffle to mix\nthe pictures");

  // Tutorial 1 dims the board from its own layer, under the marked tiles and the bar;
  // it lets taps through to the tiles.
  GameObject* tut1 = Dimmer("tut1Obj", hud, false);
  auto* tut1Canvas = tut1->AddComponent<tn::Canvas>();
  tut1Canvas->overrideSorting = true;
  tut1Canvas->sortingLayerName = "TutOverlay";
  Label(tut1, "Caption", "Tap three equal tiles\nto clear them", {kTop, {0, -330}}, {960, 150}, 60, kWhite);
  tut1->SetActive(false);

  // "Combo xN" between the board and the bar while matches follow each other quickly,
  // on a canvas over the resting tiles and under those flying to the bar.
  GameObject* comboCanvas = CameraCanvas(scene, "ComboCanvas", tn::Orientation::Portrait, "Hover", 1000);
  tn::Image* comboPlate = Plate(comboCanvas, "ComboLabel", "Sprite/ui/btn_green", {kBottom, {0, 560}}, {340, 84});
  comboPlate->raycastTarget = false;
  GameObject* combo = comboPlate->gameObject();
  LabelOn(combo, "Combo x2", 52, kWhite);
  combo->SetActive(false);
  auto* counter = hud->AddComponent<ComboCounter>();
  counter->label = combo;
  counter->stepSprites = {"Sprite/ui/btn_green", "Sprite/ui/btn_blue", "Sprite/ui/btn_orange", "Sprite/ui/btn_red",
                          "Sprite/ui/combo_top"};

  // The chapter's name when a level opens a chapter; it takes no taps.
  tn::Image* banner = Plate(hud, "ChapterBanner", "Sprite/ui/panel", {kTop, {0, -560}}, {820, 240});
  banner->raycastTarget = false;
  Label(banner->gameObject(), "Chapter", "Chapter 1", {0, 62}, {700, 60}, 44, Color::Hex(0xc0604a));
  Label(banner->gameObject(), "Name", "", {0, -28}, {800, 110}, 84);
  banner->gameObject()->SetActive(false);

  GameObject* ctrl = FullScreen("GamePlayManager", hud);
  auto* look = ctrl->AddComponent<ChapterLook>();
  look->background = backdrop;
  look->banner = banner->gameObject();
  look->hardMark = hard->gameObject();
  GameObject* blocker = TapBlocker("lockGroup", hud);

  auto* gm = ctrl->AddComponent<GamePlayManager>();
  gm->btnPause = pause;
  gm->btnUndo = undo.button;
  gm->btnSuggest = suggest.button;
  gm->btnShuffle = shuffle.button;
  Calls(pause, *gm, [](GamePlayManager& g) { g.TouchPause(); });
  Calls(undo.button, *gm, [](GamePlayManager& g) { g.TouchUndo(); });
  Calls(suggest.button, *gm, [](GamePlayManager& g) { g.TouchSuggest(); });
  Calls(shuffle.button, *gm, [](GamePlayManager& g) { g.TouchShuffle(); });
  gm->txtUndoCount = undo.count;
  gm->txtSuggestCount = suggest.count;
  gm->txtShuffleCount = shuffle.count;
  gm->txtUndoAdd = undo.add;
  gm->txtSuggestAdd = suggest.add;
  gm->txtShuffleAdd = shuffle.add;
  gm->objUndoBG = undo.badge;
  gm->objSuggestBG = suggest.badge;
  gm->objShuffleBG = shuffle.badge;
  gm->txtLevel = level;
  gm->bgFooter = footer;
  gm->starGroup = stars;
  gm->lockGroup = blocker;
  gm->tut1Obj = tut1;
  gm->tut2Obj = tut2;
  gm->tut3Obj = tut3;
  gm->tut4Obj = tut4;
  gm->slotBGTranform = slotAnchor;
  gm->onLevelChosen = [l = tn::Ref<ChapterLook>(look)](int n) {
    if (l) l->Apply(n);
  };
  AddPlayPopups(scene, *gm, top);
  // Escape closes the topmost popup that has a way out, or pauses the game.
  ctrl->AddComponent<BackKey>()->onNoPopup = [] {
    if (GamePlayManager::instance) GamePlayManager::instance->TouchPause();
  };
}

}  // namespace

void RegisterPlayScene(tn::Engine& engine) { engine.scenes().Register("Play", BuildPlay); }
