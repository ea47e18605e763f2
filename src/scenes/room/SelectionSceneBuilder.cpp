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
#include "room/menu/EnableDisableItems.h"
#include "room/menu/ExitPopUp.h"
#include "room/menu/LockScript.h"
#include "room/menu/Selection_Manager.h"
#include "scenes/common/CoinGroupBuilder.h"
#include "scenes/kit/Kit.h"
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

// A room unlocks when the room before it is finished: the key it watches.
struct Lock {
  int sceneNumber;
  const char* key;
  const char* hint;
};
constexpr Lock kLocks[] = {
    {3, "GuestTask11", "Finish the Guest Room"},
    {4, "WashTask12", "Finish the Washroom"},
};

const Lock* LockOf(int sceneNumber) {
  for (const Lock& l : kLocks)
    if (l.sceneNumber == sceneNumber) return &l;
  return nullptr;
}

// One room card: its own canvas (so a lock can lift it alone above its marker), the
// room's picture, its name and progress.
GameObject* BuildCard(GameObject* rooms, const RoomThumbnail::RoomCard& card, float x, Selection_Manager* sel) {
  GameObject* c = Node(card.object, rooms, {x, kCardY}, kCardSize);
  auto* canvas = c->AddComponent<tn::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = kCardLayer;
  auto* face = c->AddComponent<tn::Image>();
  face->sprite = "Sprite/room/menu/card";
  face->raycastTarget = true;
  MakeButton(c);
  RoomThumbnail::Build(c, card, {0, 110}, 420);
  Label(c, "Name", card.title, {0, -130}, {420, 80}, 62);

  const Lock* lock = LockOf(card.sceneNumber);
  const bool locked = lock && tn::Engine::Get().prefs().GetInt(lock->key, 0) == 0;
  tn::Image* pill = Plate(c, "Progress", kPillSprite, {0, -228}, {300, 80}, kPill);
  const std::string progress =
      locked ? lock->hint : std::to_string(RoomThumbnail::ItemsDone(card)) + "/" + std::to_string(card.items);
  Label(pill->gameObject(), "Text", progress, {0, 2}, {270, 60}, 42, kWhite);

  const int n = card.sceneNumber;
  Widget::OnClick(c, [sel, n] { sel->ButtonPressed(n); });
  return c;
}

// The lock marker over a card: a padlock in the world, named after the key it watches,
// whose collider covers the card and takes its presses while it is locked.
void BuildLockMarker(tn::Scene& scene, const Lock& lock, GameObject* card, float x) {
  GameObject* m = scene.CreateObject(lock.key);
  m->transform().SetPosition({x / kPixelsPerUnit, (kCardY + 110) / kPixelsPerUnit, 0});
  auto* r = m->AddComponent<tn::SpriteRenderer>();
  r->sprite = "Sprite/ui/lock";
  r->size = {1.8f, 1.8f};
  r->sortingLayerName = kLockLayer;
  auto* box = m->AddComponent<tn::BoxCollider2D>();
  box->size = {kCardSize.x / kPixelsPerUnit, kCardSize.y / kPixelsPerUnit};
  box->offset = {0, -110 / kPixelsPerUnit};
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
  int count = 0;
  const RoomThumbnail::RoomCard* cards = RoomThumbnail::Cards(count);
  for (int i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i) - 1) * kCardGap;
    GameObject* card = BuildCard(rooms, cards[i], x, sel);
    if (const Lock* lock = LockOf(cards[i].sceneNumber)) BuildLockMarker(scene, *lock, card, x);
  }

  GameObject* hud = Canvas(scene, "HUD", kLand, 10);
  GameObject* home = RoundButton("btnHome", hud, {kTopLeft, {110, -100}}, 150, kRoundFace, "Sprite/ui/home");
  GameObject* setting =
      RoundButton("btnSetting", hud, {kTopLeft, {280, -100}}, 150, kRoundFace, "Sprite/ui/settings");
  Menu_CoinGroup* coins = BuildCoinGroup(hud, {-210, -100}, kMenuCoins, [] {});
  // No shop here: the balance only shows.
  Widget::SetShown(coins->btnAddCoin.get(), false);
  Widget::OnClick(home, [sel] { sel->HomePressed(); });
  items->buttons = {home, setting, coins->gameObject()};

  GameObject* popups = Canvas(scene, "PopupCanvas", kLand, 20);
  ExitPopUp* exit = RoomMenus::BuildExitPopUp(popups, {home, setting});
  RoomMenus::BuildSettingPanel(popups, setting, exit->gameObject());
  RoomMenus::BuildCursor(scene);
}

}  // namespace

void RegisterSelectionScene(tn::Engine& engine) { engine.scenes().Register("2.Selection", BuildSelection); }
