#include "scenes/room/RoomScene.h"

#include <algorithm>
#include <string>

#include "ads/AdsObjects.h"
#include "meta/common/Menu_CoinGroup.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SortingLayers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "room/CoinCollectionSystem.h"
#include "room/EnableDisableItems.h"
#include "room/MyButton.h"
#include "room/RoomController.h"
#include "room/RoomAnimation.h"
#include "room/RoomDef.h"
#include "room/RoomDraggable.h"
#include "room/UnlockController.h"
#include "scenes/PopupKit.h"
#include "scenes/shell/ShellWidgets.h"
#include "scenes/room/RoomArt.h"
#include "shell/GameManager1.h"
#include "shell/ShellAudio.h"
#include "tile/PlayWidgets.h"

namespace {

using tn::Color;
using tn::GameObject;
using tn::Vec2;
using tn::Vec3;

constexpr const char* kRoomLayer = "Room";
constexpr const char* kUiLayer = "UI_Layer";
constexpr float kPopupScale = 0.8f;     // an open drag pop-up
constexpr Vec2 kDock{-7.4f, 1.0f};      // where a draggable waits on its card
constexpr float kGridHeight = 200;
constexpr Color kInk{0.30f, 0.17f, 0.10f, 1};
constexpr Color kRed{0.57f, 0.01f, 0.01f, 1};

// ---- World pieces ----

GameObject* Thing(const std::string& name, GameObject* parent, Vec3 pos) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  return o;
}

tn::SpriteRenderer* Sprite(GameObject* o, const std::string& sprite, Vec2 size, int order, Color color = Color::White()) {
  auto* sr = o->AddComponent<tn::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingLayerName = kRoomLayer;
  sr->sortingOrder = order;
  sr->color = color;
  return sr;
}

tn::BoxCollider2D* Collider(GameObject* o, Vec2 size, bool on) {
  auto* c = o->AddComponent<tn::BoxCollider2D>();
  c->size = size;
  c->SetEnabled(on);
  return c;
}

MyButton* Press(GameObject* o, tn::Component* target, const std::string& method, int arg) {
  auto* b = o->AddComponent<MyButton>();
  b->targetObject = target->gameObject();
  b->methodName = method;
  b->parameterInt = arg;
  return b;
}

// A text in the world: a small world canvas of that many canvas units per world unit.
tn::Text* WorldLabel(GameObject* parent, const std::string& name, const std::string& text, Vec3 pos, Vec2 size,
                     float fontSize, Color color, int order) {
  constexpr float kUnitsPerWorld = 100;
  GameObject* o = Thing(name, parent, pos);
  o->transform().rect().sizeDelta = size;
  o->transform().SetLocalScale(1 / kUnitsPerWorld);
  auto* canvas = o->AddComponent<tn::Canvas>();
  canvas->renderMode = tn::RenderMode::World;
  canvas->sortingLayerName = kRoomLayer;
  canvas->sortingOrder = order;
  tn::Text* t = PopupKit::Label(o, "Label", text, {0, 0}, size, fontSize, color);
  return t;
}

tn::ParticleEmitter* Burst(GameObject* parent, const std::string& name, const std::string& sprite, int count,
                           Color from, Color to, float size) {
  GameObject* o = Thing(name, parent, {0, 0, 0});
  auto* ps = o->AddComponent<tn::ParticleEmitter>();
  ps->sprite = sprite;
  ps->bursts = {{0, count}};
  ps->duration = 0.5f;
  ps->lifetime = {0.5f, 0.9f};
  ps->speed = {2.5f, 5.5f};
  ps->gravity = {0, -6};
  ps->startSize = size;
  ps->endSize = size * 0.4f;
  ps->startColor = from;
  ps->endColor = to;
  ps->sortingLayerName = kRoomLayer;
  ps->sortingOrder = 300;
  return ps;
}

// ---- UI pieces ----

GameObject* UiCanvas(tn::Scene& scene, const std::string& name, int order) {
  GameObject* o = ShellWidgets::Canvas(scene, name, {1920, 1080});
  auto* c = o->GetComponent<tn::Canvas>();
  c->sortingLayerName = kUiLayer;
  c->sortingOrder = order;
  return o;
}

GameObject* UiButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                     tn::Component* target, const std::string& operation, int arg = 0) {
  GameObject* o = PopupKit::Node(name, parent, pos, size);
  o->AddComponent<tn::Image>()->sprite = sprite;
  auto* b = o->AddComponent<tn::Button>();
  b->onClick.AddOperation(target, operation, arg);
  return o;
}

void Anchor(GameObject* o, Vec2 anchor, Vec2 pivot) {
  tn::RectLayout& r = o->transform().rect();
  r.anchorMin = r.anchorMax = anchor;
  r.pivot = pivot;
}

