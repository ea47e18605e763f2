#include "scenes/room/SelectionSceneBuilder.h"

#include <string>
#include <vector>

#include "ads/AdsObjects.h"
#include "meta/common/Menu_CoinGroup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SortingLayers.h"
#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomRegistry.h"
#include "room/menu/EnableDisableItems.h"
#include "room/menu/ExitPopUp.h"
#include "room/menu/LockScript.h"
#include "room/menu/Selection_Manager.h"
#include "scenes/common/CoinGroupBuilder.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "scenes/room/RoomMenusBuilder.h"
#include "scenes/room/RoomThumbnail.h"
#include "shell/GameManager1.h"
#include "shell/ShellAudio.h"
#include "shell/kit/Widget.h"

namespace {

using namespace Kit;
using tn::GameObject;
using tn::Vec2;

constexpr auto kLand = tn::Orientation::LandscapeLeft;
// Cards under their lock markers, markers under the cards that are open.
constexpr const char* kCardLayer = "Cards";
constexpr const char* kLockLayer = "Lock";
constexpr const char* kUiLayer = "UI_Layer";

constexpr Vec2 kCardSize{500, 640};
constexpr float kCardGap = 600;
constexpr float kCardY = -60;
// The canvas's units are screen pixels at the camera's 100 per world unit.
constexpr float kPixelsPerUnit = 100;

// Whether a room's card is still locked: the key it watches reads 0.
bool Locked(const RoomDef& def) { return !def.lockKey.empty() && tn::Engine::Get().prefs().GetInt(def.lockKey, 0) == 0; }

// One room card: its own canvas (so a lock can lift it alone above its marker), the
// room's picture as it stands, its name and progress, and a ribbon once finished.
GameObject* BuildCard(GameObject* rooms, const RoomDef& def, float x, float scale, Selection_Manager* sel) {
  GameObject* c = Node(def.cardObject, rooms, {x, kCardY}, kCardSize);
  c->transform().SetLocalScale(scale);
  auto* canvas = c->AddComponent<tn::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = kCardLayer;
  auto* face = c->AddComponent<tn::Image>();
  face->sprite = "Sprite/room/menu/card";
  face->raycastTarget = true;
  MakeButton(c);
  RoomThumbnail::Build(c, def, {0, 110}, 420);
  Label(c, "Name", def.cardTitle, {0, -130}, {420, 80}, 62);

  const bool locked = Locked(def);
  tn::Image* pill = Plate(c, "Progress", kPillSprite, {0, -228}, {300, 80}, kPill);
  const std::string progress = locked ? def.lockText : std::to_string(def.ItemsDone()) + "/" + std::to_string(def.N());
  Label(pill->gameObject(), "Text", progress, {0, 2}, {270, 60}, 42, kWhite);
  if (def.Finished()) {
    GameObject* ribbon = Plate(c, "Complete", "Sprite/ui/panel_header", {0, 290}, {400, 100})->gameObject();
    Label(ribbon, "Text", "Complete!", {0, 7}, {330, 58}, 44, kWhite);
  }

  const int n = def.sceneNumber;
  Calls(c, *sel, [n](Selection_Manager& s) { s.ButtonPressed(n); });
  return c;
}

// The lock marker over a card: a padlock in the world, named after the key it watches,
// whose collider covers the card and takes its presses while it is locked.
void BuildLockMarker(tn::Scene& scene, const RoomDef& def, GameObject* card, float x, float scale) {
  GameObject* m = scene.CreateObject(def.lockKey);
  m->transform().SetPosition({x / kPixelsPerUnit, (kCardY + 110 * scale) / kPixelsPerUnit, 0});
  auto* r = m->AddComponent<tn::SpriteRenderer>();
  r->sprite = "Sprite/ui/lock";
  r->size = {1.8f * scale, 1.8f * scale};
  r->sortingLayerName = kLockLayer;
  auto* box = m->AddComponent<tn::BoxCollider2D>();
  box->size = {kCardSize.x * scale / kPixelsPerUnit, kCardSize.y * scale / kPixelsPerUnit};
  box->offset = {0, -110 * scale / kPixelsPerUnit};
  auto* anim = m->AddComponent<tn::Animation>();
  anim->AddClip(tn::AnimationClip::Wiggle("clickAnimation", 14, 0.5f));
  m->AddComponent<LockScript>()->nextButton = card;
}

void BuildSelection(tn::Scene& scene) {
  Orient(kLand);
  ShellAudio::CreateAudioObjects();
  AdsObjects::CreateAdsObjects();
  tn::Engine::Get().sortingLayers().Ensure({"Default", kCardLayer, kLockLayer, kUiLayer});

  scene.CreateObject("GameManager1")->AddComponent<GameManager1>();
  Fader(scene);
  RoomMenus::BuildFittedCamera(scene);
  auto* sel = scene.CreateObject("Selection_Manager")->AddComponent<Selection_Manager>();
  auto* items = scene.CreateObject("EnableDisableItems")->AddComponent<EnableDisableItems>();

  GameObject* back = CameraCanvas(scene, "Background", kLand, "Default", -100);
  Backdrop(back, "Backdrop", "Sprite/room/menu/selection_bg");
  Picture(back, "Ribbon", "Sprite/ui/panel_header", {0, 400}, {1000, 250});
  Label(back, "Title", "Pick a room", {0, 414}, {640, 100}, 76, kWhite);

  GameObject* rooms = CameraCanvas(scene, "Rooms", kLand, kCardLayer, 0);
  // One card a room, side by side and centred; more than three rooms share the width.
  const std::vector<const RoomDef*>& all = RoomRegistry::Rooms();
  const float count = static_cast<float>(all.size());
  const float scale = count > 3 ? 3 / count : 1;
  for (size_t i = 0; i < all.size(); ++i) {
    const float x = (static_cast<float>(i) - (count - 1) / 2) * kCardGap * scale;
    GameObject* card = BuildCard(rooms, *all[i], x, scale, sel);
    if (!all[i]->lockKey.empty()) BuildLockMarker(scene, *all[i], card, x, scale);
  }

  GameObject* hud = Canvas(scene, "HUD", kLand, 10);
  GameObject* home = RoundButton("btnHome", hud, {kTopLeft, {110, -100}}, 150, kRoundFace, "Sprite/ui/home");
  GameObject* setting =
      RoundButton("btnSetting", hud, {kTopLeft, {280, -100}}, 150, kRoundFace, "Sprite/ui/settings");
  Menu_CoinGroup* coins = BuildCoinGroup(hud, {-210, -100}, kMenuCoins, [] {});
  // No shop here: the balance only shows.
  Widget::SetShown(coins->btnAddCoin.get(), false);
  Calls(home, *sel, [](Selection_Manager& s) { s.HomePressed(); });
  items->buttons = {home, setting, coins->gameObject()};

  GameObject* popups = Canvas(scene, "PopupCanvas", kLand, 20);
  ExitPopUp* exit = RoomMenus::BuildExitPopUp(popups, {home, setting});
  RoomMenus::BuildSettingPanel(popups, setting, exit->gameObject());
  RoomMenus::BuildCursor(scene);
}

}  // namespace

void RegisterSelectionScene(tn::Engine& engine) { engine.scenes().Register("2.Selection", BuildSelection); }
