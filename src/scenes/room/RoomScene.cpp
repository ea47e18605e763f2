#include "scenes/room/RoomScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "ads/AdsObjects.h"
#include "meta/common/Menu_CoinGroup.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SortingLayers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "room/menu/EnableDisableItems.h"
#include "room/core/MyButton.h"
#include "room/core/RoomController.h"
#include "room/core/RoomAnimation.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomDraggable.h"
#include "room/core/UnlockController.h"
#include "room/menu/ExitPopUp.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "scenes/room/RoomArt.h"
#include "scenes/room/RoomMenusBuilder.h"
#include "scenes/room/RoomProgressView.h"
#include "scenes/room/RoomRewardsBuilder.h"
#include "shell/GameManager1.h"
#include "shell/ShellAudio.h"
#include "shell/kit/Widget.h"

namespace {

using tn::Color;
using tn::GameObject;
using tn::Vec2;
using tn::Vec3;

constexpr const char* kRoomLayer = "Room";
constexpr const char* kUiLayer = "UI_Layer";
constexpr auto kLand = tn::Orientation::LandscapeLeft;
constexpr float kPopupScale = 0.8f;   // an open drag pop-up
constexpr float kGridHeight = 200;
constexpr Color kInk{0.30f, 0.17f, 0.10f, 1};

GameObject* Thing(const std::string& name, GameObject* parent, Vec3 pos) { return Kit::WorldObject(name, parent, pos); }

tn::SpriteRenderer* Sprite(GameObject* o, const std::string& sprite, Vec2 size, int order, Color color = Color::White()) {
  return Kit::WorldSprite(o, sprite, size, kRoomLayer, order, color);
}

// A world button calling an operation of the target by name; the name is resolved
// now, so a misspelt one fails the scene's build.
MyButton* Press(GameObject* o, tn::Component* target, const std::string& method, int arg) {
  auto* b = o->AddComponent<MyButton>();
  b->targetObject = target->gameObject();
  b->methodName = method;
  b->parameterInt = arg;
  b->Resolve();
  return b;
}

// Pieces shrink to 0.4 of their start size, for example from 0.28 to 0.112. The emitter is
// returned so that a caller can retune it, as BuildEffects does for the clouds.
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

using Kit::Calls;

// ---- The room ----

struct Built {
  RoomController* room = nullptr;
  UnlockController* unlock = nullptr;
};

// A picture of the layout, at its place and size.
GameObject* Placed(const RoomDef& def, GameObject* root, const std::string& name, const std::string& sprite) {
  const tn::RoomPiece* p = def.Piece(name);
  // A piece absent from the layout falls back to 19.2 by 13.5 at y -1.35: half of 13.5 is 6.75, so
  // its top is at 5.4, the camera's half height.
  const Vec3 at = p ? Vec3{p->x, p->y, 0} : Vec3{0, -1.35f, 0};
  GameObject* o = Thing(name, root, at);
  Sprite(o, sprite, p ? Vec2{p->w, p->h} : Vec2{19.2f, 13.5f}, p ? p->sortingOrder : 0);
  return o;
}

void BuildRoom(const RoomDef& def, RoomController& room) {
  GameObject* root = Thing("Room", nullptr, {0, 0, 0});
  Placed(def, root, "ShellBack", RoomArt::Piece(def, "ShellBack"));
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    GameObject* o = Thing(item.object, root, {item.position.x, item.position.y, 0});
    // The wall and the floor are surfaces: bare until a look is chosen.
    const bool surface = item.surface;
    Sprite(o, surface ? RoomArt::Ui("none") : RoomArt::Look(item, 0), item.size, item.sortingOrder);
    if (!surface) {
      o->transform().SetLocalScale(0);
      RoomAnimation::Add(*o);
    }
    room.objects.push_back(o);
    auto& looks = room.itemSprites[static_cast<size_t>(c - 1)];
    for (int k = 0; k < item.variants; ++k) looks.push_back(RoomArt::Look(item, k));
  }
  Placed(def, root, "ShellFront", RoomArt::Piece(def, "ShellFront"));
  room.dirtyWall = Placed(def, root, "dirtyWall", RoomArt::Piece(def, "dirtyWall"));
  GameObject* clean = Placed(def, root, "cleanWall", RoomArt::Piece(def, "cleanWall"));
  clean->SetActive(false);
  room.cleanWall = clean;
}