// ---- The room ----

struct Built {
  GameObject* mgr = nullptr;
  RoomController* room = nullptr;
  UnlockController* unlock = nullptr;
};

void BuildRoom(const RoomDef& def, RoomController& room) {
  GameObject* root = Thing("Room", nullptr, {0, 0, 0});
  constexpr Vec2 kShell{19.2f, 13.5f};
  constexpr Vec3 kShellAt{0, -1.35f, 0};
  Sprite(Thing("ShellBack", root, kShellAt), RoomArt::Room(def, "shell_back"), kShell, 0);
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    GameObject* o = Thing(item.object, root, {item.position.x, item.position.y, 0});
    const bool surface = c <= 2;
    Sprite(o, surface ? RoomArt::Ui("none") : RoomArt::Look(item, 0), item.size, item.sortingOrder);
    if (!surface) {
      o->transform().SetLocalScale(0);
      RoomAnimation::Add(*o);
    }
    room.objects.push_back(o);
    auto& looks = room.itemSprites[static_cast<size_t>(c - 1)];
    for (int k = 0; k < item.variants; ++k) looks.push_back(RoomArt::Look(item, k));
  }
  Sprite(Thing("ShellFront", root, kShellAt), RoomArt::Room(def, "shell_front"), kShell, 30);
  GameObject* dirty = Thing("dirtyWall", root, kShellAt);
  Sprite(dirty, RoomArt::Room(def, "dirty"), kShell, 40);
  GameObject* clean = Thing("cleanWall", root, kShellAt);
  Sprite(clean, RoomArt::Room(def, "clean"), kShell, 40);
  clean->SetActive(false);
  room.dirtyWall = dirty;
  room.cleanWall = clean;
}

void BuildTasks(const RoomDef& def, Built& b, const RoomClasses& classes) {
  GameObject* root = Thing("Tasks", nullptr, {0, 0, 0});
  for (int c = 0; c <= def.N(); ++c) {
    const RoomItemDef* item = def.Item(c);
    const Vec2 spot = item ? item->target : def.cleaningTarget;
    const std::string picture = item ? RoomArt::Look(*item, 0) : RoomArt::Ui("broom");
    const std::string thumb = item ? RoomArt::Swatch(*item, 0) : picture;
    GameObject* group = Thing(def.doneKeys[static_cast<size_t>(c)], root, {0, 0, 0});

    GameObject* front = Thing("FrontBtn", group, {spot.x, spot.y, 0});
    Sprite(front, RoomArt::Ui("bubble"), {1.5f, 1.5f}, 100);
    Collider(front, {1.5f, 1.5f}, true);
    Press(front, b.room, "FrontButtonsPressed", c);
    Sprite(Thing("Thumb", front, {0, 0.12f, 0}), thumb, {0.9f, 0.9f}, 101);
    WorldLabel(front, "Price", std::to_string(def.Price(c)), {0, -0.95f, 0}, {160, 56}, 44, kInk, 102);
    b.room->frontBtns.push_back(front);

    GameObject* popup = Thing("DragPopUp", group, {0, 0, 0});
    popup->transform().SetLocalScale(0);
    const Vec3 dock{kDock.x / kPopupScale, kDock.y / kPopupScale, 0};
    Sprite(Thing("Card", popup, dock), RoomArt::Ui("card"), {3.0f, 3.0f}, 200);
    GameObject* drag = Thing(std::to_string(c), popup, dock);
    Sprite(drag, picture, {2.2f, 2.2f}, 202);
    Collider(drag, {2.2f, 2.2f}, false);
    GameObject* target = Thing("Target", popup, {spot.x / kPopupScale, spot.y / kPopupScale, 0.6f});
    Sprite(target, RoomArt::Ui("ring"), {2.4f, 2.4f}, 201);
    Sprite(Thing("Ghost", target, {0, 0, 0}), picture, {2.0f, 2.0f}, 201, {1, 1, 1, 0.35f});
    Collider(target, {2.4f, 2.4f}, false);
    RoomDraggable* d = classes.draggable(drag);
    d->myMainObj = target;
    b.room->frontDragPoUps.push_back(popup);

    // Categories 0 and 1 start in play; the others come in as tasks are done.
    (c <= 1 ? b.unlock->lockButton : b.unlock->RemainingBtns).push_back(group);
    group->SetActive(c <= 1);
  }
}

