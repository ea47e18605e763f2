#include "scenes/room/RoomThumbnail.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "room/core/RoomDef.h"
#include "scenes/room/RoomArt.h"
#include "scenes/kit/Kit.h"

namespace RoomThumbnail {

namespace {

constexpr RoomCard kCards[] = {
    {2, "Guest", "Guest Room", "GuestTask", 11},
    {3, "Washroom", "Washroom", "WashTask", 12},
    {4, "Kitchen", "Kitchen", "KitchenTask", 12},
};

// The room's size and the height of its centre, in world units.
constexpr float kRoomW = 19.2f;
constexpr float kRoomH = 13.5f;
constexpr float kRoomCentreY = -1.35f;

int Stored(const std::string& key, int def = 0) { return tn::Engine::Get().prefs().GetInt(key, def); }

// One picture of the room: its place, size and order as the room scene lays it out.
struct Layer {
  std::string name, sprite;
  float x, y, w, h;
  int order;
};

void AddPiece(std::vector<Layer>& out, const RoomDef& def, const std::string& name, const std::string& sprite) {
  const tn::RoomPiece* p = def.Piece(name);
  if (p) out.push_back({name, sprite, p->x, p->y, p->w, p->h, p->sortingOrder});
  else out.push_back({name, sprite, 0, kRoomCentreY, kRoomW, kRoomH, 0});
}

// What the room shows now: the shell, the wall overlay its cleaning left, and every
// item whose look was chosen, in that look.
std::vector<Layer> LayersOf(const RoomDef& def) {
  std::vector<Layer> out;
  AddPiece(out, def, "ShellBack", RoomArt::Room(def, "shell_back"));
  AddPiece(out, def, "ShellFront", RoomArt::Room(def, "shell_front"));
  const bool cleaned = !def.doneKeys.empty() && Stored(def.doneKeys[0]) == 1;
  AddPiece(out, def, cleaned ? "cleanWall" : "dirtyWall", RoomArt::Room(def, cleaned ? "clean" : "dirty"));
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    if (Stored(item.flagKey) != 1) continue;
    const int k = Stored(item.indexKey);
    // A hand-edited index shows nothing rather than a missing picture.
    if (k < 0 || k >= item.variants) continue;
    out.push_back({item.object, RoomArt::Look(item, k), item.position.x, item.position.y, item.size.x, item.size.y,
                   item.sortingOrder});
  }
  // Drawn back to front, as the room's sorting orders stack them.
  std::stable_sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return out;
}

void BuildRoom(tn::GameObject* root, const RoomDef& def, float k) {
  for (const Layer& l : LayersOf(def))
    Kit::Plate(root, l.name, l.sprite, {l.x * k, (l.y - kRoomCentreY) * k}, {l.w * k, l.h * k});
}

}  // namespace

const RoomDef* DefOf(int sceneNumber) {
  for (const RoomDef* def : {&GuestRoomDef()})
    if (def->sceneNumber == sceneNumber) return def;
  return nullptr;
}

const RoomCard* Cards(int& count) {
  count = static_cast<int>(std::size(kCards));
  return kCards;
}

int ItemsDone(const RoomCard& card) {
  int done = 0;
  if (const RoomDef* def = DefOf(card.sceneNumber)) {
    for (int c = 1; c <= def->N() && c < static_cast<int>(def->doneKeys.size()); ++c)
      done += Stored(def->doneKeys[static_cast<size_t>(c)]) == 1 ? 1 : 0;
    return done;
  }
  for (int c = 1; c <= card.items; ++c) done += Stored(card.donePrefix + std::to_string(c)) == 1 ? 1 : 0;
  return done;
}

tn::GameObject* Build(tn::GameObject* parent, const RoomCard& card, Kit::Place at, float width) {
  const float height = width * kRoomH / kRoomW;
  tn::GameObject* root = Kit::Node("Thumb", parent, at, {width, height});
  root->AddComponent<tn::RectMask>();
  if (const RoomDef* def = DefOf(card.sceneNumber)) {
    BuildRoom(root, *def, width / kRoomW);
    return root;
  }
  Kit::Plate(root, "Empty", "Sprite/room/menu/room_empty", {0, 0}, {width, height});
  return root;
}

}  // namespace RoomThumbnail
