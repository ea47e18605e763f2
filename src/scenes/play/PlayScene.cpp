#include "scenes/play/PlayScene.h"

#include "ads/AdsObjects.h"
#include "shell/ShellAudio.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/play/PlayPopupsBuilder.h"
#include "shell/KwCanvasScaler.h"
#include "shell/KwUIButton.h"
#include "shell/KwUIView.h"
#include "shell/UIAnimationPresets.h"
#include "tile/BoardGeometry.h"
#include "tile/ButtonItemLockManager.h"
#include "tile/GamePlayManager.h"
#include "tile/StarGroup.h"

namespace {

using tn::Color;
using tn::GameObject;
using tn::Vec2;

// Canvas units: a portrait screen of 1080 x 1920, y up.
constexpr Vec2 kTopCenter{0.5f, 1};
constexpr Vec2 kBottomCenter{0.5f, 0};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Color kDim{0.07f, 0.05f, 0.12f, 0.66f};

// ---- Small builders, one per widget kind ----

GameObject* Ui(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  tn::RectLayout& r = o->transform().rect();
  r.anchorMin = r.anchorMax = anchor;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return o;
}

GameObject* FullScreen(const std::string& name, GameObject* parent) {
  GameObject* o = GameObject::Create(name, parent);
  tn::RectLayout& r = o->transform().rect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  return o;
}

tn::Image* Picture(GameObject* o, const std::string& sprite, Color color = Color::White(), bool catchesPointer = false) {
  auto* img = o->AddComponent<tn::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = catchesPointer;
  return img;
}

tn::Text* Label(GameObject* o, const std::string& text, float size, Color color) {
  auto* t = o->AddComponent<tn::Text>();
  t->text = text;
  t->fontSize = size;
  t->maxSize = size;
  t->bestFit = true;
  t->bold = true;
  t->color = color;
  return t;
}

tn::Canvas* MakeCanvas(GameObject* o, const std::string& layer, int order) {
  auto* c = o->AddComponent<tn::Canvas>();
  c->renderMode = tn::RenderMode::Camera;
  c->sortingLayerName = layer;
  c->sortingOrder = order;
  o->AddComponent<tn::CanvasScaler>()->referenceResolution = {1080, 1920};
  o->AddComponent<KwCanvasScaler>();
  return c;
}

// A view that plays a preset when the controller shows it.
KwUIView* View(GameObject* o, const UIAnimationData& show) {
  auto* v = o->AddComponent<KwUIView>();
  v->UseShowBehavior = true;
  v->ShowBehavior.uIAnimationData = show;
  return v;
}

// A round kit button with an icon, shown by the entrance; the object carries the button.
GameObject* RoundButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, float size,
                        const std::string& icon, float iconSize) {
  GameObject* b = Ui(name, parent, anchor, pos, {size, size});
  Picture(b, "Sprite/ui/btn_round", Color::White(), true);
  auto* kit = b->AddComponent<KwUIButton>();
  kit->UseOnPointerClick = true;
  kit->OnPointerClick_KwUIButtonBehavior.uiAnimationData = UIAnimationPresets::ButtonPunch();
  View(b, UIAnimationPresets::PopupShow());
  Picture(Ui("Icon", b, kCenter, {0, 4}, {iconSize, iconSize}), icon);
  return b;
}

// ---- The game screen's parts ----

struct Booster {
  GameObject* button;
  GameObject* count;
  GameObject* add;
  GameObject* badge;
};

Booster BoosterButton(const std::string& name, GameObject* parent, float x, const std::string& icon) {
  Booster out{};
  out.button = RoundButton(name, parent, kBottomCenter, {x, 190}, 200, icon, 124);
  auto* lock = out.button->AddComponent<ButtonItemLockManager>();
  lock->listObj_Opens.push_back(out.button->Find("Icon"));
  // Locked: the icon gives way to a padlock on a dimmed face.
  GameObject* dim = Ui("LockDim", out.button, kCenter, {0, 0}, {200, 200});
  Picture(dim, "Sprite/ui/btn_round", Color{0.45f, 0.42f, 0.5f, 0.75f});
  GameObject* padlock = Ui("Lock", out.button, kCenter, {0, 4}, {104, 104});
  Picture(padlock, "Sprite/ui/lock");
  lock->listObj_Locks = {dim, padlock};
  // A free booster's video mark; shown by no code path of this screen.
  GameObject* free = Ui("Free", out.button, kCenter, {-70, 72}, {70, 52});
  Picture(free, "Sprite/ui/video");
  lock->addObj = free;

  out.badge = Ui("Badge", out.button, kCenter, {68, 70}, {78, 78});
  Picture(out.badge, "Sprite/ui/badge");
  out.count = Ui("Count", out.badge, kCenter, {0, 2}, {64, 56});
  Label(out.count, "0", 44, Color::White());
  out.add = Ui("Add", out.badge, kCenter, {0, 0}, {84, 84});
  Picture(out.add, "Sprite/ui/plus");
  Label(out.add, "", 44, Color::White());
  out.add->SetActive(false);
  return out;
}

GameObject* Overlay(const std::string& name, GameObject* parent, const std::string& caption, bool blocks) {
  GameObject* o = FullScreen(name, parent);
  Picture(o, "", kDim, blocks);
  GameObject* text = Ui("Caption", o, kBottomCenter, {0, 640}, {940, 150});
  Label(text, caption, 58, Color::White());
  o->SetActive(false);
  return o;
}

