/*
 * Adds the parts that show how far a room has come and hands them to a RoomPresenter, which drives
 * them later. Build runs once, after the room, its after-buttons and its HUD exist, since it finds
 * several of them by name. The presenter's lists run parallel to the room's own, so empty entries
 * are stored where a part is missing. The finishing celebration is not built up front: Build
 * leaves a callback on the presenter, and the banner and comparison are created when it is called.
 */
#include "scenes/room/RoomProgressView.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "room/core/EditBadge.h"
#include "room/core/RoomController.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomPresenter.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/RoomArt.h"
#include "scenes/room/RoomThumbnail.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

namespace RoomProgressView {

namespace {

using tn::GameObject;
using tn::Vec2;

constexpr auto kLand = tn::Orientation::LandscapeLeft;
constexpr const char* kRoomLayer = "Room";
constexpr const char* kUiLayer = "UI_Layer";
constexpr float kCompareWidth = 1120;

// Looks only at the scene's top-level objects and returns the first with this exact name, or null.
GameObject* Root(tn::Scene& scene, const std::string& name) {
  for (GameObject* r : scene.roots())
    if (r->name() == name) return r;
  return nullptr;
}

// Each worn item's old piece, just behind the spot where the new one will stand.
void BuildOldPieces(tn::Scene& scene, const RoomDef& def, RoomPresenter& p) {
  GameObject* room = Root(scene, "Room");
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    if (!item.worn || !room) {
      // An empty entry keeps item c at index c - 1. If item 2 is not worn, slot 1 is empty and
      // item 3 still lands in slot 2.
      p.oldPieces.emplace_back();
      continue;
    }
    // The old piece shares the new item's sorting order, so the depth decides between them: a
    // larger z lies further back, and 0.01 is enough.
    GameObject* o = Kit::WorldObject(item.object + "Old", room, {item.position.x, item.position.y, 0.01f});
    Kit::WorldSprite(o, RoomArt::Old(item), item.size, kRoomLayer, item.sortingOrder);
    // Scaled about its foot when it gives way.
    p.oldPieces.emplace_back(o);
  }
}

// "k/N" and a bar, at the bottom left where no item stands and the variant strip does
// not reach.
void BuildTaskBar(GameObject* hud, RoomPresenter& p) {
  GameObject* bar = Kit::Node("TaskBar", hud, Kit::Place(Kit::kBottomLeft, {190, 58}), {320, 76});
  Kit::Plate(bar, "Bg", Kit::kPillSprite, Vec2{0, 0}, {320, 76}, {0.25f, 0.14f, 0.08f, 0.82f});
  Kit::Picture(bar, "Icon", RoomArt::Ui("tick"), Vec2{-122, 2}, {62, 62});
  Kit::Plate(bar, "Track", "Sprite/ui/bar_bg", Vec2{22, -18}, {200, 20});
  // The fill is 4 smaller than the track each way and has the same centre, which leaves a rim of 2
  // all round.
  p.taskFill = Kit::FillBar(bar, "Fill", "Sprite/ui/bar_fill", Vec2{22, -18}, {196, 16});
  p.taskText = Kit::Label(bar, "Text", "0/0", Vec2{22, 12}, {200, 40}, 36, Kit::kWhite);
}

// The dirt's wipe: the dirty overlay again, in a world canvas, emptied from the left over
// a second while a line of sparkles runs along its edge.
void BuildSweep(const RoomDef& def, RoomPresenter& p) {
  const tn::RoomPiece* piece = def.Piece("dirtyWall");
  // A room without this piece gets no sweep, and the presenter's sweep fields stay unset.
  if (!piece) return;
  GameObject* at = Kit::WorldObject("Sweep", nullptr, {piece->x, piece->y, 0});
  // The canvas works in units 100 times finer than the world and is scaled back by 0.01: a piece
  // 19.2 wide becomes 1920 here and shows as 19.2 again.
  GameObject* panel = Kit::Node("Panel", at, Vec2{0, 0}, {piece->w * 100, piece->h * 100});
  panel->transform().SetLocalScale(0.01f);
  auto* canvas = panel->AddComponent<tn::Canvas>();
  canvas->renderMode = tn::RenderMode::World;
  canvas->sortingLayerName = kRoomLayer;
  // Within the same layer the task bubbles start at 100, so the sweep passes behind them.
  canvas->sortingOrder = 41;
  tn::Image* dirt = Kit::Plate(panel, "Dirt", RoomArt::Piece(def, "dirtyWall"), Vec2{0, 0}, {piece->w * 100, piece->h * 100});
  dirt->type = tn::ImageType::Filled;
  dirt->fillMethod = tn::FillMethod::Horizontal;
  // The filled part is held at the right end, so lowering the fill amount bares the wall from the
  // left.
  dirt->fillOrigin = 1;
  p.sweep = dirt;
  tn::Image* edge = Kit::Plate(dirt->gameObject(), "Edge", "Sprite/ui/glow", Vec2{0, 0}, {260, piece->h * 100}, {1, 0.98f, 0.85f, 0.9f});
  p.sweepEdge = edge->gameObject();
  edge->gameObject()->SetActive(false);
}

// The celebration of a finished room: confetti over it, the banner, then the
// before/after comparison with its handle.
void Celebrate(tn::Scene& scene, const RoomDef& def, tn::Ref<RoomController> room) {
  RoomController* r = room.get();
  // The call comes long after Build, so the room may be gone by then.
  if (!r) return;
  // Five bursts at x -7.2, -3.6, 0, 3.6 and 7.2. Even steps use emitter 0 and odd ones emitter 2;
  // the remainder keeps the index inside a shorter list, so with two emitters 2 % 2 falls back to
  // 0.
  for (int i = 0; i < 5 && !r->hitPS.empty(); ++i)
    if (tn::ParticleEmitter* ps = r->hitPS[static_cast<size_t>(i % 2 == 0 ? 0 : 2) % r->hitPS.size()].get()) {
      ps->transform().SetPosition({-7.2f + 3.6f * static_cast<float>(i), 2.2f, 0});
      ps->Play();
    }
  if (SoundManager* s = SoundManager::instance) s->PlaySound_Win();
  // Order 35 puts this over the HUD (30) and the variant strips (20), but under the settings and
  // quit pop-ups (40).
  GameObject* root = Kit::CameraCanvas(scene, "RoomComplete", kLand, kUiLayer, 35);
  GameObject* banner = Kit::Node("Banner", root, Kit::Place(Kit::kTop, {0, -330}), {900, 220});
  Kit::Plate(banner, "Ribbon", "Sprite/ui/panel_header", Vec2{0, 0}, {900, 220});
  Kit::Label(banner, "Text", "Room complete!", Vec2{0, 14}, {700, 110}, 84, Kit::kWhite);
  banner->transform().SetLocalScale(0);
  tn::DOScale(banner->transform(), 1.0f, 0.5f).SetEase(tn::Ease::OutBack);

  // Before and after: the fresh room over the finished one, cut at the handle.
  GameObject* card = Kit::Node("Compare", root, Vec2{0, -70}, {kCompareWidth + 60, kCompareWidth * 13.5f / 19.2f + 190});
  Kit::Plate(card, "Bg", "Sprite/ui/panel", Vec2{0, 0}, card->transform().rect().sizeDelta);
  // The picture keeps the room's 19.2 by 13.5 shape: 1120 wide gives a height of 787.5.
  const float h = kCompareWidth * 13.5f / 19.2f;
  RoomThumbnail::Build(card, def, Vec2{0, 30}, kCompareWidth);
  // The mask starts as the left half: 560 wide, centred at x -280. The fresh room is shifted by
  // +280 inside it, so it lies exactly over the finished one. These numbers must agree with the
  // slider's starting value of 0.5.
  GameObject* mask = Kit::Node("Before", card, Vec2{-kCompareWidth / 4, 30}, {kCompareWidth / 2, h});
  mask->AddComponent<tn::RectMask>();
  GameObject* fresh = RoomThumbnail::Build(mask, def, Vec2{kCompareWidth / 4, 0}, kCompareWidth, true);
  fresh->name();
  Kit::Label(card, "BeforeLabel", "Before", Vec2{-kCompareWidth / 2 + 110, h / 2 - 10}, {200, 60}, 44, Kit::kWhite);
  Kit::Label(card, "AfterLabel", "After", Vec2{kCompareWidth / 2 - 110, h / 2 - 10}, {200, 60}, 44, Kit::kWhite);
  tn::Slider* slider = Kit::Slider("Handle", card, Vec2{0, 30}, {kCompareWidth, h}, {0, 0}, "Sprite/ui/glow", {90, h});
  // The slider lies over the whole picture, so its own track and fill are made transparent to keep
  // the rooms visible.
  for (const char* part : {"Track", "Fill"})
    if (GameObject* o = slider->gameObject()->Find(part))
      if (auto* img = o->GetComponent<tn::Image>()) img->color.a = 0;
  // The mask already stands at the half, so no listener needs to hear of this.
  slider->SetValueWithoutNotify(0.5f);
  // The whole picture takes the finger; the handle is a white line with a knob.
  auto* grab = slider->gameObject()->AddComponent<tn::Image>();
  grab->color = tn::Color::Clear();
  grab->raycastTarget = true;
  if (GameObject* handle = slider->gameObject()->Find("Handle")) {
    if (auto* img = handle->GetComponent<tn::Image>()) img->color = {1, 1, 1, 0.5f};
    Kit::Plate(handle, "Line", "", Vec2{0, 0}, {8, h}, Kit::kWhite);
    Kit::Picture(handle, "Knob", Kit::kRoundFace, Vec2{0, 0}, {96, 96});
    Kit::Picture(handle, "Arrows", RoomArt::Ui("drag_hint"), Vec2{0, 0}, {64, 46});
  }
  // The listener holds references that can turn empty, and checks them, because it may be called
  // after the objects are destroyed.
  tn::Ref<GameObject> keepMask(mask), keepFresh(fresh);
  slider->onValueChanged.AddListener([keepMask, keepFresh](float v) {
    GameObject* m = keepMask.get();
    GameObject* f = keepFresh.get();
    if (!m || !f) return;
    // The mask grows from the left edge; the fresh room stays put under it.
    m->transform().rect().sizeDelta.x = kCompareWidth * v;
    // At v = 0.25 the mask is 280 wide and centred at -560 + 140 = -420, so its left edge stays at
    // -560. The fresh room moves to 560 - 140 = 420 inside it, and the two shifts cancel out.
    m->transform().rect().anchoredPosition.x = -kCompareWidth / 2 + kCompareWidth * v / 2;
    f->transform().rect().anchoredPosition.x = kCompareWidth / 2 - kCompareWidth * v / 2;
  });
  Kit::Label(card, "Hint", "Drag to compare", Vec2{0, -h / 2 - 40}, {600, 60}, 44);
  GameObject* close = Kit::IconButton("btnClose", card, Vec2{kCompareWidth / 2 + 10, h / 2 + 70}, {110, 110}, "Sprite/ui/close");
  tn::Ref<GameObject> keepRoot(root);
  Widget::OnClick(close, [keepRoot] {
    // The comparison is only switched off, not destroyed.
    if (GameObject* o = keepRoot.get()) o->SetActive(false);
  });
  card->transform().SetLocalScale(0);
  // The banner grows for 0.5 seconds, then shrinks from 1.5 to 1.8. The card starts at 1.6, so the
  // two overlap briefly before it reaches full size at 2.05.
  tn::DOScale(card->transform(), 1.0f, 0.45f).SetDelay(1.6f).SetEase(tn::Ease::OutBack);
  tn::DOScale(banner->transform(), 0.0f, 0.3f).SetDelay(1.5f);
}

}  // namespace