void BuildTasks(const RoomDef& def, Built& b) {
  GameObject* root = Thing("Tasks", nullptr, {0, 0, 0});
  for (int c = 0; c <= def.N(); ++c) {
    const RoomItemDef* item = def.Item(c);
    const Vec2 spot = item ? item->target : def.cleaningTarget;
    // The wall and the floor show a swatch; items their first look, kept in shape.
    const std::string thumb = item ? RoomArt::Swatch(*item, 0) : RoomArt::Ui("clean_tool");
    const bool square = !item || thumb != RoomArt::Look(*item, 0);
    auto fit = [&](float box) {
      if (square) return Vec2{box, box};
      const float s = box / std::max(item->size.x, item->size.y);
      return Vec2{item->size.x * s, item->size.y * s};
    };
    GameObject* group = Thing(def.doneKeys[static_cast<size_t>(c)], root, {0, 0, 0});

    GameObject* front = Thing("FrontBtn", group, {spot.x, spot.y, 0});
    Sprite(front, RoomArt::Ui("task_bubble"), {1.5f, 1.5f}, 100);
    Kit::WorldBox(front, {1.5f, 1.5f}, true);
    Press(front, b.room, "FrontButtonsPressed", c);
    Sprite(Thing("Thumb", front, {0, 0.12f, 0}), thumb, fit(0.9f), 101);
    Kit::WorldLabel(front, "Price", std::to_string(def.Price(c)), {0, -0.95f, 0}, {160, 56}, 44, kInk, kRoomLayer,
                    102);
    b.room->frontBtns.push_back(front);

    // The pop-up opens at 0.8: its children are placed so that they then stand at
    // the dock and at the drop spot.
    GameObject* popup = Thing("DragPopUp", group, {0, 0, 0});
    popup->transform().SetLocalScale(0);
    const Vec3 dock{def.dock.x / kPopupScale, def.dock.y / kPopupScale, 0};
    Sprite(Thing("Card", popup, dock), RoomArt::Ui("drag_card"), {3.0f, 3.0f}, 200);
    GameObject* drag = Thing(std::to_string(c), popup, dock);
    Sprite(drag, thumb, fit(2.2f), 202);
    Kit::WorldBox(drag, {2.2f, 2.2f}, false);
    // Targets stand behind the draggable (larger z), so a press finds the draggable.
    GameObject* target = Thing("Target", popup, {spot.x / kPopupScale, spot.y / kPopupScale, 0.6f});
    Sprite(target, RoomArt::Ui("target_ring"), {2.4f, 2.4f}, 201);
    Sprite(Thing("Ghost", target, {0, 0, 0}), thumb, fit(1.8f), 201, {1, 1, 1, 0.35f});
    Kit::WorldBox(target, {2.4f, 2.4f}, false);
    def.classes.draggable(drag)->myMainObj = target;
    b.room->frontDragPoUps.push_back(popup);

    // Categories 0 and 1 start in play; the others come in as tasks are done.
    (c <= 1 ? b.unlock->lockButton : b.unlock->RemainingBtns).push_back(group);
    group->SetActive(c <= 1);
  }
}

// A placed item is edited by tapping the item itself: its after-button covers the item
// (nearer for the items in front, behind every bubble) and shows only a small, faint
// badge inside it. The wall's and the floor's badges sit where the HUD leaves room.
constexpr float kBadge = 0.4f;
// An item's badge: in the first inside corner (top right, top left, bottom right, bottom
// left) that no item in front of it covers.
Vec2 BadgeSpot(const RoomDef& def, const RoomItemDef& item) {
  if (item.surface) return item.sortingOrder <= 10 ? Vec2{-5.2f, 3.2f} : Vec2{-6.2f, -4.0f};
  const float dx = item.size.x / 2 - kBadge * 0.8f, dy = item.size.y / 2 - kBadge * 0.8f;
  const Vec2 corners[] = {{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}};
  for (const Vec2& d : corners) {
    const Vec2 at{item.position.x + d.x, item.position.y + d.y};
    bool covered = false;
    for (int c = 1; c <= def.N(); ++c) {
      const RoomItemDef& o = *def.Item(c);
      if (o.surface || o.sortingOrder <= item.sortingOrder) continue;
      covered |= std::abs(at.x - o.position.x) < o.size.x / 2 + kBadge / 2 &&
                 std::abs(at.y - o.position.y) < o.size.y / 2 + kBadge / 2;
    }
    if (!covered) return at;
  }
  return {item.position.x + dx, item.position.y + dy};
}