void BuildAfterButtons(const RoomDef& def, RoomController& room) {
  GameObject* root = Thing("AfterButtons", nullptr, {0, 0, 0});
  for (int c = 1; c <= def.N(); ++c) {
    const Vec2 at = def.Item(c)->target;
    GameObject* after = Thing("After" + std::to_string(c - 1), root, {at.x + 0.9f, at.y + 0.9f, 0});
    Sprite(after, RoomArt::Ui("edit"), {0.9f, 0.9f}, 100);
    Collider(after, {0.9f, 0.9f}, true);
    Press(after, &room, "DirectObjectsPressed", c - 1);
    after->SetActive(false);
    room.afterButton.push_back(after);
  }
}

void BuildEffects(RoomController& room) {
  GameObject* less = Thing("LessText", nullptr, {0, 0, 1});
  GameObject* panel = Thing("Panel", less, {0, 0, 0});
  panel->transform().rect().sizeDelta = {260, 110};
  panel->transform().SetLocalScale(0.01f);
  auto* canvas = panel->AddComponent<tn::Canvas>();
  canvas->renderMode = tn::RenderMode::World;
  canvas->sortingLayerName = kRoomLayer;
  canvas->sortingOrder = 320;
  auto* backdrop = panel->AddComponent<tn::Image>();
  backdrop->sprite = "Sprite/ui/toast";
  backdrop->raycastTarget = false;
  // The price label is the panel's first child: the unlock controller looks for it there.
  PopupKit::Label(panel, "Label", "0", {20, 0}, {200, 90}, 72, kRed);
  PopupKit::Picture(panel, "Coin", "Sprite/ui/coin", {-95, 0}, {70, 70});
  less->SetActive(false);
  room.lessText = less;

  GameObject* hits = Thing("HitPS", nullptr, {0, 0, 0});
  room.hitPS.push_back(Burst(hits, "0", RoomArt::Ui("confetti"), 28, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.28f));
  room.hitPS.push_back(Burst(hits, "1", RoomArt::Ui("sparkle"), 18, {1, 0.95f, 0.7f, 1}, {1, 1, 1, 0}, 0.36f));
  room.hitPS.push_back(Burst(hits, "2", "Sprite/ui/star_on", 14, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.32f));
  tn::ParticleEmitter* clouds =
      Burst(Thing("CloudParticles", nullptr, {0, 1.2f, 0}), "Puffs", RoomArt::Ui("dust"), 40, {1, 1, 1, 0.9f},
            {1, 1, 1, 0}, 1.1f);
  clouds->gravity = {0, 0.5f};
  clouds->speed = {1.5f, 4.5f};
  clouds->lifetime = {0.8f, 1.4f};
  room.cloudParticles = clouds;
}

// A variant strip: three looks and a tick, resting below the screen.
void BuildGrid(GameObject* parent, int g, const RoomItemDef& item, RoomController& room, const std::string& tick,
               float restY) {
  GameObject* grid = PopupKit::Node("Grid" + std::to_string(g), parent, {0, restY}, {1180, kGridHeight});
  Anchor(grid, {0.5f, 0}, {0.5f, 0});
  tn::Image* strip = PopupKit::Picture(grid, "Strip", RoomArt::Ui("strip"), {0, 0}, {1180, kGridHeight});
  strip->preserveAspect = false;
  for (int k = 0; k < item.variants; ++k) {
    const float x = -420.0f + 280.0f * k;
    GameObject* v = UiButton("Variant" + std::to_string(k), grid, {x, 0}, {180, 180}, RoomArt::Ui("slot"), &room,
                             item.operation, k);
    PopupKit::Picture(v, "Look", RoomArt::Swatch(item, k), {0, 0}, {150, 150});
  }
  UiButton("Tick", grid, {440, 0}, {160, 160}, RoomArt::Ui("tick"), &room, tick);
  (tick == "TickButtonPressed" ? room.grids : room.gridsSecond).push_back(grid);
}