void Build(tn::Scene& scene, const RoomDef& def, RoomController& room, GameObject* hud) {
  auto* p = scene.CreateObject("RoomPresenter")->AddComponent<RoomPresenter>();
  BuildOldPieces(scene, def, *p);
  BuildTaskBar(hud, *p);
  BuildSweep(def, *p);
  for (size_t g = 0; g < room.afterButton.size(); ++g) {
    GameObject* after = room.afterButton[g].get();
    GameObject* badge = after ? after->Find("Badge") : nullptr;
    // Added even when null, so that badge g belongs to after-button g.
    p->badges.emplace_back(badge ? badge->GetComponent<tn::SpriteRenderer>() : nullptr);
    if (after) after->AddComponent<EditBadge>()->index = static_cast<int>(g);
  }
  // The coin and the title below are optional: if a path is not found, the presenter's field stays
  // unset.
  if (GameObject* coins = hud->Find("Menu_CoinGroup/Coin")) p->coinFrom = coins;
  p->flightHost = hud;
  if (GameObject* pop = room.miniGamePop.get())
    if (GameObject* title = pop->Find("Panel/Title")) p->needText = title->GetComponent<tn::Text>();
  tn::Scene* s = &scene;
  // The callback keeps plain pointers to the scene and the definition, so the caller must pass a
  // definition that lives as long as the presenter can call it. Only the room is held by a checked
  // reference.
  const RoomDef* d = &def;
  p->celebrate = [s, d, keep = tn::Ref<RoomController>(&room)] { Celebrate(*s, *d, keep); };
}

}  // namespace RoomProgressView