void BuildAfterButtons(const RoomDef& def, RoomController& room) {
  GameObject* root = Thing("AfterButtons", nullptr, {0, 0, 0});
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    const float z = 0.2f - 0.001f * static_cast<float>(item.sortingOrder);
    // The button stands at its badge; its collider reaches over the whole item.
    const Vec2 spot = BadgeSpot(def, item);
    GameObject* after = Thing("After" + std::to_string(c - 1), root, {spot.x, spot.y, z});
    Sprite(Thing("Badge", after, {0, 0, 0}), RoomArt::Ui("edit_badge"), {kBadge, kBadge}, 100, {1, 1, 1, 0.4f});
    Kit::WorldBox(after, item.size, true)->offset = {item.position.x - spot.x, item.position.y - spot.y};
    Press(after, &room, "DirectObjectsPressed", c - 1);
    after->SetActive(false);
    room.afterButton.push_back(after);
  }
}

void BuildEffects(RoomController& room) {
  // The price of a refused task: LessText/Panel/Label (its first child's first child).
  GameObject* less = Thing("LessText", nullptr, {0, 0, 1});
  GameObject* panel = Thing("Panel", less, {0, 0, 0});
  panel->transform().rect().sizeDelta = {260, 110};
  panel->transform().SetLocalScale(0.01f);
  auto* canvas = panel->AddComponent<tn::Canvas>();
  canvas->renderMode = tn::RenderMode::World;
  canvas->sortingLayerName = kRoomLayer;
  canvas->sortingOrder = 320;
  // A light plate and dark ink, in the room's own font: readable over any room.
  auto* backdrop = panel->AddComponent<tn::Image>();
  backdrop->sprite = "Sprite/ui/panel";
  backdrop->raycastTarget = false;
  Kit::Label(panel, "Label", "0", Vec2{20, 0}, {200, 90}, 72, kInk);
  Kit::Picture(panel, "Coin", "Sprite/ui/coin", Vec2{-95, 0}, {70, 70});
  less->SetActive(false);
  room.lessText = less;

  GameObject* hits = Thing("HitPS", nullptr, {0, 0, 0});
  room.hitPS.push_back(Burst(hits, "0", RoomArt::Ui("confetti"), 28, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.28f));
  room.hitPS.push_back(Burst(hits, "1", RoomArt::Ui("sparkle"), 18, {1, 0.95f, 0.7f, 1}, {1, 1, 1, 0}, 0.36f));
  room.hitPS.push_back(Burst(hits, "2", "Sprite/ui/star_on", 14, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.32f));
  tn::ParticleEmitter* clouds = Burst(Thing("CloudParticles", nullptr, {0, 1.2f, 0}), "Puffs", RoomArt::Ui("dust_puff"),
                                      40, {1, 1, 1, 0.9f}, {1, 1, 1, 0}, 1.1f);
  clouds->gravity = {0, 0.5f};
  clouds->speed = {1.5f, 4.5f};
  clouds->lifetime = {0.8f, 1.4f};
  room.cloudParticles = clouds;
}

// A variant strip: the item's looks and a tick, resting below the screen.
void BuildGrid(GameObject* parent, int g, const RoomItemDef& item, RoomController& room, bool reEdit, float restY) {
  GameObject* grid = Kit::Node("Grid" + std::to_string(g), parent, Kit::Place(Kit::kBottom, {0, restY}),
                               {1180, kGridHeight});
  Kit::PivotTo(grid, {0.5f, 0});
  Kit::Plate(grid, "Strip", RoomArt::Ui("strip_bg"), Vec2{0, 0}, {1180, kGridHeight});
  for (int k = 0; k < item.variants; ++k) {
    GameObject* v = Kit::IconButton("Variant" + std::to_string(k), grid, Vec2{-420.0f + 280.0f * k, 0}, {180, 180},
                                    RoomArt::Ui("slot_frame"));
    Kit::Picture(v, "Look", RoomArt::Swatch(item, k), Vec2{0, 0}, {150, 150});
    // Around the look the room shows now (the room's presenter keeps it there).
    Kit::Plate(v, "Frame", RoomArt::Ui("look_frame"), Vec2{0, 0}, {214, 214})->gameObject()->SetActive(false);
    Calls(v, room, [c = g + 1, k](RoomController& r) { r.VariantPressed(c, k); });
  }
  GameObject* tick = Kit::IconButton("Tick", grid, Vec2{440, 0}, {160, 160}, RoomArt::Ui("tick"));
  if (reEdit) Calls(tick, room, [](RoomController& r) { r.TickFromDirectTapped(); });
  else Calls(tick, room, [](RoomController& r) { r.TickButtonPressed(); });
  (reEdit ? room.gridsSecond : room.grids).push_back(grid);
}