StarGroup* StarMeter(GameObject* parent) {
  GameObject* o = Ui("StarGroup", parent, kTopCenter, {70, -112}, {573, 56});
  Picture(o, "Sprite/ui/bar_bg");
  View(o, UIAnimationPresets::FadeShow());
  auto* meter = o->AddComponent<StarGroup>();
  GameObject* fill = Ui("Fill", o, kCenter, {0, 0}, {557, 30});
  meter->imgProgress = Picture(fill, "Sprite/ui/bar_fill");
  meter->imgProgress->type = tn::ImageType::Filled;
  meter->imgProgress->fillMethod = tn::FillMethod::Horizontal;
  meter->spriteStar_Normal = "Sprite/ui/star_on";
  meter->spriteStar_Dark = "Sprite/ui/star_off";
  for (int i = 0; i < 3; ++i) {
    GameObject* star = Ui("Star" + std::to_string(i), o, kCenter, {0, 0}, {92, 92});
    meter->listStars.push_back(Picture(star, meter->spriteStar_Normal));
  }
  return meter;
}

void BuildPlay(tn::Scene& scene) {
  tn::Engine& engine = tn::Engine::Get();
  engine.device().SetOrientation(tn::Orientation::Portrait);
  // Process-wide objects, when the game was started on this scene directly.
  ShellAudio::CreateAudioObjects();
  AdsObjects::CreateAdsObjects();
  BoardGeometry::EnsureSortingLayers(engine.sortingLayers(), BoardGeometry::MAX_FLOOR_LAYERS);

  GameObject* cam = scene.CreateObject("Main Camera");
  auto* camera = cam->AddComponent<tn::Camera>();
  camera->orthographicSize = 9.6f;
  camera->backgroundColor = Color::Hex(0xf6c9a4);

  GameObject* back = scene.CreateObject("Background");
  MakeCanvas(back, "Default", -1000);
  Picture(FullScreen("Image", back), "Sprite/bg/play");

  GameObject* hud = scene.CreateObject("Canvas");
  // Above the board and its flying tiles, below tutorial 1's dimmer, which leaves only
  // the marked tiles and the bar bright.
  MakeCanvas(hud, "Move", 1000);

  // Top: pause, star meter, level label.
  GameObject* top = FullScreen("Top", hud);
  GameObject* pause = RoundButton("btnPause", top, {0, 1}, {104, -112}, 148, "Sprite/ui/pause", 72);
  StarGroup* stars = StarMeter(top);
  GameObject* level = Ui("txtLevel", top, kTopCenter, {70, -200}, {330, 72});
  Picture(level, "Sprite/ui/toast", Color{1, 1, 1, 0.9f});
  Label(level, "Level: 1", 44, Color::White());
  View(level, UIAnimationPresets::FadeShow());

  // The slot bar sits at world y -5.3: 430 canvas units above the bottom edge.
  GameObject* slotAnchor = Ui("SlotAnchor", hud, kBottomCenter, {0, 430}, {10, 10});

  // Bottom: footer, the three boosters, and the overlays of tutorials 2 to 4 that
  // their buttons rise above.
  GameObject* bottom = FullScreen("Bottom", hud);
  GameObject* footer = Ui("bgFooter", bottom, kBottomCenter, {0, 188}, {1010, 300});
  Picture(footer, "Sprite/ui/panel", Color{1, 1, 1, 0.92f});
  View(footer, UIAnimationPresets::SlideInFromBottom());
  Booster undo = BoosterButton("btnUndo", bottom, -300, "Sprite/ui/undo");
  Booster suggest = BoosterButton("btnSuggest", bottom, 0, "Sprite/ui/suggest");
  Booster shuffle = BoosterButton("btnShuffle", bottom, 300, "Sprite/ui/shuffle");
  GameObject* tut2 = Overlay("tut2Obj", bottom, "Tap Undo to take\nyour last tile back", true);
  GameObject* tut3 = Overlay("tut3Obj", bottom, "Stuck? Tap the bulb\nfor a hint", true);
  GameObject* tut4 = Overlay("tut4Obj", bottom, "Tap Shuffle to mix\nthe pictures", true);

  // Tutorial 1 dims the board from its own layer, under the marked tiles and the bar;
  // it lets taps through to the tiles.
  GameObject* tut1 = FullScreen("tut1Obj", hud);
  auto* tut1Canvas = tut1->AddComponent<tn::Canvas>();
  tut1Canvas->overrideSorting = true;
  tut1Canvas->sortingLayerName = "TutOverlay";
  Picture(tut1, "", kDim);
  Label(Ui("Caption", tut1, kTopCenter, {0, -330}, {960, 150}), "Tap three equal tiles\nto clear them", 60,
        Color::White());
  tut1->SetActive(false);

  GameObject* ctrl = FullScreen("GamePlayManager", hud);
  GameObject* blocker = FullScreen("lockGroup", hud);
  Picture(blocker, "", Color::Clear(), true);

  auto* gm = ctrl->AddComponent<GamePlayManager>();
  gm->btnPause = pause;
  gm->btnUndo = undo.button;
  gm->btnSuggest = suggest.button;
  gm->btnShuffle = shuffle.button;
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
  AddPlayPopups(scene, *gm, top);
}

}  // namespace

void RegisterPlayScene(tn::Engine& engine) { engine.scenes().Register("Play", BuildPlay); }