void BuildHud(tn::Scene& scene, RoomController& room, EnableDisableItems& items, CoinCollectionSystem& sys) {
  GameObject* hud = UiCanvas(scene, "HUD", 30);
  GameObject* home = UiButton("btnHome", hud, {110, -100}, {150, 150}, "Sprite/ui/btn_round", &room, "HomePressed");
  Anchor(home, {0, 1}, {0.5f, 0.5f});
  PopupKit::Picture(home, "Icon", "Sprite/ui/home", {0, 0}, {90, 90});
  items.buttons.push_back(home);

  GameObject* pill = PopupKit::Node("Menu_CoinGroup", hud, {-210, -100}, {300, 100});
  Anchor(pill, {1, 1}, {0.5f, 0.5f});
  PopupKit::Picture(pill, "Bg", "Sprite/ui/toast", {0, 0}, {300, 100}, {1, 1, 1, 0.9f})->preserveAspect = false;
  PopupKit::Picture(pill, "Coin", "Sprite/ui/coin", {-145, 0}, {120, 120});
  auto* coins = pill->AddComponent<Menu_CoinGroup>();
  coins->txtCoin = PopupKit::Label(pill, "txtCoin", "0", {0, 2}, {150, 70}, 56, PopupKit::kWhite);
  GameObject* plus = PopupKit::Node("btnAddCoin", pill, {130, 0}, {84, 84});
  plus->AddComponent<tn::Image>()->sprite = "Sprite/ui/plus";
  plus->AddComponent<tn::Button>();
  coins->btnAddCoin = plus;
  // Coins are earned in the puzzle: the plus offers it.
  tn::Ref<RoomController> keep(&room);
  coins->openShop = [keep] {
    if (RoomController* r = keep.get())
      if (UnlockController* u = r->links.unlock ? r->links.unlock() : nullptr) u->DelayMiniGamePop();
  };

  GameObject* bonus = PopupKit::Node("RoomCoin", hud, {-560, -100}, {240, 90});
  Anchor(bonus, {1, 1}, {0.5f, 0.5f});
  PopupKit::Picture(bonus, "Bg", "Sprite/ui/toast", {0, 0}, {240, 90}, {1, 1, 1, 0.75f})->preserveAspect = false;
  PopupKit::Picture(bonus, "Coin", RoomArt::Ui("bonus_coin"), {-105, 0}, {96, 96});
  tn::Text* balance = PopupKit::Label(bonus, "coinText", "0", {15, 2}, {140, 64}, 50, PopupKit::kWhite);
  sys.coinTextObject = balance->gameObject();
}

void BuildMiniGamePop(tn::Scene& scene, RoomController& room) {
  GameObject* root = UiCanvas(scene, "MiniGamePop", 25);
  GameObject* panel = PopupKit::Node("Panel", root, {0, 60}, {1000, 640});
  panel->transform().SetLocalScale(0);
  PopupKit::Picture(panel, "Bg", "Sprite/ui/panel", {0, 0}, {1000, 640})->preserveAspect = false;
  PopupKit::Label(panel, "Title", "Need more coins?", {0, 200}, {820, 110}, 84);
  PopupKit::Label(panel, "Body", "Play a puzzle to earn them", {0, 70}, {820, 90}, 60);
  GameObject* play = UiButton("btnPlay", panel, {0, -150}, {460, 160}, "Sprite/ui/btn_green", &room,
                              "MiniGameButtonPressed");
  PopupKit::Label(play, "Label", "Play", {0, 6}, {380, 100}, 72, PopupKit::kWhite);
  root->SetActive(false);
  room.miniGamePop = root;
}

}  // namespace

void BuildRoomScene(tn::Scene& scene, const RoomDef& def, const RoomClasses& classes) {
  tn::Engine::Get().device().SetOrientation(tn::Orientation::LandscapeLeft);
  ShellAudio::CreateAudioObjects();
  AdsObjects::CreateAdsObjects();
  tn::Engine::Get().sortingLayers().Ensure({kRoomLayer, kUiLayer});

  scene.CreateObject("GameManager1")->AddComponent<GameManager1>();
  ShellWidgets::Fader(scene);
  GameObject* cam = scene.CreateObject("Main Camera");
  auto* camera = cam->AddComponent<tn::Camera>();
  camera->orthographicSize = 5.4f;
  camera->backgroundColor = Color::Hex(0x3a2c2a);

  // Start runs in creation order: the unlock controller registers before the room's
  // start-up reads its task list.
  Built b;
  b.unlock = classes.unlock(scene.CreateObject("ItemUnlock"));
  b.mgr = scene.CreateObject("RoomManager");
  b.room = classes.room(b.mgr);
  auto* coins = scene.CreateObject("CoinCollectionSystem")->AddComponent<CoinCollectionSystem>();
  auto* items = scene.CreateObject("EnableDisableItems")->AddComponent<EnableDisableItems>();

  BuildRoom(def, *b.room);
  BuildTasks(def, b, classes);
  BuildAfterButtons(def, *b.room);
  BuildEffects(*b.room);
  BuildHud(scene, *b.room, *items, *coins);
  GameObject* grids = UiCanvas(scene, "Grids", 20);
  GameObject* second = UiCanvas(scene, "GridsSecond", 20);
  for (int c = 1; c <= def.N(); ++c) {
    BuildGrid(grids, c - 1, *def.Item(c), *b.room, "TickButtonPressed", def.gridHiddenY);
    BuildGrid(second, c - 1, *def.Item(c), *b.room, "TickFromDirectTapped", def.secondGridHiddenY);
  }
  BuildMiniGamePop(scene, *b.room);
}