GameObject* BuildHud(tn::Scene& scene, RoomController& room, EnableDisableItems& items, CoinCollectionSystem& sys) {
  GameObject* hud = Kit::CameraCanvas(scene, "HUD", kLand, kUiLayer, 30);
  GameObject* home = Kit::RoundButton("btnHome", hud, Kit::Place(Kit::kTopLeft, {110, -100}), 150, Kit::kRoundFace,
                                      "Sprite/ui/home");
  Calls(home, room, [](RoomController& r) { r.HomePressed(); });
  items.buttons.push_back(home);
  // Opens the room's settings panel (built with the pop-ups, above everything).
  items.buttons.push_back(Kit::RoundButton("btnSetting", hud, Kit::Place(Kit::kTopLeft, {280, -100}), 150,
                                           Kit::kRoundFace, "Sprite/ui/settings"));

  GameObject* pill = Kit::Node("Menu_CoinGroup", hud, Kit::Place(Kit::kTopRight, {-210, -100}), {300, 100});
  Kit::Plate(pill, "Bg", Kit::kPillSprite, Vec2{0, 0}, {300, 100}, Kit::kPill);
  Kit::Picture(pill, "Coin", "Sprite/ui/coin", Vec2{-145, 0}, {120, 120});
  auto* coins = pill->AddComponent<Menu_CoinGroup>();
  coins->txtCoin = Kit::Label(pill, "txtCoin", "0", Vec2{0, 2}, {150, 70}, 56, Kit::kWhite);
  coins->btnAddCoin = Kit::IconButton("btnAddCoin", pill, Vec2{130, 0}, {84, 84}, "Sprite/ui/plus");
  Kit::Calls(coins->btnAddCoin, *coins, [](Menu_CoinGroup& c) { c.TouchAddCoin(); });
  // Coins are earned in the puzzle: the plus offers it.
  tn::Ref<RoomController> keep(&room);
  coins->openShop = [keep] {
    if (RoomController* r = keep.get())
      if (UnlockController* u = r->links.unlock ? r->links.unlock() : nullptr) u->DelayMiniGamePop();
  };

  // The room's own bonus balance, in silver so it does not read as a second "coin".
  GameObject* bonus = Kit::Node("RoomCoin", hud, Kit::Place(Kit::kTopRight, {-560, -100}), {240, 90});
  Kit::Plate(bonus, "Bg", Kit::kPillSprite, Vec2{0, 0}, {240, 90}, Kit::kCaptionPill);
  Kit::Picture(bonus, "Coin", RoomArt::Ui("bonus_coin"), Vec2{-105, 0}, {96, 96});
  // A score of its own: the bonus coins never pay, and the label says so.
  sys.coinTextObject = Kit::Label(bonus, "coinText", "0", Vec2{15, 12}, {140, 50}, 42, Kit::kWhite)->gameObject();
  Kit::Label(bonus, "Caption", "BONUS", Vec2{15, -24}, {140, 30}, 24, {0.85f, 0.88f, 0.95f, 1});
  return hud;
}

void BuildMiniGamePop(tn::Scene& scene, RoomController& room) {
  GameObject* root = Kit::CameraCanvas(scene, "MiniGamePop", kLand, kUiLayer, 25);
  // Drawn large: it is shown at 0.6 of its size.
  GameObject* panel = Kit::Node("Panel", root, Vec2{0, 60}, {1500, 960});
  panel->transform().SetLocalScale(0);
  Kit::Plate(panel, "Bg", "Sprite/ui/panel", Vec2{0, 0}, {1500, 960});
  Kit::Picture(panel, "Coins", "Sprite/ui/coin", Vec2{0, 250}, {200, 200});
  // The title says how many coins the task lacks (the room's presenter fills it in).
  Kit::Label(panel, "Title", "Need more coins?", Vec2{0, 60}, {1300, 150}, 110);
  Kit::Label(panel, "Body", "Play a puzzle to earn them", Vec2{0, -70}, {1240, 110}, 80);
  Kit::ButtonStyle big = Kit::kPillButton;
  for (float* v : {&big.size.x, &big.size.y, &big.iconSize, &big.iconX, &big.labelX, &big.labelWidth, &big.labelWideWidth,
                   &big.labelHeight, &big.y, &big.fontSize})
    *v *= 1.5f;
  Calls(Kit::PillButton("btnPlay", panel, Vec2{0, -280}, "btn_green", "Sprite/ui/play", "Play", big), room,
        [](RoomController& r) { r.MiniGameButtonPressed(); });
  GameObject* close = Kit::IconButton("btnClose", panel, Vec2{660, 390}, {170, 170}, "Sprite/ui/close");
  tn::Ref<GameObject> keepRoot(root), keepPanel(panel);
  Widget::OnClick(close, [keepRoot, keepPanel] {
    if (GameObject* p = keepPanel.get()) p->transform().SetLocalScale(0);
    if (GameObject* r = keepRoot.get()) r->SetActive(false);
  });
  root->SetActive(false);
  room.miniGamePop = root;
}

}  // namespace

void BuildRoomScene(tn::Scene& scene, const RoomDef& def) {
  Kit::Orient(kLand);
  ShellAudio::CreateAudioObjects();
  AdsObjects::CreateAdsObjects();
  tn::Engine::Get().sortingLayers().Ensure({kRoomLayer, kUiLayer});

  scene.CreateObject("GameManager1")->AddComponent<GameManager1>();
  Kit::Fader(scene);
  tn::Camera* camera = RoomMenus::BuildFittedCamera(scene);
  camera->backgroundColor = Color::Hex(0x3a2c2a);

  // Start runs in creation order: the unlock controller registers before the room's
  // start-up reads its task list.
  // The unlock object wakes only once its task lists are filled: a controller that
  // registers when created hides its done groups from them.
  Built b;
  GameObject* unlockObj = scene.CreateObject("ItemUnlock");
  unlockObj->SetActive(false);
  b.unlock = def.classes.unlock(unlockObj);
  b.room = def.classes.room(scene.CreateObject("RoomManager"));
  auto* coins = scene.CreateObject("CoinCollectionSystem")->AddComponent<CoinCollectionSystem>();
  auto* items = scene.CreateObject("EnableDisableItems")->AddComponent<EnableDisableItems>();

  BuildRoom(def, *b.room);
  BuildTasks(def, b);
  unlockObj->SetActive(true);
  BuildAfterButtons(def, *b.room);
  BuildEffects(*b.room);
  GameObject* hud = BuildHud(scene, *b.room, *items, *coins);
  BuildRoomRewards(scene, def, *coins, *items);
  GameObject* grids = Kit::CameraCanvas(scene, "Grids", kLand, kUiLayer, 20);
  GameObject* second = Kit::CameraCanvas(scene, "GridsSecond", kLand, kUiLayer, 20);
  for (int c = 1; c <= def.N(); ++c) {
    BuildGrid(grids, c - 1, *def.Item(c), *b.room, false, def.gridHiddenY);
    BuildGrid(second, c - 1, *def.Item(c), *b.room, true, def.secondGridHiddenY);
  }
  BuildMiniGamePop(scene, *b.room);
  RoomProgressView::Build(scene, def, *b.room, hud);

  // The settings panel and the quit pop-up over everything, and the hand cursor.
  GameObject* popups = Kit::CameraCanvas(scene, "PopupCanvas", kLand, kUiLayer, 40);
  GameObject* home = hud->Find("btnHome");
  GameObject* setting = hud->Find("btnSetting");
  ExitPopUp* exit = RoomMenus::BuildExitPopUp(popups, {home, setting});
  RoomMenus::BuildSettingPanel(popups, setting, exit->gameObject());
  RoomMenus::BuildCursor(scene);
}
